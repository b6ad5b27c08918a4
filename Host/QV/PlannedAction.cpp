/*
 * Runs the planner only in Execute and hands the plan to an ItemEditAction, which Undo and Redo
 * then reuse without planning again.
 */
#include "QV/PlannedAction.h"
#include "QV/ItemEditAction.h"

namespace QV {

qorcore::classref::InterfaceRef<TK::IAction> PlannedAction::Create(Planner planner, Utf16String name, bool acceptNoChange) {
    return qorcore::classref::InterfaceRef<TK::IAction>(new PlannedAction(std::move(planner), std::move(name), acceptNoChange));
}

bool PlannedAction::Execute() {
    ItemEditPlan plan = mPlanner();
    const bool refused = plan.result != kEditResult_OK && plan.result != kEditResult_PartlyLocked;
    if (refused) return false;
    // Not refused, the action declines only a plan that changes nothing.
    auto action = ItemEditAction::Create(std::move(plan), mName);
    // When an unchanged plan is accepted, mDone is not set, so undoing or redoing that step does
    // nothing.
    if (!action->Execute()) return mAcceptNoChange;
    mDone = action;
    return true;
}

void PlannedAction::Undo() {
    if (mDone) mDone->Undo();
}

void PlannedAction::Redo() {
    if (mDone) mDone->Redo();
}

}  // namespace QV
