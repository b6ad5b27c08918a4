/*
 * Takes a clip off its track and, on undo, inserts the same clip again.
 */
#include "TK/RemoveClipAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> RemoveClipAction::Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip) {
    return qorcore::classref::InterfaceRef<IAction>(new RemoveClipAction(clip));
}

bool RemoveClipAction::Prepare() {
    if (!mClip || !mClip->GetTrackObject()) return false;
    // Apply and Revert both use the track remembered here, so Prepare must succeed first.
    mTrack = qorcore::classref::InterfaceRef<Track>(mClip->GetTrackObject());
    return true;
}

void RemoveClipAction::Apply() { mTrack->RemoveClip(*mClip); }
void RemoveClipAction::Revert() { mTrack->InsertClip(mClip); }

}  // namespace TK
