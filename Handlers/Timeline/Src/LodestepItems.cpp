/*
 * Collects a sequence's track items into a video and an audio list once, in the constructor, and
 * answers lookups from those lists. Later edits to the sequence do not add or remove entries; a
 * new object is needed for that. Without a sequence or a selection group both lists stay empty.
 */
#include "LodestepItems.h"
#include "TK/IClipTrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemSelection.h"

namespace Vantrel {

namespace {

void AddTrackItems(const LodestepItems::SequenceRef& sequence, const TK::MediaType& type, TK::TrackItemList& out) {
    const auto group = sequence->GetTrackGroup(type);
    if (!group) return;
    for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
        const qorcore::classref::InterfaceRef<TK::IClipTrack> track(group->GetTrack(i));
        if (!track) continue;
        // The search spans the whole time line, and empty items are dropped so they do not take up
        // an index.
        for (const auto& item : track->GetItems(qormediatypes::kTime_Zero, qormediatypes::kTime_Max, false, true))
            if (item && item->GetType() != TK::kTrackItemType_Empty) out.push_back(item);
    }
}

}  // namespace

LodestepItems::LodestepItems(const SequenceRef& sequence, bool currentSelection) {
    if (!sequence) return;
    if (!currentSelection) {
        AddTrackItems(sequence, TK::kMediaType_Video, mVideo);
        AddTrackItems(sequence, TK::kMediaType_Audio, mAudio);
        return;
    }
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    if (!group) return;
    mVideo = group->GetItemsOfMediaType(TK::kMediaType_Video);
    mAudio = group->GetItemsOfMediaType(TK::kMediaType_Audio);
}

TK::TrackItemList LodestepItems::Clips() const {
    TK::TrackItemList clips;
    for (const auto* list : {&mVideo, &mAudio})
        for (const auto& item : *list)
            if (item->GetType() == TK::kTrackItemType_Clip) clips.push_back(item);
    return clips;
}

LodestepItems::ItemRef LodestepItems::At(std::uint32_t n) const {
    if (n < mVideo.size()) return mVideo[n];
    // With 3 video and 2 audio items, n = 4 gives a = 1, the second audio item; n = 5 gives a = 2,
    // which is past the end and returns an empty reference.
    const std::size_t a = n - mVideo.size();
    return a < mAudio.size() ? mAudio[a] : ItemRef{};
}

}  // namespace Vantrel
