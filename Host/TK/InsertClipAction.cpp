/*
 * Creates the action that places a free clip on a track, and holds the check made before it and
 * both directions of the edit.
 */
#include "TK/InsertClipAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> InsertClipAction::Create(const qorcore::classref::InterfaceRef<Track>& track,
                                                                  const qorcore::classref::InterfaceRef<ClipTrackItem>& clip) {
    return qorcore::classref::InterfaceRef<IAction>(new InsertClipAction(track, clip));
}

bool InsertClipAction::Prepare() {
    // Null references are refused first because the lines below dereference both.
    if (!mTrack || !mClip || mClip->GetTrackObject() != nullptr) return false;
    if (mClip->GetMediaType() != mTrack->GetMediaType()) return false;
    return mTrack->CanPlaceClip(mClip->GetStart(), mClip->GetEnd());
}

void InsertClipAction::Apply() { mTrack->InsertClip(mClip); }
void InsertClipAction::Revert() { mTrack->RemoveClip(*mClip); }

}  // namespace TK
