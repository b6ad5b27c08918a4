/*
 * Changes the length of music by giving it another master clip over the same media. Fitted builds
 * that master clip and RemixOf adds the properties that later calls read back, so a remix can
 * itself be remixed. EnableRemix puts a first remix straight into the project;
 * CreateActionToRemixToDuration accepts only an existing remix and returns an action for the next
 * length. GetItemForRemixFromSelection and QueryRemixItem answer questions about a trim, and
 * AddPlacementSteps collects the steps that swap the clip in the sequence. No state is kept here
 * between calls; it lives in the master clips and the project.
 */
#include "JIV/Remix.h"
#include "QV/FeedbackTrackItem.h"
#include "TK/AddMasterClipAction.h"
#include "TK/Backend.h"
#include "TK/ClipTrackItem.h"
#include "TK/IProperties.h"
#include "TK/ISequenceEditor.h"
#include "TK/LateAction.h"
#include "TK/MasterClip.h"
#include "TK/ModelAccess.h"
#include "TK/Project.h"
#include "TK/SetPropertyValue.h"
#include "TK/TrackItemSelection.h"

namespace JIV::Remix {

using qorcore::classref::InterfaceRef;

namespace {

// Null for an implementation other than TK::MasterClip as well as for an empty reference, so
// callers test the result. The raw pointer holds no reference: the caller's own must outlive its
// use.
TK::MasterClip* MasterObject(const InterfaceRef<TK::IMasterClip>& master) { return dynamic_cast<TK::MasterClip*>(master.Get()); }

InterfaceRef<TK::MasterClip> Fitted(const TK::MasterClip& music, QV::ClipContentType contentType, TickTime duration) {
    // Starting from a copy carries over whatever is not overwritten below. The result is audio
    // only, even when the music's media also has video.
    TK::MasterClipInfo info = music.GetInfo();
    info.hasVideo = false;
    info.hasAudio = true;
    info.videoDuration = TickTime(0);
    info.audioDuration = duration;
    info.still = false;
    info.fixedEnd = true;
    info.contentType = static_cast<std::int32_t>(contentType);
    return TK::MasterClip::Create(info);
}

// A remix master clip of the music's media, lasting duration; the properties follow.
InterfaceRef<TK::MasterClip> RemixOf(const TK::MasterClip& music, TickTime duration, TickTime parentOut, const Params& params) {
    // parentOut is passed in rather than worked out here, because the clip given as music may
    // itself be a remix, whose length does not tell where the original music ends.
    const InterfaceRef<TK::MasterClip> remix = Fitted(music, QV::ClipContentType::kRemix, duration);
    const InterfaceRef<TK::IProperties> properties(remix);
    TK::SetPropertyValue(properties, qorcore::utility::ImmutableString(kRemixParentOutPoint), parentOut, true);
    TK::SetPropertyValue(properties, qorcore::utility::ImmutableString(kRemixSourceIn), params.sourceIn, true);
    TK::SetPropertyValue(properties, qorcore::utility::ImmutableString(kRemixSourceOut), params.sourceOut, true);
    return remix;
}

TK::Project* ProjectOf(const InterfaceRef<TK::IExecutor>& executor) {
    // The executor may be the project itself or a sequence, which leads to its project; anything
    // else gives null.
    if (TK::Project* project = TK::AsProjectObject(executor)) return project;
    const InterfaceRef<TK::ISequence> sequence(executor);
    return sequence ? TK::AsProjectObject(sequence->GetProject()) : nullptr;
}

bool RemixOnTrim() {
    const InterfaceRef<TK::IProperties> preferences(TK::GetBackend());
    // A back end without properties counts as the preference being on, like an absent value.
    return !preferences || TK::GetPropertyValue(preferences, qorcore::utility::ImmutableString(kRemixMusicClipsOnTrim), true);
}

}  // namespace

bool GetItemForRemixFromSelection(const InterfaceRef<TK::ITrackItemSelection>& selection, InterfaceRef<TK::ITrackItem>& item,
                                  bool altHeld) {
    // Cleared first, so the caller never keeps an earlier item when the result is false.
    item = {};
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    // Equality means off: preference on with Alt held, or preference off without it. The other two
    // combinations go on.
    if (!group || RemixOnTrim() == altHeld) return false;
    InterfaceRef<TK::ITrackItem> found;
    for (const auto& candidate : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        if (!candidate || candidate->GetMediaType() != TK::kMediaType_Audio) continue;
        // A second audio clip makes the choice ambiguous, so the search gives up. Clips of other
        // media types were skipped above: one audio clip selected with two video clips still
        // qualifies.
        if (found) return false;
        found = candidate;
    }
    if (!found || QV::SoundScoreUtils::IsScoreTrackItem(found)) return false;
    item = found;
    return true;
}

std::int32_t EnableRemix(const InterfaceRef<TK::IExecutor>& executor, const InterfaceRef<TK::IClip>& /*clip*/,
                         const qormediatypes::FrameRate& /*rate*/, InterfaceRef<TK::IMasterClip>& masterClip) {
    TK::Project* project = ProjectOf(executor);
    if (!project) return 1;
    const TK::MasterClip* music = MasterObject(masterClip);
    // An empty or foreign master clip also ends here with 2.
    if (!music || !music->HasMediaType(TK::kMediaType_Audio)) return 2;
    // Already a remix: success, with masterClip left as it is and nothing added to the project.
    if (IsRemixItem(masterClip)) return 0;
    const TickTime length = music->GetDuration(TK::kMediaType_Audio);
    const InterfaceRef<TK::MasterClip> remix = RemixOf(*music, length, music->GetMediaStart() + length, Params());
    project->AddMasterClip(remix);
    // Replaced last, since music points into the object that masterClip held until now.
    masterClip = InterfaceRef<TK::IMasterClip>(remix);
    return 0;
}

bool DisableRemix(const InterfaceRef<TK::IProject>& project, const InterfaceRef<TK::IMasterClip>& masterClip) {
    TK::Project* p = TK::AsProjectObject(project);
    TK::MasterClip* m = MasterObject(masterClip);
    // The project takes a counted reference, so the raw pointer is wrapped again. The result is
    // false when either object cannot be resolved or the project does not remove the clip.
    return p && m && p->RemoveMasterClip(InterfaceRef<TK::MasterClip>(m));
}

bool GetRemixParamsForClip(const InterfaceRef<TK::IMasterClip>& masterClip, Params& params) {
    // Reset before the checks, so a false result leaves the defaults in params.
    params = Params();
    const InterfaceRef<TK::IProperties> properties(masterClip);
    if (!properties || !IsRemixItem(masterClip)) return false;
    params.sourceIn = TK::GetPropertyValue(properties, qorcore::utility::ImmutableString(kRemixSourceIn), std::int32_t(-1));
    params.sourceOut = TK::GetPropertyValue(properties, qorcore::utility::ImmutableString(kRemixSourceOut), std::int32_t(-1));
    return true;
}

InterfaceRef<TK::IAction> CreateActionToRemixToDuration(const InterfaceRef<TK::IProject>& project, InterfaceRef<TK::IMasterClip>& masterClip,
                                                        TickTime duration, const Params& params) {
    TK::Project* p = TK::AsProjectObject(project);
    const TK::MasterClip* parent = MasterObject(masterClip);
    // Both limits are themselves allowed: exactly 1 second and exactly 3600 seconds pass. On an
    // empty result masterClip is unchanged.
    if (!p || !parent || !IsRemixItem(masterClip) || duration < kMinimumRemixDuration || duration > kMaximumRemixDuration) return {};
    const InterfaceRef<TK::IProperties> properties(masterClip);
    // Read from the remix so that the original end survives a chain of remixes. With music of 180
    // s from media start 0, remixed to 60 s and then to 30 s, the value stays 180 s; the fallback
    // taken from the 60 s clip would give 60 s.
    const TickTime parentOut = TK::GetPropertyValue(properties, qorcore::utility::ImmutableString(kRemixParentOutPoint),
                                                    parent->GetMediaStart() + parent->GetDuration(TK::kMediaType_Audio));
    const InterfaceRef<TK::MasterClip> remix = RemixOf(*parent, duration, parentOut, params);
    // The caller gets the new master clip at once, but it joins the project through the returned
    // action, not here.
    masterClip = InterfaceRef<TK::IMasterClip>(remix);
    return TK::AddMasterClipAction::Create(InterfaceRef<TK::Project>(p), remix);
}

TickTime QueryRemixItem(const InterfaceRef<TK::ISequence>& /*sequence*/, const InterfaceRef<TK::ITrackItem>& item, std::uint32_t edge,
                        TickTime delta, InterfaceRef<TK::ITrackItemGroup>* feedback, bool /*flag*/) {
    if (!item) return TickTime(0);
    const TickTime start = item->GetStart(), end = item->GetEnd(), duration = end - start;
    // The change of duration the delta makes: a head moved later, or a tail moved earlier, shortens.
    TickTime change = edge == 0 ? TickTime(0) - delta : delta;
    // Bounds on the change are bounds on the new duration. For a clip from 10 s to 20 s, a head
    // delta of +9.5 s asks for a change of -9.5 s, is held at 1 - 10 = -9 s, and comes back as +9
    // s.
    change = std::clamp(change, kMinimumRemixDuration - duration, kMaximumRemixDuration - duration);
    // Lengthening at the head can use no more than the time before the clip. From 10 s, a head
    // delta of -15 s is held to -10 s, which puts the start at zero.
    if (edge == 0 && start - change < TickTime(0)) change = start;
    const TickTime constrained = edge == 0 ? TickTime(0) - change : change;
    if (feedback) {
        // The feedback holds a separate item with the proposed extent; the item passed in is not
        // altered. Any edge other than 0 is treated as the tail.
        const InterfaceRef<TK::ITrackItemSelection> group = TK::TrackItemSelectionFactory::CreateSelection();
        group->AddItem(edge == 0 ? QV::FeedbackTrackItem::Create(item, item->GetTrack(), start + constrained, end)
                                 : QV::FeedbackTrackItem::Create(item, item->GetTrack(), start, end + constrained));
        *feedback = InterfaceRef<TK::ITrackItemGroup>(group);
    }
    return constrained;
}

InterfaceRef<TK::IMasterClip> CreateFittedMasterClip(const InterfaceRef<TK::IMasterClip>& music, QV::ClipContentType contentType,
                                                    TickTime duration) {
    const TK::MasterClip* m = MasterObject(music);
    // Any positive duration is accepted; the remix limits are not applied here, and no remix
    // properties are written.
    if (!m || !m->HasMediaType(TK::kMediaType_Audio) || duration <= TickTime(0)) return {};
    return InterfaceRef<TK::IMasterClip>(Fitted(*m, contentType, duration));
}

bool AddPlacementSteps(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& oldSelection,
                       const InterfaceRef<TK::ITrackItemSelection>& newSelection, TickTime start, std::int32_t audioTrackIndex,
                       const InterfaceRef<TK::ICompoundAction>& compound) {
    const InterfaceRef<TK::ISequenceEditor> editor(sequence);
    if (!editor || !compound || !newSelection || start < TickTime(0)) return false;
    const std::int32_t removal = editor->QueryRemoveItems(oldSelection, 0, TK::kMediaType_Audio, false);
    if (removal == 0 || removal == 11) compound->AddAction(editor->CreateRemoveItemsAction(oldSelection, 0, TK::kMediaType_Video, false));
    // The placed clip keeps the name and the volume the user gave the music.
    const InterfaceRef<TK::ITrackItemGroup> olds(oldSelection), news(newSelection);
    if (olds && news && olds->GetItemCount() == 1 && news->GetItemCount() == 1) {
        const TK::ClipTrackItem* was = TK::AsClipObject(olds->GetItems().front());
        TK::ClipTrackItem* placed = TK::AsClipObject(news->GetItems().front());
        // Attributes are set directly, not through the compound, so this is done only for a clip
        // that is not on a track yet. Working on a copy of its own attributes leaves all but name
        // and volume as they were.
        if (was && placed && !placed->GetTrackObject()) {
            TK::ClipAttributes attributes = placed->GetAttributes();
            attributes.name = was->GetAttributes().name;
            attributes.volume = was->GetAttributes().volume;
            placed->SetAttributes(attributes);
        }
    }
    TickTime offset = start;
    bool limit = false;
    // The query may alter offset. An altered offset counts as a refusal, because the clip must
    // land exactly at start. A false result here can come after the removal step has been added to
    // the compound.
    if (editor->QueryMoveItems(newSelection, offset, 0, audioTrackIndex, false, false, TK::kMediaType_Video, true, limit, nullptr) != 0 ||
        offset != start)
        return false;
    // The placement is planned when it runs, after the lift has cleared its place.
    compound->AddAction(TK::LateAction::Create([editor, newSelection, start, audioTrackIndex]() {
        bool limitToTargets = false;
        return editor->CreateMoveItemsAction(newSelection, start, 0, audioTrackIndex, false, false, limitToTargets,
                                             TK::kMediaType_Video, nullptr);
    }));
    return true;
}

}  // namespace JIV::Remix
