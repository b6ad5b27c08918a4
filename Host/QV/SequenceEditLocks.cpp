/*
 * Turns a lock request for one of the active sequence's special tracks into a hold or release in
 * EditLocks on that track's object; the active sequence is looked up on each call, so a release
 * goes to whichever sequence is active then.
 */
#include "QV/SequenceEditLocks.h"
#include "QV/ActiveProject.h"
#include "QV/EditLocks.h"
#include "TK/ModelAccess.h"
#include "TK/Track.h"

using qorcore::classref::InterfaceRef;

namespace QV::SequenceActions {

namespace {
bool Lock(const InterfaceRef<TK::ITrack>& track, bool lock) {
    const TK::Track* t = TK::AsTrackObject(track);
    // False reports a track without a TK::Track object; what Hold or Release did is not passed on.
    if (!t) return false;
    if (lock) EditLocks::Hold(t);
    else EditLocks::Release(t);
    return true;
}
}  // namespace

bool LockNarrationTrack(bool lock) {
    auto sequence = QV::GetActiveSequence();
    return sequence && Lock(sequence->GetNarrationTrack(), lock);
}

bool LockBackgroundTrack(bool lock) {
    auto sequence = QV::GetActiveSequence();
    return sequence && Lock(sequence->GetSoundtrackTrack(), lock);
}

bool LockAdjustmentLayer(bool, const InterfaceRef<TK::ITrackItem>&, const InterfaceRef<TK::ISequence>&) { return false; }

}  // namespace QV::SequenceActions
