// TrackViewAreaCommander: the status of the answered ids.
#include "EditorController.h"
#include "RUV/Player.h"
#include "QV/ActiveProject.h"
#include "QV/AutoFix.h"
#include "QV/ClipKinds.h"
#include "QV/SoundScoreUtils.h"
#include "QV/Sequence.h"
#include "QV/SequenceNavigation.h"
#include "QV/SequencePointActions.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/ScaleFactor.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/utility/Localizer.h"
#include "qorcore/utility/Utf16String.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// The selected clips (kind clip) of the bound sequence's selection.
TK::TrackItemList SelectedClips(const InterfaceRef<TK::ISequence>& sequence) {
    // Uses the sequence unchecked, as do the other helpers here; DoFindCommandStatus returns
    // before calling them when there is none.
    InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    return group ? group->GetItemsOfType(TK::kTrackItemType_Clip) : TK::TrackItemList{};
}

// Asks the group as a whole, with no filter on item type. SelectedClipHasMediaType looks at clips
// alone, so a selected transition cannot satisfy that one.
bool SelectionHasMediaType(const InterfaceRef<TK::ISequence>& sequence, const TK::MediaType& type) {
    InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    return group && group->HasMediaType(type);
}

bool SelectedClipHasMediaType(const InterfaceRef<TK::ISequence>& sequence, const TK::MediaType& type) {
    for (const auto& clip : SelectedClips(sequence)) {
        if (clip->GetMediaType() == type) return true;
    }
    return false;
}

// A ref that is no clip, or a clip without a master clip, counts as not still.
bool IsStill(const InterfaceRef<TK::ITrackItem>& item) {
    InterfaceRef<TK::IClipTrackItem> clip(item);
    if (!clip) return false;
    auto master = clip->GetChildClip()->GetMasterClip();
    return master && master->IsStill();
}

bool SelectionHasStills(const InterfaceRef<TK::ISequence>& sequence) {
    for (const auto& clip : SelectedClips(sequence)) {
        if (IsStill(clip)) return true;
    }
    return false;
}

// Grouping needs two clips that are not all in one group; ungrouping a grouped clip.
bool CanGroupSelection(const InterfaceRef<TK::ISequence>& sequence) {
    // Group id 0 stands for a clip in no group. Ids 7, 7 give false, since grouping would change
    // nothing; 7, 7, 9 and 7, 0 both give true.
    const TK::TrackItemList clips = SelectedClips(sequence);
    if (clips.size() < 2) return false;
    std::uint64_t first = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const std::uint64_t id = InterfaceRef<TK::IClipTrackItem>(clips[i])->GetGroupID();
        if (id == 0) return true;
        // Never 0 here, because an id of 0 has already returned, so the later comparisons are
        // between real groups.
        if (i == 0) first = id;
        else if (id != first) return true;
    }
    return false;
}

// One grouped clip is enough, whatever the others are. The 'EMac' status uses the same answer the
// other way round, to refuse.
bool CanUngroupSelection(const InterfaceRef<TK::ISequence>& sequence) {
    for (const auto& clip : SelectedClips(sequence)) {
        if (InterfaceRef<TK::IClipTrackItem>(clip)->IsGrouped()) return true;
    }
    return false;
}

// True only when every selected clip is disabled. An empty selection answers false, so that "all
// of none" does not count as muted.
bool AreItemsMuted(const InterfaceRef<TK::ISequence>& sequence) {
    const TK::TrackItemList clips = SelectedClips(sequence);
    if (clips.empty()) return false;
    for (const auto& clip : clips) {
        if (!InterfaceRef<TK::IClipTrackItem>(clip)->IsDisabled()) return false;
    }
    return true;
}

// The track sizes of the size commands, in pixels at the view scale.
std::int32_t TrackSizeFor(ZAF::CommandID id) {
    // An id other than 5142 and 5143 gets the 85 size, so call this only for the three size
    // commands.
    const double scale = ZAF::GetViewScaleFactor();
    const int design = id == 5142 ? 50 : id == 5143 ? 65 : 85;
    // The cast drops the fraction: at scale 1.5 the sizes are 75, 97 and 127. The track height is
    // compared for equality with this result, so a change in rounding here could lose the check
    // mark.
    return static_cast<std::int32_t>(design * scale);
}

// A localized menu text as the command chain carries it.
std::wstring MenuText(const char* key) {
    // Goes through UTF-8 because the width of wchar_t differs between platforms, so the UTF-16
    // units cannot simply be copied.
    return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(key)));
}

}  // namespace

// The return value says whether the id was answered, not whether the command is enabled. Several
// cases only raise enabled or checked, or write nothing at all, so the values passed in stand when
// their test fails; the caller has to set them beforehand.
bool TrackViewAreaCommander::DoFindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark&,
                                                 std::wstring& text) {
    // Without a sequence no id is answered and no output is written.
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return false;
    QV::Sequence model(sequence);
    const TickTime playhead = GetPlayheadTime();
    const bool videoFrames = FrameAlignmentFlag();
    // This gate comes before every other rule. It answers true with enabled off, so during object
    // tracking, or for an id closed in the workflow, even ids unknown to the switch count as
    // answered.
    if (mArea->IsObjectTrackingMode() || !IsOpenInWorkflow(id)) {
        enabled = false;
        return true;
    }
    // True only with a controller, which is what lets the cut and copy case use mController
    // without testing it again.
    const bool keyframes = mController && mController->HasSelectedKeyframes();
    const bool timed = HasTimedSelection();
    const bool hasVideo = SelectionHasMediaType(sequence, TK::kMediaType_Video);
    const bool hasAudio = SelectionHasMediaType(sequence, TK::kMediaType_Audio);
    auto project = QV::GetProject();
    // These two get the id before the switch does; an id that either of them answers never reaches
    // a case below.
    if (FindClipOptionStatus(id, enabled, checked)) return true;
    if (FindAnalysisStatus(id, enabled)) return true;

    switch (id) {
        case FourCC("Renm"): case 5516:
            enabled = IsSingleClipSelection();
            return true;
        case FourCC("SPrp"): case FourCC("RvlP"): case FourCC("RinO"): {
            ItemRef item;
            SelectionRef group;
            // Transitions are passed over, so a clip selected together with a transition still
            // counts as a single clip.
            enabled = IsSingleClipSelection(item, group, true);
            // The item is filled only when the selection test succeeded, hence the check of
            // enabled before it is examined. A score item is refused for 'RvlP' alone, an
            // automatic movie item for 'RinO' alone.
            if (id == FourCC("RvlP") && enabled) enabled = !QV::SoundScoreUtils::IsScoreTrackItem(item);
            if (id == FourCC("RinO") && enabled) enabled = !QV::AutoEdit::IsAutoEditMovieTrackItem(item);
            return true;
        }
        // These need nothing beyond a sequence and the gate above, whatever is selected.
        case FourCC("ATrk"): case FourCC("DTrk"): case FourCC("DEmT"): case FourCC("sall"):
        case FourCC("RzrE"): case FourCC("SpCl"): case FourCC("APnZ"): case FourCC("MchF"): case FourCC("Cncl"):
        case FourCC("RVNS"): case FourCC("RnVT"): case FourCC("RnAT"): case FourCC("TInP"): case FourCC("TOtP"):
        case FourCC("TVta"): case FourCC("TVtb"): case FourCC("TAta"): case FourCC("TAtb"): case 11305: case 11306:
        case 5148: case 5149: case 5150: case 5151: case 5152: case 5153: case 5154: case 5155:
        case 5156: case 5157: case 5158: case 5159: case 5163: case 5164: case 5165: case 5166:
            enabled = true;
            return true;
        // Answered without writing anything, so the incoming enabled and checked stand.
        case FourCC("SHmt"):
            return true;
        case FourCC("SHat"): case FourCC("SHvt"):
            enabled = true;
            return true;
        case FourCC("cut "): case FourCC("copy"): {
            // Selected keyframes take precedence over selected clips. The command then needs a
            // full target: the item lookup has to succeed and yield a chain, a component and a
            // parameter.
            if (keyframes) {
                ItemRef item;
                ControlPointEditor::ChainPtr chain;
                ControlPointEditor::ComponentPtr component;
                ControlPointEditor::ParamRef param;
                TickTime start, end;
                enabled = mController->GetKeyframeTarget(item, chain, component, param, start, end) && chain && component &&
                          param;
            } else if (id == FourCC("cut ")) {
                // A transition that can be cut is enough by itself; otherwise the clips decide.
                // Copying follows the same order but takes no frame alignment.
                enabled = model.CanCutTransitionItem() || model.CanCutItems(false, videoFrames);
            } else {
                enabled = model.CanCopyTransitionItem() || model.CanCopyItems();
            }
            return true;
        }
        case 57637: {
            TK::MediaType kind;
            bool landsOnTracks = false;
            KeyframePasteTarget target;
            // The paste targets are tried in a fixed order: keyframes, then a transition, then
            // items. Keyframes are considered only while the playhead marker is visible, and a
            // match ends the search.
            if (mArea->IsCTIVisible() && FindKeyframePasteTarget(playhead, target)) {
                enabled = true;
                return true;
            }
            // kind is read only after CanPasteTransitionItem has said yes. The test then asks
            // whether at least one track of that kind takes the default transition at the
            // playhead.
            if (model.CanPasteTransitionItem(kind)) enabled = CanApplyDefaultTransitionAtPlayhead(kind);
            else enabled = model.CanPasteItems(playhead, false, videoFrames, landsOnTracks, project);
            return true;
        }
        case FourCC("PstI"): {
            bool landsOnTracks = false;
            // The same query as for 57637 but with its second argument true. Keyframes and
            // transitions on the clipboard are not looked at separately here.
            enabled = model.CanPasteItems(playhead, true, videoFrames, landsOnTracks, project);
            return true;
        }
        case FourCC("PstA"):
            enabled = model.CanPasteAttributes();
            return true;
        case FourCC("clea"):
            // Passes false as the first argument, where the ripple delete below passes true.
            enabled = keyframes || model.CanClearItems(false, videoFrames);
            return true;
        case FourCC("RplD"): case 5186:
            // With no items selected the answer depends on the selected gap alone.
            if (!timed) {
                enabled = QV::SequenceActions::CanRippleDeleteEmptyItem(sequence, GetSelectedEmptyItem());
            } else if (ZUN::GetApplicationType() != 4) {
                enabled = model.CanClearItems(true, videoFrames);
            } else {
                // In application type 4 one selected clip on the track with index 0 is enough. The
                // loop only raises enabled, so without such a clip the incoming value stands.
                for (const auto& clip : SelectedClips(sequence)) {
                    if (clip->GetTrackIndex() == 0) enabled = true;
                }
            }
            return true;
        case FourCC("DslA"):
            // Three kinds of selection can be dropped: items, keyframes or a gap. The gap is
            // looked up only when the first two are absent.
            enabled = timed || keyframes || GetSelectedEmptyItem();
            return true;
        case FourCC("Lbl0"): case FourCC("Lbl1"): case FourCC("Lbl2"): case FourCC("Lbl3"):
        case FourCC("Lbl4"): case FourCC("Lbl5"): case FourCC("Lbl6"): case FourCC("Lbl7"):
            if (timed) enabled = true;
            // The label number is the distance between the ids: 'Lbl3' less 'Lbl0' gives 3 as long
            // as FourCC keeps the last character in the lowest byte. The mark is set only for a
            // single clip, though any timed selection enables the command.
            if (IsSingleClipSelection() && IsSelectedClipLabel(static_cast<int>(id - FourCC("Lbl0")))) checked = true;
            return true;
        case FourCC("SLbG"): {
            Utf16String label;
            // The label is fetched only to learn whether there is one; its text is dropped.
            enabled = timed && GetSelectedClipLabel(label);
            return true;
        }
        case FourCC("EnMC"):
        case FourCC("MCm1"): case FourCC("MCm2"): case FourCC("MCm3"): case FourCC("MCm4"):
            FindMulticamStatus(id, enabled, checked);
            return true;
        case FourCC("SCMU"): case FourCC("SCMN"): case FourCC("SCMX"): case FourCC("GCMX"): case FourCC("GCMP"):
        case FourCC("GCMN"): case FourCC("CCMA"): case FourCC("CCMC"): case FourCC("CCMN"):
            FindClipMarkerStatus(id, enabled);
            return true;
        case FourCC("SynC"):
            enabled = CanResync();
            return true;
        case 11346:
        case 11348: case 11349:
        case FourCC("MnTr"): case FourCC("USTr"):
            // What these need (labels, multicam sources, clip markers, effects, slide shows,
            // automatic movies, best scenes, sync analysis, default transitions) the model here
            // does not hold, so it answers no.
            enabled = false;
            return true;
        case FourCC("Lift"): case FourCC("Xtrc"):
            // Both points must be set; kTime_Invalid marks one that is not.
            enabled = QV::SequenceActions::GetInPoint(sequence) != qormediatypes::kTime_Invalid &&
                      QV::SequenceActions::GetOutPoint(sequence) != qormediatypes::kTime_Invalid;
            return true;
        case FourCC("Enab"):
            enabled = timed;
            // Checked as long as one selected clip is still enabled: of three clips with two
            // disabled, AreItemsMuted is false and the mark shows.
            checked = !AreItemsMuted(sequence);
            return true;
        case FourCC("Link"):
            // Both answers cannot hold at once, since linking refuses clips that have links. The
            // text is replaced only when one of them applies; otherwise just enabled is cleared.
            if (CanLinkAudioAndVideo()) {
                enabled = true;
                text = MenuText("$$$/Handlers/TimelineHandler/TLLinkAudioVideoMenuString=Link Audio and Video");
            } else if (CanUnlinkAudioAndVideo()) {
                enabled = true;
                text = MenuText("$$$/Handlers/TimelineHandler/TLUnlinkAudioVideoMenuString=Unlink Audio and Video");
            } else {
                enabled = false;
            }
            return true;
        case FourCC("Grup"):
            enabled = CanGroupSelection(sequence);
            return true;
        case FourCC("UGrp"):
            enabled = CanUngroupSelection(sequence);
            return true;
        case FourCC("AuGn"):
            enabled = SelectedClipHasMediaType(sequence, TK::kMediaType_Audio);
            return true;
        case FourCC("DVFX"): case FourCC("DAFX"):
            // Enabled exactly when the targeted track of the kind takes the transition, since
            // that is where the command puts it.
            enabled = CanApplyDefaultTransitionOnTargetedTrack(id == FourCC("DVFX") ? TK::kMediaType_Video : TK::kMediaType_Audio);
            return true;
        case FourCC("DVtc"): case FourCC("DAtc"):
            enabled = CanApplyDefaultTransitionAtPlayhead(id == FourCC("DVtc") ? TK::kMediaType_Video : TK::kMediaType_Audio);
            return true;
        case FourCC("DTFX"): {
            std::int32_t scores = 0;
            // A single clip, or a set of linked clips that counts as one, is refused, since the
            // command works on cuts between selected clips. The scores count is required by the
            // call but not used.
            enabled = timed && !IsSingleClipSelection() && !QV::SoundScoreUtils::IsScorePresentInSelection(sequence->GetSelection(), scores);
            return true;
        }
        case FourCC("FrHd"): case FourCC("Feld"): {
            ItemRef item;
            SelectionRef group;
            // The media test covers every selected clip and not just item, so a linked pair passes
            // when either half is video.
            enabled = IsSingleClipSelection(item, group) && SelectedClipHasMediaType(sequence, TK::kMediaType_Video);
            // Field options are refused for the angles of a multicam group.
            if (id == FourCC("Feld") && IsMulticamClipSelected()) enabled = false;
            return true;
        }
        case FourCC("FrBl"):
            // One still among the selected clips is enough to refuse.
            enabled = IsSingleClipSelection() && SelectedClipHasMediaType(sequence, TK::kMediaType_Video) &&
                      !SelectionHasStills(sequence);
            return true;
        case FourCC("S2FS"):
            // Only raises enabled; a selection without a video clip leaves the incoming value.
            if (SelectedClipHasMediaType(sequence, TK::kMediaType_Video)) enabled = true;
            return true;
        case 5201: case 5202: case 5203: case 5204: case 5205: case 5206: case 5207: case 5208:
            GetInterpolationStatus(id, enabled, checked);
            return true;
        case 5188:
            enabled = timed && SelectedClipHasMediaType(sequence, TK::kMediaType_Audio);
            return true;
        case 5189:
            enabled = timed && SelectedClipHasMediaType(sequence, TK::kMediaType_Video);
            return true;
        case 5210: case 5213: case 5217:
            enabled = hasVideo;
            return true;
        case 5211: case 5214: case 5216:
            enabled = hasAudio;
            return true;
        case 5212: case 5215: case 5218:
            // The two kinds may come from different items: one video item and one audio item are
            // enough.
            enabled = hasVideo && hasAudio;
            return true;
        case 5811: case 5812: case FourCC("RotR"):
            enabled = SelectionHasStills(sequence) || hasVideo;
            return true;
        case 5142: case 5143: case 5144: {
            enabled = true;
            std::int32_t height = 0;
            // At most one of the three sizes is checked, and none if the tracks differ. At scale
            // 1, tracks all 65 high check 5143; a single track at 50 clears the mark from all
            // three.
            if (GetCommonExpandedTrackHeight(height) && height == TrackSizeFor(id)) checked = true;
            return true;
        }
        case 11347:
            enabled = IsSingleClipSelection() || IsTransitionOnlySelection() || (timed && IsEffectsMaskedSelection());
            return true;
        case 5223:
            // The empty test guards front(). For linked clips only the first in the list is
            // examined, so its kind decides.
            enabled = IsSingleClipSelection() && !SelectedClips(sequence).empty() &&
                      SelectedClips(sequence).front()->GetMediaType() != TK::kMediaType_Audio;
            return true;
        case 5522: {
            // Until the analysis of the selected clips is done the command is offered; then only
            // when a clip needs a fix that not every clip has.
            const SelectionRef selection = sequence->GetSelection();
            if (QV::AutoFix::IsAutoAnalysisForAutoFixDone(selection))
                enabled = QV::AutoFix::CheckAutoFixRequired(sequence, selection) &&
                          !QV::AutoFix::CheckIfAutoFixedForAllItems(selection);
            else
                enabled = true;
            return true;
        }
        case FourCC("EMac"): {
            ItemRef item;
            SelectionRef group;
            // Transitions are ignored when counting clips, and a selection with any grouped clip
            // is refused.
            enabled = IsSingleClipSelection(item, group, true) && SelectedClipHasMediaType(sequence, TK::kMediaType_Video) &&
                      !CanUngroupSelection(sequence);
            return true;
        }
        case FourCC("Daae"): case FourCC("Dave"): case FourCC("Daec"):
            enabled = SelectionHasClearableEffects(id);
            return true;
        case FourCC("EMec"): case FourCC("EMrc"):
            // Only raises enabled, so the incoming value stands for a selection without masked
            // effects.
            if (IsEffectsMaskedSelection()) enabled = true;
            return true;
        case FourCC("BART"): case 5524:
            // Set only when they apply; nothing here carries a title or a collage.
            return true;
        // These two share the default: false tells the caller that the id was not answered here.
        case FourCC("AAdk"): case FourCC("ReCl"):
        default:
            return false;
    }
}

}  // namespace Vantrel
