/*
 * Builds a transition's timing change; Prepare refuses it unless the transition's track has room
 * for the new times, then keeps the old ones for Revert.
 */
#include "TK/SetTransitionTimingAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetTransitionTimingAction::Create(
    const qorcore::classref::InterfaceRef<TransitionTrackItem>& transition, const TransitionTiming& timing) {
    return qorcore::classref::InterfaceRef<IAction>(new SetTransitionTimingAction(transition, timing));
}

bool SetTransitionTimingAction::Prepare() {
    if (!mTransition || !mTransition->GetTrackObject()) return false;
    // The transition itself is ignored, so its new times may overlap its old ones.
    if (!mTransition->GetTrackObject()->CanPlaceTransition(mNew, mTransition.Get())) return false;
    mOld = mTransition->GetTiming();
    return true;
}

}  // namespace TK
