/*
 * Builds the undoable change of a sequence's points and decides in Prepare whether it may go
 * ahead, keeping the current points there so that Revert has something to give back.
 */
#include "TK/SetSequencePointsAction.h"

namespace TK {

using qormediatypes::kTime_Invalid;

qorcore::classref::InterfaceRef<IAction> SetSequencePointsAction::Create(const qorcore::classref::InterfaceRef<Sequence>& sequence,
                                                                         const SequencePoints& points) {
    return qorcore::classref::InterfaceRef<IAction>(new SetSequencePointsAction(sequence, points));
}

bool SetSequencePointsAction::Prepare() {
    if (!mSequence) return false;
    // A point equal to kTime_Invalid counts as unset and skips the order check; equal in and out
    // points pass.
    if (mNew.inPoint != kTime_Invalid && mNew.outPoint != kTime_Invalid && mNew.inPoint > mNew.outPoint) return false;
    if (mNew.workAreaStart != kTime_Invalid && mNew.workAreaEnd != kTime_Invalid && mNew.workAreaStart > mNew.workAreaEnd)
        return false;
    mOld = mSequence->GetPoints();
    return true;
}

}  // namespace TK
