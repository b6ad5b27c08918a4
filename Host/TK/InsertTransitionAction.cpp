/*
 * Creates the action that places a free transition on a track, and checks beforehand that it may
 * go there.
 */
#include "TK/InsertTransitionAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> InsertTransitionAction::Create(
    const qorcore::classref::InterfaceRef<Track>& track, const qorcore::classref::InterfaceRef<TransitionTrackItem>& transition) {
    return qorcore::classref::InterfaceRef<IAction>(new InsertTransitionAction(track, transition));
}

bool InsertTransitionAction::Prepare() {
    // A transition that already has a track is refused; the null tests must precede that call.
    if (!mTrack || !mTransition || mTransition->GetTrackObject() != nullptr) return false;
    if (mTransition->GetMediaType() != mTrack->GetMediaType()) return false;
    return mTrack->CanPlaceTransition(mTransition->GetTiming());
}

}  // namespace TK
