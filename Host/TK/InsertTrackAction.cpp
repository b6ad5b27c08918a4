/*
 * Inserts an empty track that belongs to no sequence into the group of its media type, and takes
 * it out again by index.
 */
#include "TK/InsertTrackAction.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<IAction> InsertTrackAction::Create(const InterfaceRef<Sequence>& sequence, std::int32_t index,
                                                const InterfaceRef<Track>& track) {
    return InterfaceRef<IAction>(new InsertTrackAction(sequence, index, track));
}

bool InsertTrackAction::Prepare() {
    if (!mSequence || !mTrack || mTrack->GetSequenceObject() != nullptr) return false;
    if (mTrack->GetClipCount() != 0 || mTrack->GetTransitionCount() != 0) return false;
    if (mTrack->GetRole() != TrackRole::kNormal) return false;
    const TrackGroup& group = mSequence->GetTrackGroupObject(mTrack->GetMediaType());
    // An index equal to the count is allowed: with 3 tracks, 0 to 3 pass and 4 is refused.
    return mIndex >= 0 && mIndex <= group.GetTrackCount();
}

void InsertTrackAction::Apply() {
    mSequence->GetTrackGroupObject(mTrack->GetMediaType()).InsertTrack(mIndex, mTrack, mSequence.Get());
    mSequence->NoteStructureChanged();
}

void InsertTrackAction::Revert() {
    // Removal goes by index, so the group must be ordered as Apply left it.
    mSequence->GetTrackGroupObject(mTrack->GetMediaType()).RemoveTrack(mIndex);
    mSequence->NoteStructureChanged();
}

}  // namespace TK
