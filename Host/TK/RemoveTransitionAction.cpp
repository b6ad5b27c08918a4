/*
 * Checks that a transition is on a track before it is removed.
 */
#include "TK/RemoveTransitionAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> RemoveTransitionAction::Create(
    const qorcore::classref::InterfaceRef<TransitionTrackItem>& transition) {
    return qorcore::classref::InterfaceRef<IAction>(new RemoveTransitionAction(transition));
}

bool RemoveTransitionAction::Prepare() {
    if (!mTransition || !mTransition->GetTrackObject()) return false;
    // Remembered because Apply and Revert work on this track without asking the transition again.
    mTrack = qorcore::classref::InterfaceRef<Track>(mTransition->GetTrackObject());
    return true;
}

}  // namespace TK
