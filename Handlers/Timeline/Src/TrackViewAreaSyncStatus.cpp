// Whether the selection can be put back in sync: clips of at least two link groups, none of
// them sharing a track with another selected clip, on the targeted tracks.
#include <algorithm>
#include "TK/ISequence.h"
#include "TK/ITrackItemGroup.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

// True if the selection holds clips of at least two link groups, touches a targeted track and has
// at most one clip on each track.
bool TrackViewAreaCommander::CanResync() const {
    const auto sequence = mArea->GetSequence();
    const InterfaceRef<TK::ITrackItemGroup> group(sequence ? sequence->GetSelection() : SelectionRef());
    if (!group) return false;
    std::int32_t videoIndex = -1, audioIndex = -1;
    // The selection needs an item on just one of the two targeted tracks; the other may be missing
    // or empty.
    const bool onVideo = mArea->GetTargetedTrack(TK::kMediaType_Video, videoIndex) && videoIndex >= 0 &&
                         !group->GetItemsOnTrack(TK::kMediaType_Video, videoIndex).empty();
    const bool onAudio = mArea->GetTargetedTrack(TK::kMediaType_Audio, audioIndex) && audioIndex >= 0 &&
                         !group->GetItemsOnTrack(TK::kMediaType_Audio, audioIndex).empty();
    if (!onVideo && !onAudio) return false;
    bool crowded = false;
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        std::int32_t lowest = 0, highest = -1;
        if (!group->GetTrackExtent(type, lowest, highest)) continue;
        for (std::int32_t t = lowest; t <= highest; ++t) {
            std::size_t clips = 0;
            // Only clips are counted, so a transition next to a clip on the same track does not
            // make the track crowded.
            for (const auto& item : group->GetItemsOnTrack(type, t))
                if (item->GetType() == TK::kTrackItemType_Clip) ++clips;
            if (clips >= 2) crowded = true;
        }
    }
    TK::TrackItemList rest = group->GetItems();
    int count = 0;
    // Counts link groups by taking one item per pass and removing it with all that is linked to
    // it. Two linked video and audio pairs give a count of 2.
    while (!rest.empty()) {
        // Clips are taken first. A transition taken earlier could remove a clip linked to it
        // before that clip's group was counted.
        auto pick = std::find_if(rest.begin(), rest.end(), [](const auto& i) { return i->GetType() == TK::kTrackItemType_Clip; });
        if (pick == rest.end()) pick = rest.begin();
        // A copy, because the erase below shifts the list's elements while the item is still being
        // compared. The item matches itself, so each pass shortens the list and the loop ends.
        const auto item = *pick;
        if (item->GetType() == TK::kTrackItemType_Clip) ++count;
        const InterfaceRef<TK::ITrackItemGroup> linked(sequence->GetLinkedItems(item, true));
        std::erase_if(rest, [&](const auto& other) {
            return qorcore::classref::IsSameObject(other, item) || (linked && linked->Contains(other));
        });
    }
    return count >= 2 && !crowded;
}

}  // namespace Vantrel
