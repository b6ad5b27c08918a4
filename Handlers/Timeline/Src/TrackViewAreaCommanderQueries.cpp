// TrackViewAreaCommander: the queries its status rules and handlers share.
#include <set>
#include "EditorController.h"
#include "RUV/Player.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "TK/TrackItemSelection.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZUN/ApplicationType.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

// Null when the area has no sequence; the selection queries below test for that and then answer
// false.
InterfaceRef<TK::ITrackItemGroup> SelectionGroup(const TrackViewArea& area) {
    auto sequence = area.GetSequence();
    return sequence ? InterfaceRef<TK::ITrackItemGroup>(sequence->GetSelection()) : InterfaceRef<TK::ITrackItemGroup>();
}

}  // namespace

// Any non-zero audioUnits makes count a number of audio frames, and zero makes it video frames;
// the amount itself is not used. The area must have a sequence when this is called.
void TrackViewAreaCommander::GetFramesDuration(TickTime& duration, std::int32_t count, std::uint32_t audioUnits) const {
    duration = qormediatypes::kTime_Zero;
    SequenceRef sequence = mArea->GetSequence();
    const qormediatypes::FrameRate rate = audioUnits != 0 ? sequence->GetAudioFrameRate() : sequence->GetVideoFrameRate();
    duration = rate.FramesToTime(count);
}

// The item is written only on success, so a caller's earlier value survives a null row, a locked
// track, a gap or a transition.
bool TrackViewAreaCommander::FindClipAtTimeOnRow(TrackView* row, TickTime time, ItemRef& item) {
    if (!row) return false;
    InterfaceRef<TK::ITrack> track = row->GetTrack();
    InterfaceRef<TK::IClipTrack> clips(track);
    if (!clips || track->IsLocked()) return false;
    ItemRef found = clips->GetItemAt(time);
    if (!found || found->GetType() != TK::kTrackItemType_Clip) return false;
    item = found;
    return true;
}

// An output is left as it came when its kind is not asked for, has no targeted track or has no
// clip at the playhead, so callers should pass empty refs.
void TrackViewAreaCommander::GetTargetedClipsAtPlayhead(bool video, bool audio, ItemRef& videoItem,
                                                        ItemRef& audioItem) const {
    const TickTime playhead = GetPlayheadTime();
    // The video stack holds the rows of both kinds.
    TrackTypeViewArea* rows = mArea->GetVideoTrackTypeViewArea();
    // Only there to receive the track's index; the row is looked up from the track itself.
    std::int32_t index = 0;
    if (video) {
        auto track = mArea->GetTargetedTrack(TK::kMediaType_Video, index);
        if (track) FindClipAtTimeOnRow(rows->FindTrackViewForTrack(track), playhead, videoItem);
    }
    if (audio) {
        auto track = mArea->GetTargetedTrack(TK::kMediaType_Audio, index);
        TrackView* row = track ? rows->FindTrackViewForTrack(track) : nullptr;
        // An audio row that is displaying keyframes is passed over; the video row has no such
        // test.
        if (row && !row->UsesKeyframeDisplay()) FindClipAtTimeOnRow(row, playhead, audioItem);
    }
}

// Video and audio tracks must all agree. With heights 50, 50 and 65 the third track ends the
// search with false, and height stays untouched, as it does when there are no tracks.
bool TrackViewAreaCommander::GetCommonExpandedTrackHeight(std::int32_t& height) const {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return false;
    TrackTypeViewArea* rows = mArea->GetVideoTrackTypeViewArea();
    bool seen = false;
    std::int32_t candidate = 0;
    for (const auto& group : {sequence->GetVideoTrackGroup(), sequence->GetAudioTrackGroup()}) {
        if (!group) continue;
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
            const std::int32_t h = rows->GetExpandedTrackHeight(group->GetTrack(i));
            // The seen flag keeps the first track from being compared with the initial 0.
            if (seen && h != candidate) return false;
            candidate = h;
            seen = true;
        }
    }
    if (seen) height = candidate;
    return seen;
}

// Counts items of every type, so a lone transition is enough. A selected gap is asked for through
// GetSelectedEmptyItem.
bool TrackViewAreaCommander::HasTimedSelection() const {
    auto group = SelectionGroup(*mArea);
    return group && group->GetItemCount() > 0;
}

// On success linkGroup tells the two cases apart: null for one clip, set for several linked ones.
// On failure neither output is written.
bool TrackViewAreaCommander::IsSingleClipSelection(ItemRef& item, SelectionRef& linkGroup, bool ignoreTransitions) const {
    auto group = SelectionGroup(*mArea);
    if (!group) return false;
    // A selected transition makes the selection more than a clip unless it is passed over.
    if (!ignoreTransitions && !group->GetItemsOfType(TK::kTrackItemType_Transition).empty()) return false;
    const TK::TrackItemList clips = group->GetItemsOfType(TK::kTrackItemType_Clip);
    if (clips.empty()) return false;
    if (clips.size() == 1) {
        item = clips.front();
        linkGroup.Reset();
        return true;
    }
    // Several clips count as one when they are all linked with the first.
    SelectionRef linked = mArea->GetSequence()->GetLinkedItems(clips.front(), true);
    InterfaceRef<TK::ITrackItemGroup> linkedGroup(linked);
    if (!linkedGroup) return false;
    // The test runs one way only: with A, B and C linked, selecting just A and B still passes. The
    // first clip is tested too, so GetLinkedItems has to count it in its own group.
    for (const auto& clip : clips) {
        if (!linkedGroup->Contains(clip)) return false;
    }
    item = clips.front();
    linkGroup = linked;
    return true;
}

bool TrackViewAreaCommander::IsSingleClipSelection(ItemRef& item, SelectionRef& linkGroup) const {
    return IsSingleClipSelection(item, linkGroup, false);
}

bool TrackViewAreaCommander::IsSingleClipSelection() const {
    ItemRef item;
    SelectionRef group;
    return IsSingleClipSelection(item, group);
}

// The count test keeps an empty selection from passing as 0 == 0.
bool TrackViewAreaCommander::IsTransitionOnlySelection() const {
    auto group = SelectionGroup(*mArea);
    return group && group->GetItemCount() > 0 &&
           group->GetItemsOfType(TK::kTrackItemType_Transition).size() == group->GetItemCount();
}

// Null when there is no controller or no gap is selected.
TrackViewAreaCommander::ItemRef TrackViewAreaCommander::GetSelectedEmptyItem() const {
    ItemRef gap;
    if (mController) mController->GetSelectionEditor().GetSelectedEmptyItem(gap);
    return gap;
}

// Needs at least two clips, none linked yet, with at most one video clip and each audio clip on a
// track of its own. The first clip to break a rule ends the loop.
bool TrackViewAreaCommander::CanLinkAudioAndVideo() const {
    auto group = SelectionGroup(*mArea);
    if (!group) return false;
    const TK::TrackItemList clips = group->GetItemsOfType(TK::kTrackItemType_Clip);
    if (clips.size() < 2) return false;
    SequenceRef sequence = mArea->GetSequence();
    int video = 0, audio = 0;
    std::set<std::int32_t> audioTracks;
    bool haveStream = false;
    std::int32_t stream = 0;
    for (const auto& item : clips) {
        InterfaceRef<TK::IClipTrackItem> clip(item);
        if (!clip) throw qorcore::classref::NullInterfaceException();
        if (clip->HasLinks()) return false;
        if (item->GetMediaType() == TK::kMediaType_Video) {
            if (++video > 1) return false;
        } else if (item->GetMediaType() == TK::kMediaType_Audio) {
            // insert reports false in second when the track index is already in the set, meaning
            // two audio clips share a track.
            if (!audioTracks.insert(item->GetTrackIndex()).second) return false;
            ++audio;
            // Audio clips link only with audio of the same layout.
            const std::int32_t s = clip->GetChildClip()->GetClip()->GetAudioStreamIndex();
            if (haveStream && s != stream) return false;
            stream = s;
            haveStream = true;
        } else {
            return false;
        }
    }
    // One video clip with two audio clips passes by audio >= 2 in the other applications, but not
    // in type 4, which takes exactly one of each.
    if (ZUN::GetApplicationType() == 4) return audio == 1 && video == 1;
    return audio >= 2 || (audio == 1 && video == 1);
}

// Relies on linkGroup being set only for several linked clips, so a single selected clip gives
// false even if it has links.
bool TrackViewAreaCommander::CanUnlinkAudioAndVideo() const {
    ItemRef item;
    SelectionRef linkGroup;
    return IsSingleClipSelection(item, linkGroup) && linkGroup;
}

// The four ids must be consecutive from first: with first 100, 100 gives -1, 101 gives
// -mNudgeStep, 102 gives 1 and 103 gives mNudgeStep. Any other id gives 0, no step.
std::int32_t TrackViewAreaCommander::StepFrames(ZAF::CommandID id, ZAF::CommandID first) const {
    if (id == first) return -1;
    if (id == first + 1) return -mNudgeStep;
    if (id == first + 2) return 1;
    if (id == first + 3) return mNudgeStep;
    return 0;
}

// One video item is enough to give 0 for the whole selection, which GetFramesDuration reads as
// video frames.
std::uint32_t TrackViewAreaCommander::StepAlignment(const SelectionRef& selection) const {
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (group && group->HasMediaType(TK::kMediaType_Video)) return 0;
    return mArea->GetAudioFrameAlignment();
}

}  // namespace Vantrel
