// TrackViewAreaCommander: the small commands carried out in the dispatch itself, the
// transport commands handed to the player, and the track height shortcuts.
#include "EditorController.h"
#include "RUV/Player.h"
#include "LD/LodestepManager.h"
#include "Notifier.h"
#include "QV/ExecuteAction.h"
#include "QV/SequenceTrackActions.h"
#include "RUV/TimecodeEntryManager.h"
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrack.h"
#include "TK/ITrack.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ModelAccess.h"
#include "TK/Sequence.h"
#include "TK/SetClipAttributesAction.h"
#include "QV/SequenceSync.h"
#include "TK/SetClipLinkAction.h"
#include "TimelineView.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// Gives null for an item that is not a clip object, so callers test the result before using it.
TK::ClipTrackItem* ClipObject(const InterfaceRef<TK::ITrackItem>& item) {
    return dynamic_cast<TK::ClipTrackItem*>(item.Get());
}

// A missing item group yields an empty list, so callers need no extra check.
TK::TrackItemList SelectedClips(const InterfaceRef<TK::ISequence>& sequence) {
    InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    return group ? group->GetItemsOfType(TK::kTrackItemType_Clip) : TK::TrackItemList{};
}

// Executes the actions as one undo step of the sequence's project.
bool ExecuteAll(const InterfaceRef<TK::ISequence>& sequence, std::vector<InterfaceRef<TK::IAction>> actions,
                const char* id, const char* nameKey) {
    // Nothing to do means no undo step; callers can pass an empty list without testing it.
    if (actions.empty()) return false;
    const Utf16String name = qorcore::utility::Localize(nameKey);
    // All actions go into one compound, so a single undo takes back the change to every clip. Its
    // name is the localized text of nameKey, which also goes to ExecuteAction.
    auto compound = TK::CompoundAction::Create(name);
    for (auto& action : actions) compound->AddAction(std::move(action));
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), id, name);
}

// Moves the target of a media kind to the neighbouring track: above is toward the top row
// (video tracks count up from the divider, audio tracks down from it).
void MoveTarget(const InterfaceRef<TK::ISequence>& sequence, const TK::MediaType& type, bool above) {
    auto group = sequence->GetTrackGroup(type);
    if (!group || group->GetTrackCount() == 0) return;
    // -1 stands for no targeted track. The search stops at the first one, so further targeted
    // tracks of this kind keep their state.
    std::int32_t current = -1;
    for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
        if (group->GetTrack(i)->IsTargeted()) {
            current = i;
            break;
        }
    }
    const bool upIsHigher = type == TK::kMediaType_Video;
    // Up means a higher index for video and a lower one for audio. Above gives +1 for video and -1
    // for audio; below gives the reverse.
    const std::int32_t step = (above == upIsHigher) ? 1 : -1;
    // Without a target the first track gets it, whichever direction was asked for.
    const std::int32_t next = current < 0 ? 0 : current + step;
    // At either end the target stays where it is. This test comes before the old target is
    // switched off, so the kind is not left without one.
    if (next < 0 || next >= group->GetTrackCount() || next == current) return;
    if (current >= 0) QV::SequenceActions::SetTargeted(group->GetTrack(current), false);
    QV::SequenceActions::SetTargeted(group->GetTrack(next), true);
}

}  // namespace

// Every known command leaves handled true, even when a missing sequence, controller or notifier
// means nothing happens. Only the default branch sets it to false, which tells the caller to look
// elsewhere.
bool TrackViewAreaCommander::ObeyInline(ZAF::CommandID id, bool& handled) {
    handled = true;
    SequenceRef sequence = mArea->GetSequence();
    TrackTypeViewArea* rows = mArea->GetVideoTrackTypeViewArea();
    switch (id) {
        case FourCC("ATrk"):
            if (mNotifier) mNotifier->DisplayAddTracksDialog();
            return true;
        case FourCC("DTrk"):
            if (mNotifier) mNotifier->DisplayDeleteTracksDialog();
            return true;
        // Both commands count as handled and change nothing here.
        case FourCC("SHmt"): case FourCC("SynC"):
            return true;
        case FourCC("SHat"):
            rows->ToggleShowAudioTracks();
            return true;
        case FourCC("SHvt"):
            rows->ToggleShowVideoTracks();
            return true;
        case FourCC("RnVT"): case FourCC("RnAT"):
            rows->RenameContextMenuTrack();
            return true;
        case 5142: case 5143: case 5144: {
            // Three fixed heights, scaled to the display and cut to whole pixels: 65 at a scale of
            // 1.5 is 97.5 and becomes 97.
            const int design = id == 5142 ? 50 : id == 5143 ? 65 : 85;
            rows->SetTrackSize(static_cast<std::int32_t>(design * ZAF::GetViewScaleFactor()));
            return true;
        }
        case FourCC("TVta"): case FourCC("TVtb"): case FourCC("TAta"): case FourCC("TAtb"):
            if (sequence) {
                // The four IDs split into media kind and direction: the two tested here are video,
                // and the ones ending in ta move the target up.
                const bool video = id == FourCC("TVta") || id == FourCC("TVtb");
                MoveTarget(sequence, video ? TK::kMediaType_Video : TK::kMediaType_Audio,
                           id == FourCC("TVta") || id == FourCC("TAta"));
            }
            return true;
        case FourCC("sall"):
            if (sequence) {
                SelectionRef selection = sequence->GetSelection();
                // Adds the clips of all video and audio tracks to the selection without clearing
                // it first. A missing group or a track that is no clip track is passed over, and
                // one notification follows at the end.
                for (const auto& group : {sequence->GetVideoTrackGroup(), sequence->GetAudioTrackGroup()}) {
                    for (std::int32_t i = 0; group && i < group->GetTrackCount(); ++i) {
                        InterfaceRef<TK::IClipTrack> track(group->GetTrack(i));
                        if (!track) continue;
                        for (const auto& clip : track->GetClips()) selection->AddItem(clip);
                    }
                }
                if (mController) mController->GetSelectionEditor().NotifySelectionChanged();
            }
            return true;
        case FourCC("DslA"):
            if (mController) {
                mController->GetSelectionEditor().ClearAllSelections();
                mController->GetSelectionEditor().NotifySelectionChanged();
            }
            return true;
        case FourCC("RzrE"):
            // The cut is made at the playhead, not at the pointer.
            if (mController) mController->GetRazorEditor().RazorAtTime(GetPlayheadTime());
            return true;
        case FourCC("Enab"):
            if (sequence && HasTimedSelection()) {
                // Every selected clip takes the opposite of "all are off".
                const TK::TrackItemList clips = SelectedClips(sequence);
                // An empty list must not count as all off, hence the start value. With one clip on
                // and one off allOff is false, so both end up disabled; only when all are off are
                // they enabled.
                bool allOff = !clips.empty();
                for (const auto& clip : clips) allOff = allOff && InterfaceRef<TK::IClipTrackItem>(clip)->IsDisabled();
                std::vector<InterfaceRef<TK::IAction>> actions;
                for (const auto& item : clips) {
                    TK::ClipTrackItem* clip = ClipObject(item);
                    // A clip already in the wanted state gets no action. In the mixed case above
                    // just the enabled clip is changed, and undo restores exactly that one.
                    if (!clip || clip->GetAttributes().disabled == !allOff) continue;
                    // The attributes are copied and one field is changed, so the action carries
                    // the clip's other attributes on as they were.
                    TK::ClipAttributes attributes = clip->GetAttributes();
                    attributes.disabled = !allOff;
                    actions.push_back(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes));
                }
                ExecuteAll(sequence, std::move(actions), "TL.EnableClips",
                           "$$$/Handlers/TimelineHandler/TLEnableClipsUndoString=Enable Clips");
            }
            return true;
        case FourCC("Link"):
            if (sequence) {
                std::vector<InterfaceRef<TK::IAction>> actions;
                // Linking has precedence; unlinking is considered only when linking is not
                // possible. If neither applies, the action list stays empty and ExecuteAll does
                // nothing.
                const bool link = CanLinkAudioAndVideo();
                if (link || CanUnlinkAudioAndVideo()) {
                    ItemRef first;
                    SelectionRef linked;
                    TK::TrackItemList clips;
                    if (link) {
                        clips = SelectedClips(sequence);
                    } else if (IsSingleClipSelection(first, linked)) {
                        // Unlinking works on the whole linked set found from the single selected
                        // clip, not just on that clip, so no partner keeps the old link ID.
                        clips = InterfaceRef<TK::ITrackItemGroup>(linked)->GetItems();
                    }
                    auto* model = dynamic_cast<TK::Sequence*>(sequence.Get());
                    // An ID of 0 means no link, so unlinking writes 0 to each clip.
                    const std::uint64_t newID = link && model ? model->NewLinkOrGroupID() : 0;
                    std::vector<const TK::ClipTrackItem*> linkedClips;
                    for (const auto& item : clips)
                        if (TK::ClipTrackItem* clip = ClipObject(item)) linkedClips.push_back(clip);
                    // A new link starts in sync; unlinking keeps the references.
                    const std::vector<TickTime> references =
                        link && !linkedClips.empty() ? QV::SequenceActions::SyncReferencesForLink(linkedClips) : std::vector<TickTime>{};
                    // The references are matched to the clips by index, so both lists must keep
                    // the same order and length. Items that are no clip objects were dropped
                    // before the references were worked out.
                    for (std::size_t i = 0; i < linkedClips.size(); ++i) {
                        auto* clip = const_cast<TK::ClipTrackItem*>(linkedClips[i]);
                        // The group ID is written back as it was, because the action sets link and
                        // group together.
                        actions.push_back(TK::SetClipLinkAction::Create(
                            InterfaceRef<TK::ClipTrackItem>(clip), newID, clip->GetGroupID(),
                            link ? std::optional<TickTime>(references[i]) : std::nullopt));
                    }
                }
                ExecuteAll(sequence, std::move(actions), link ? "TL.Link" : "TL.Unlink",
                           link ? "$$$/Handlers/TimelineHandler/TLLinkAudioVideoMenuString=Link Audio and Video"
                                : "$$$/Handlers/TimelineHandler/TLUnlinkAudioVideoMenuString=Unlink Audio and Video");
            }
            return true;
        case FourCC("Grup"): case FourCC("UGrp"):
            if (sequence) {
                const bool group = id == FourCC("Grup");
                bool applies = false;
                auto* model = dynamic_cast<TK::Sequence*>(sequence.Get());
                // As with links, 0 stands for no group, so ungrouping writes 0.
                const std::uint64_t newID = group && model ? model->NewLinkOrGroupID() : 0;
                std::vector<InterfaceRef<TK::IAction>> actions;
                const TK::TrackItemList clips = SelectedClips(sequence);
                for (const auto& item : clips) {
                    TK::ClipTrackItem* clip = ClipObject(item);
                    if (!clip) continue;
                    // Grouping needs at least two selected clips; ungrouping needs at least one
                    // clip that is in a group. If neither holds, the collected actions are dropped
                    // and no undo step appears.
                    if (group ? (clips.size() >= 2) : clip->GetGroupID() != 0) applies = true;
                    // The mirror of linking: here the link ID is passed on unchanged and only the
                    // group changes. On ungrouping, clips without a group get an action as well.
                    actions.push_back(TK::SetClipLinkAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), clip->GetLinkID(), newID));
                }
                if (applies) {
                    ExecuteAll(sequence, std::move(actions), group ? "TL.Group" : "TL.Ungroup",
                               group ? "$$$/Handlers/TimelineHandler/TLGroupUndoString=Group"
                                     : "$$$/Handlers/TimelineHandler/TLUngroupUndoString=Ungroup");
                }
            }
            return true;
        case FourCC("Cncl"):
            // A drag in progress is aborted first; then a timecode entry, if one is open, loses
            // its input before its instance is deleted.
            if (mController && mController->IsDragging()) mController->AbortDrag();
            if (RUV::TimecodeEntryManager* entry = RUV::TimecodeEntryManager::Instance(0)) {
                entry->ClearInput();
                RUV::TimecodeEntryManager::DeleteInstance(0);
            }
            RUV::TimecodeEntryManager::DeleteInstance(0);
            return true;
        default:
            handled = false;
            return false;
    }
}

bool TrackViewAreaCommander::ChangeTracksHeight(const ZAF::Command& command) {
    if (!mArea->GetSequence()) return true;
    const ZAF::CommandID id = command.GetID();
    // The IDs form two pairs: 5163 and 5164 are +5 and -5 for video, 5165 is +5 for audio, and any
    // other ID is -5 for audio.
    const std::int32_t delta = (id == 5163 || id == 5165) ? 5 : -5;
    // The video stack holds the rows of both kinds; each pair of shortcuts changes its own kind.
    const TK::MediaType kind = (id == 5163 || id == 5164) ? TK::kMediaType_Video : TK::kMediaType_Audio;
    mArea->GetVideoTrackTypeViewArea()->ChangeExpandedTracksHeight(delta, kind);
    return true;
}

// Hands a transport command to the player with a step it may need, then selects the clip under the
// playhead if the player had been running.
bool TrackViewAreaCommander::PlayerCommand(const ZAF::Command& command) {
    auto player = mArea->GetPlayer();
    if (!player) return true;
    SequenceRef sequence = mArea->GetSequence();
    const ZAF::CommandID id = command.GetID();
    qormediatypes::FrameRate rate;
    // The step follows the audio frame rate when the area is aligned to audio frames, else the
    // video rate. Without a sequence the rate stays unset and the position is taken as it is.
    if (sequence) rate = mArea->GetAudioFrameAlignment() != 0 ? sequence->GetAudioFrameRate() : sequence->GetVideoFrameRate();
    const TickTime position = player->GetCurrentPosition();
    const TickTime aligned = rate.IsValid() ? rate.AlignToFrame(position) : position;
    TickTime step = qormediatypes::kTime_Zero;
    // Off a frame boundary the step only goes as far as the boundary. With frames of 40 ticks, a
    // position of 100 and aligned 80, left is -20 and right is 80 + 40 - 100 = 20; exactly on 80
    // they are -40 and 40.
    if (id == FourCC("ShuL")) step = aligned != position ? aligned - position : -rate.FrameDuration();
    else if (id == FourCC("ShuR")) step = aligned != position ? aligned + rate.FrameDuration() - position : rate.FrameDuration();
    // Read before the command is handed on, since the command can change the state. With the
    // player already stopped, the selection stays as it is.
    const bool wasStopped = player->IsStopped();
    player->HandlePlayCommand(id, step);
    if (wasStopped || !sequence) return true;
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    // Without a manager the step is 0, which lies outside all the ranges below, so the selection
    // goes ahead.
    const std::uint32_t s = manager ? manager->GetWorkflowStepID() : 0;
    const bool quiet = (manager && manager->IsActive() && s >= 1451 && s <= 1462) || (s >= 1952 && s <= 1966) ||
                       (s >= 2102 && s <= 2110) || (s >= 1052 && s <= 1058) || (s >= 1552 && s <= 1556);
    // In these workflow steps the user's selection is not replaced.
    if (quiet) return true;
    // Stopping selects the video clip under the playhead, on the topmost video track that has one.
    auto group = sequence->GetVideoTrackGroup();
    // Read again, because the command may have moved the playhead since position was taken.
    const TickTime at = player->GetCurrentPosition();
    // Runs from the highest index down; a missing group starts at -1 and skips the loop.
    for (std::int32_t i = group ? group->GetTrackCount() - 1 : -1; i >= 0; --i) {
        InterfaceRef<TK::IClipTrack> track(group->GetTrack(i));
        ItemRef item = track ? track->GetItemAt(at) : ItemRef();
        // An empty place or an item of another type does not end the search; the next lower track
        // is tried. The old selection is cleared only once a clip is found, so it survives a
        // search without result.
        if (item && item->GetType() == TK::kTrackItemType_Clip) {
            SelectionRef selection = sequence->GetSelection();
            selection->Clear();
            selection->AddItem(item);
            if (mController) mController->GetSelectionEditor().NotifySelectionChanged();
            break;
        }
    }
    return true;
}

}  // namespace Vantrel
