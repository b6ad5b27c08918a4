/*
 * Runs an action through its states: one successful Execute, then Undo and Redo in turn, with
 * contracts guarding that order.
 */
#include "TK/ModelAction.h"
#include "qorcore/utility/Contract.h"

namespace TK {

bool ModelAction::Execute() {
    QOR_CONTRACT(!mPrepared);
    if (!Prepare()) return false;
    mPrepared = true;
    Apply();
    mDone = true;
    return true;
}

void ModelAction::Undo() {
    QOR_CONTRACT(mDone);
    Revert();
    mDone = false;
}

void ModelAction::Redo() {
    QOR_CONTRACT(mPrepared && !mDone);
    Apply();
    mDone = true;
}

}  // namespace TK
