/*
 * Runs actions and keeps the made ones in a list split by one position: steps below mDone are done
 * and can be undone, steps from mDone on are undone and can be redone. Recording cuts the redo
 * part off, while Undo and Redo only move the position and call the action. ExecuteWithinStep
 * swaps the newest step's action for a compound of the old and the new one.
 */
#include "TK/UndoJournal.h"
#include "TK/ChangeNotifier.h"
#include "TK/CompoundAction.h"
#include "TK/ICompoundAction.h"
#include "qorcore/utility/Contract.h"

namespace TK {

bool UndoJournal::Execute(qorcore::classref::InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                          const Utf16String& name) {
    QOR_CONTRACT(action);
    // An empty compound changes nothing and leaves no step behind.
    qorcore::classref::InterfaceRef<ICompoundAction> compound(action);
    if (compound && compound->IsEmpty()) return false;
    {
        ChangeBatch batch;
        if (!action->Execute()) return false;
    }
    // Drops the undone steps only now that the action has succeeded: with 5 steps and mDone 3, two
    // go, the new one lands at index 3 and mDone becomes 4.
    mSteps.resize(mDone);
    mSteps.push_back(Step{std::move(action), id, name});
    mDone = mSteps.size();
    return true;
}

bool UndoJournal::ExecuteWithinStep(const qorcore::classref::InterfaceRef<IAction>& step,
                                    qorcore::classref::InterfaceRef<IAction> action) {
    QOR_CONTRACT(action);
    const Step* newest = GetUndoStep();
    // Joining needs the step at the very end of the list. With redo steps left, the plain Execute
    // runs instead and drops them once the action succeeds.
    if (!step || !newest || !qorcore::classref::IsSameObject(newest->action, step) || mDone != mSteps.size())
        return Execute(std::move(action), {}, step ? step->GetName() : Utf16String());
    {
        ChangeBatch batch;
        if (!action->Execute()) return false;
    }
    // The step becomes both, already made: undo takes them back in reverse, redo in order.
    const qorcore::classref::InterfaceRef<ICompoundAction> joined = CompoundAction::Create(newest->name);
    joined->AddAction(newest->action);
    joined->AddAction(std::move(action));
    // Only the action is swapped; the step keeps its id and name, and the counts stay the same.
    mSteps[mDone - 1].action = qorcore::classref::InterfaceRef<IAction>(joined);
    return true;
}

bool UndoJournal::ExecuteWithoutUndo(const qorcore::classref::InterfaceRef<IAction>& action) {
    QOR_CONTRACT(action);
    ChangeBatch batch;
    return action->Execute();
}

bool UndoJournal::Undo() {
    if (!CanUndo()) return false;
    // Taken out first, so a listener that executes during the broadcast cannot disturb it.
    auto action = mSteps[mDone - 1].action;
    --mDone;
    ChangeBatch batch;
    action->Undo();
    return true;
}

bool UndoJournal::Redo() {
    if (!CanRedo()) return false;
    auto action = mSteps[mDone].action;
    ++mDone;
    ChangeBatch batch;
    action->Redo();
    return true;
}

void UndoJournal::Clear() {
    mSteps.clear();
    mDone = 0;
}

}  // namespace TK
