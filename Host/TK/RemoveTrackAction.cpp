/*
 * Takes an empty normal track out of its group and, on undo, puts the same track back at the same
 * index.
 */
#include "TK/RemoveTrackAction.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<IAction> RemoveTrackAction::Create(const InterfaceRef<Sequence>& sequence, const MediaType& type, std::int32_t index) {
    return InterfaceRef<IAction>(new RemoveTrackAction(sequence, type, index));
}

bool RemoveTrackAction::Prepare() {
    // Other media types would break the contract of GetTrackGroupObject in Apply.
    if (!mSequence || (mType != kMediaType_Video && mType != kMediaType_Audio)) return false;
    Track* track = mSequence->GetTrackObject(mType, mIndex);
    if (!track || track->GetRole() != TrackRole::kNormal) return false;
    if (track->GetClipCount() != 0 || track->GetTransitionCount() != 0) return false;
    // This reference keeps the track alive while it is out of the group.
    mTrack = InterfaceRef<Track>(track);
    return true;
}

void RemoveTrackAction::Apply() {
    mSequence->GetTrackGroupObject(mType).RemoveTrack(mIndex);
    mSequence->NoteStructureChanged();
}

void RemoveTrackAction::Revert() {
    mSequence->GetTrackGroupObject(mType).InsertTrack(mIndex, mTrack, mSequence.Get());
    mSequence->NoteStructureChanged();
}

}  // namespace TK
