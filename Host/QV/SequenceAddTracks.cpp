/*
 * Places a selection on tracks created for it. The needed track counts come from the span of
 * tracks the selection covers, and the new tracks and the placing of the clips go into one
 * compound action. The placing is planned only when that action runs, because the plan needs the
 * new tracks to exist, whereas the track offsets are worked out beforehand from the old track
 * layout.
 */
#include "QV/SequenceAddTracks.h"
#include <algorithm>
#include <string>
#include "QV/DeltaRange.h"
#include "QV/EditContext.h"
#include "QV/ExecuteAction.h"
#include "QV/MovePlanner.h"
#include "QV/PlannedAction.h"
#include "TK/CompoundAction.h"
#include "TK/IAudioTrack.h"
#include "TK/ITrackGroup.h"
#include "TK/InsertTrackAction.h"
#include "TK/MasterClip.h"
#include "TK/ModelAccess.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV::SequenceActions {

namespace {

const char* const kAddClipsName = "$$$/QV/SequenceActions/AddItems=Add Clips";

// The lowest track the selection's items of the type lie on and how many tracks they span; a
// clip on no track counts as lying on the lowest.
bool TrackSpan(const InterfaceRef<TK::ITrackItemGroup>& group, const TK::MediaType& type, std::int32_t& lowest,
               std::int32_t& count) {
    std::int32_t highest = 0;
    if (!group->GetTrackExtent(type, lowest, highest)) return false;
    // Items on tracks 1 to 3 give a lowest of 1 and a count of 3. An extent of -1 to 2 is raised
    // to start at 0 and also counts 3, and one of -1 to -1 still counts one track.
    lowest = std::max(lowest, 0);
    count = std::max(highest, lowest) - lowest + 1;
    return true;
}

}  // namespace

// Video tracks go after all existing ones. Audio tracks go right after the last track of the
// normal role, so tracks of other roles behind it stay behind: two normal tracks followed by one
// of another role give 2.
std::int32_t NewTrackIndex(const InterfaceRef<TK::ISequence>& sequence, const TK::MediaType& mediaType) {
    const auto group = sequence ? sequence->GetTrackGroup(mediaType) : InterfaceRef<TK::ITrackGroup>();
    if (!group) return 0;
    if (mediaType != TK::kMediaType_Audio) return group->GetTrackCount();
    std::int32_t index = 0;
    for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
        const auto track = group->GetTrack(i);
        if (track && track->GetRole() == TK::TrackRole::kNormal) index = i + 1;
    }
    return index;
}

InterfaceRef<TK::IAction> CreateActionToAddTracks(const InterfaceRef<TK::ISequence>& sequence, std::int32_t videoCount,
                                                  std::int32_t audioCount, std::int32_t audioChannelType) {
    TK::Sequence* model = TK::AsSequenceObject(sequence);
    // The channel type must be known even when only video tracks are asked for. An empty result
    // means there is nothing to run.
    if (!model || (videoCount <= 0 && audioCount <= 0) || TK::ChannelCountOfType(audioChannelType) == 0) return {};
    const InterfaceRef<TK::Sequence> keep(model);
    const InterfaceRef<TK::ICompoundAction> compound(TK::CompoundAction::Create());
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        const bool video = type == TK::kMediaType_Video;
        // Read once per type, as the actions are only collected here and the track count does not
        // change yet. With three video tracks and two to add, the indexes are 3 and 4 and the
        // names Video 4 and Video 5. Each index counts on the earlier inserts having run.
        const std::int32_t first = NewTrackIndex(sequence, type);
        for (std::int32_t i = 0; i < (video ? videoCount : audioCount); ++i) {
            TK::TrackState state;
            const std::string name = std::string(video ? "Video " : "Audio ") + std::to_string(first + i + 1);
            state.name = qorcore::utility::Utf8ToUtf16(name);
            if (!video) state.channelType = audioChannelType;
            compound->AddAction(TK::InsertTrackAction::Create(keep, first + i, TK::Track::Create(type, TK::TrackRole::kNormal, state)));
        }
    }
    return InterfaceRef<TK::IAction>(compound);
}

// The widest audio clip decides. One channel gives mono and six give 5.1; any other maximum,
// including zero when no audio clip has a master clip, gives stereo.
std::int32_t GetNewTrackChannelType(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    std::int32_t channels = 0;
    if (group)
        for (const auto& item : group->GetItemsOfMediaType(TK::kMediaType_Audio))
            if (const TK::ClipTrackItem* clip = EditContext::AsClip(item); clip && clip->GetMasterClipObject())
                channels = std::max(channels, clip->GetMasterClipObject()->GetInfo().audioChannels);
    if (channels == 1) return TK::kChannelType_Mono;
    if (channels == 6) return TK::kChannelType_FivePointOne;
    return TK::kChannelType_Stereo;
}

TickTime QueryAddItemsOnNewTracks(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection,
                                  TickTime timeOffset, bool alignToVideoFrames) {
    const EditContext context(sequence);
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    DeltaRange range;
    // The earliest item may not move before zero: a selection starting at 50 allows no offset
    // below -50. An empty selection sets no bound.
    if (group && group->GetItemCount() > 0) range.AtLeast(-group->GetStart());
    return range.Constrain(timeOffset, context.FrameRateFor(EditContext::AlignTypeFor(alignToVideoFrames)));
}

bool AddItemsOnNewTracks(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection,
                         TickTime timeOffset, bool insert, bool limitToTargetTracks, bool alignToVideoFrames,
                         const InterfaceRef<TK::ICompoundAction>& compound) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group || group->GetItemCount() == 0) return false;
    const EditContext probe(sequence);  // a sequence of another model fails here
    std::int32_t lowVideo = 0, videoCount = 0, lowAudio = 0, audioCount = 0;
    // A false answer leaves the count at zero, so no track of that type is requested.
    TrackSpan(group, TK::kMediaType_Video, lowVideo, videoCount);
    TrackSpan(group, TK::kMediaType_Audio, lowAudio, audioCount);
    const auto addTracks = CreateActionToAddTracks(sequence, videoCount, audioCount, GetNewTrackChannelType(selection));
    if (!addTracks) return false;
    // The offsets bring the selection's lowest tracks to the first new ones.
    const std::int64_t videoOffset = std::int64_t{NewTrackIndex(sequence, TK::kMediaType_Video)} - lowVideo;
    // Both offsets must be taken before the tracks are inserted, since NewTrackIndex would
    // afterwards point past them. With three tracks of a type and a lowest selected track of 1,
    // the offset is 2, so tracks 1 and 2 map to 3 and 4.
    const std::int64_t audioOffset = std::int64_t{NewTrackIndex(sequence, TK::kMediaType_Audio)} - lowAudio;
    const InterfaceRef<TK::ISequence> keep = sequence;
    const Utf16String name = qorcore::utility::Localize(kAddClipsName);
    // Planned when it runs, after the tracks are in.
    auto planner = [keep, selection, timeOffset, videoOffset, audioOffset, insert, limitToTargetTracks, alignToVideoFrames] {
        // The context is built inside the planner so that it reads the sequence as it is at that
        // moment. The captures are copies because the planner may run after this function's
        // arguments are gone; seq is borrowed by reference only for the Plan call.
        EditContext context(keep);
        TK::Sequence& seq = context.GetSequence();
        MoveOptions options{false, insert, limitToTargetTracks, false};
        return MovePlanner::Plan(context, selection, timeOffset, videoOffset, audioOffset, options,
                                 EditContext::AlignTypeFor(alignToVideoFrames), true, [&seq] { return seq.NewLinkOrGroupID(); });
    };
    // A compound passed in gets both actions after those it already holds, and is then executed
    // here as a whole.
    const InterfaceRef<TK::ICompoundAction> step = compound ? compound : TK::CompoundAction::Create(name);
    // The tracks must come first, because the planned move targets their indexes.
    step->AddAction(addTracks);
    step->AddAction(PlannedAction::Create(planner, name, false));
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(step), "QV.AddItems", name);
}

}  // namespace QV::SequenceActions
