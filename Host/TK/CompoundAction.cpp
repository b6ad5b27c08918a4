/*
 * Runs a list of actions as one step: Execute and Redo walk the list forwards and Undo walks it
 * backwards, so each action is undone from the state it left behind.
 */
#include "TK/CompoundAction.h"
#include "qorcore/utility/Contract.h"

namespace TK {

qorcore::classref::InterfaceRef<ICompoundAction> CompoundAction::Create(Utf16String name) {
    return qorcore::classref::InterfaceRef<ICompoundAction>(new CompoundAction(std::move(name)));
}

void* CompoundAction::QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept {
    if (iid == IAction::kIID) return static_cast<IAction*>(this);
    return nullptr;
}

void CompoundAction::AddAction(qorcore::classref::InterfaceRef<IAction> action) {
    QOR_CONTRACT(action);
    mActions.push_back(std::move(action));
}

bool CompoundAction::Execute() {
    for (std::size_t i = 0; i < mActions.size(); ++i) {
        if (!mActions[i]->Execute()) {
            // The action at i refused and so changed nothing; only those before it are undone.
            // With i = 2 this undoes 1, then 0; with i = 0 it undoes nothing.
            for (std::size_t j = i; j-- > 0;) mActions[j]->Undo();
            return false;
        }
    }
    return true;
}

void CompoundAction::Undo() {
    for (std::size_t j = mActions.size(); j-- > 0;) mActions[j]->Undo();
}

void CompoundAction::Redo() {
    for (auto& a : mActions) a->Redo();
}

}  // namespace TK
