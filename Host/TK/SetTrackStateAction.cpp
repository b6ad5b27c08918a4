/*
 * Builds the track state change; Prepare refuses a null track and otherwise copies the whole
 * current state, which Revert writes back.
 */
#include "TK/SetTrackStateAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetTrackStateAction::Create(const qorcore::classref::InterfaceRef<Track>& track,
                                                                     const TrackState& state) {
    return qorcore::classref::InterfaceRef<IAction>(new SetTrackStateAction(track, state));
}

bool SetTrackStateAction::Prepare() {
    if (!mTrack) return false;
    mOld = mTrack->GetState();
    return true;
}

}  // namespace TK
