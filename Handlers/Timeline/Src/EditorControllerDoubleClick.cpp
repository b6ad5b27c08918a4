// The double click of the editor controllers: what the item under the pointer opens.
#include <filesystem>
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "ParewayEditor.h"
#include "QV/ParewayManager.h"
#include "QV/ActiveProject.h"
#include "QV/ClipKinds.h"
#include "QV/OpenTrackItemSelection.h"
#include "QV/RichTitleEditManager.h"
#include "QV/ScoreAssets.h"
#include "QV/SequenceTrackActions.h"
#include "RUV/ContextualControlLauncher.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/ITimeRemapping.h"
#include "TK/ITrackItemGroup.h"
#include "TimelineHandler.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/ActiveView.h"
#include "ZAF/Application.h"
#include "ZAF/Command.h"
#include "ZAF/Commander.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

namespace {

// Handed to the title manager's AddDataUsageRT just before a title is opened with WnRT.
constexpr const char* kTitleUsage = "Edit Motion Title Double Click";

// Goes from the track item over its child clip to the master clip. An empty reference at either
// link gives an empty result, so callers may pass an empty clip and test just the answer.
InterfaceRef<TK::IMasterClip> MasterOf(const InterfaceRef<TK::IClipTrackItem>& clip) {
    const InterfaceRef<TK::IChildClip> child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>{};
    return child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>{};
}

// The speed keyframes of a clip; -1 when it has no time remapping.
int SpeedKeyframeCount(const InterfaceRef<TK::IClipTrackItem>& clip) {
    const InterfaceRef<TK::IChildClip> child = clip ? clip->GetChildClip() : InterfaceRef<TK::IChildClip>{};
    // This converts the clip to its time remapping interface; the reference stays empty when there
    // is no child clip or the clip has no such interface.
    const InterfaceRef<TK::ITimeRemapping> remapping(child ? child->GetClip() : InterfaceRef<TK::IClip>{});
    // The -1 keeps "no time remapping" apart from "remapping with no keyframes" (0): the movie
    // branch below tests for >= 0 and acts on 0 but not on -1.
    if (!remapping) return -1;
    return static_cast<int>(remapping->GetSpeedKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max).size());
}

// A master clip without a media file has nothing that an editor could open.
bool ForbidsOpening(const InterfaceRef<TK::IMasterClip>& master) { return master && master->GetMediaPath().empty(); }

// The guided steps open only items whose media is there to open.
bool IsOpenable(const InterfaceRef<TK::ITrackItem>& item) {
    // Stricter than ForbidsOpening: an item with no master clip fails here, while ForbidsOpening
    // lets it pass and blocks just a master with an empty media path.
    if (!item || item->GetType() == TK::kTrackItemType_Empty) return false;
    const InterfaceRef<TK::IMasterClip> master = MasterOf(InterfaceRef<TK::IClipTrackItem>(item));
    return master && !master->GetMediaPath().empty();
}

// The two states of a title or score item that keep its editor closed: the item is switched off,
// and it belongs to a group.
bool FirstState(const InterfaceRef<TK::IClipTrackItem>& clip) { return clip && clip->IsDisabled(); }
bool SecondState(const InterfaceRef<TK::IClipTrackItem>& clip) { return clip && clip->IsGrouped(); }

// The array size of 5 is four characters plus the closing zero, so a literal of another length
// does not compile.
void Post(const char (&code)[5]) { ZAF::PostCommand(ZAF::FourCC(code), false); }

}  // namespace

bool EditorController::LeftButtonDoubleClick(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    return RunDoubleClick(p, mods, view, false);
}

// Works in three stages: a guided step may end or restrict the double click, RunDoubleClickAction
// may open something specific to the item, and at last the selection is opened unless openAllowed
// was cleared. False means that no sequence is bound; true is returned even when nothing was
// opened.
bool EditorController::RunDoubleClick(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, bool audioView) {
    const SequenceRef sequence = (*mOwner->GetVideoTrackTypeViewArea()).GetSequence();
    if (!sequence) return false;
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    const bool guided = workflow != nullptr && workflow->IsActive();
    const std::uint32_t step = guided ? workflow->GetWorkflowStepID() : 0;
    bool openAllowed = true;
    if (guided) {
        ItemRef item;
        std::int32_t kind = 0;
        // The steps fall into three classes. The first group blocks the opening of the selection
        // but still lets the item's own action run, so at step 1003 a double clicked transition
        // still gets its control. The long group needs an openable item under the pointer. With
        // the remaining steps the double click ends here.
        switch (step) {
            case 1003: case 1159: case 1404:
                openAllowed = false;
                break;
            case 1756: case 1805:
                // From the audio view these two steps swallow the double click; from other views
                // they follow the rule of the group below.
                if (audioView) return true;
                [[fallthrough]];
            case 1254: case 1255: case 1256: case 1257: case 1258: case 1509: case 1510: case 2159: case 2160:
                openAllowed = HitTestTrackItem(p, mods, view, item, kind) && IsOpenable(item);
                break;
            default:
                return true;
        }
    }

    // With these tools the item's own action is skipped. The tool does not influence the opening
    // of the selection at the end.
    const std::uint32_t tool = GetToolVariant(mods);
    const bool passive = tool == kToolRazor || tool == kToolRazorAllTracks || tool == kToolZoomIn || tool == kToolZoomOut ||
                         tool == kToolHand;
    if (!passive && view != nullptr) {
        // Must stay ahead of the action: from here on GetPressContentView answers null, so nothing
        // that the action opens sees the row of the earlier press.
        mPressContentView = nullptr;
        TrackView* row = view->GetTrackView();
        const TrackRef track = row != nullptr ? row->GetTrack() : TrackRef{};
        // A row without a track counts as unlocked here. RunDoubleClickAction relies on this test
        // for the row, because it uses view->GetTrackView() without a null check.
        if (row != nullptr && !row->UsesKeyframeDisplay() && !(track && track->IsLocked()) && HasTimedSelection())
            RunDoubleClickAction(p, mods, view, audioView, step, openAllowed);
    }

    if (!openAllowed) return true;
    // The item is looked up afresh, because the action has run since the first test; the guided
    // opening needs it to be present and to have media at this point.
    if (guided) {
        ItemRef item;
        std::int32_t kind = 0;
        if (!HitTestTrackItem(p, mods, view, item, kind) || !IsOpenable(item)) return true;
    }
    // Opens the sequence's whole selection, not just the item under the pointer; the state of Ctrl
    // is passed along as a flag.
    QV::OpenTrackItemSelection(GetCurrentProject(), sequence, sequence->GetSelection(), (mods & ZAF::kModifierControl) != 0,
                               InterfaceRef<qorcore::classref::Unknown>{});
    return true;
}

// The branches are tried in order and the first match decides. openAllowed is never raised here,
// just cleared; a branch that leaves it alone lets the caller go on to open the selection.
void EditorController::RunDoubleClickAction(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, bool audioView,
                                            std::uint32_t step, bool& openAllowed) {
    ItemRef item;
    std::int32_t kind = 0;
    const bool hit = HitTestTrackItem(p, mods, view, item, kind) && item;
    // In best-scenes mode a double click on a section hands the selection to the manager, and
    // nothing else of the double click runs.
    if (QV::Pareway::ParewayManager* manager = QV::Pareway::GetParewayManagerInstance();
        manager != nullptr && manager->IsParewayModeOn()) {
        TrackView* row = view ? view->GetTrackView() : nullptr;
        const SequenceRef sequence = (*mOwner->GetVideoTrackTypeViewArea()).GetSequence();
        if (hit && kind == TK::kTrackItemType_Clip && row != nullptr && sequence &&
            ParewayEditor::GetInstance()->IsPointInSection(p, row->GetTrackTypeViewArea(), item)) {
            manager->ParewayOnSelection(sequence->GetSelection(), true);
            openAllowed = false;
        }
        // Leaves in best-scenes mode even when no section was hit; openAllowed is then unchanged,
        // and the caller may still open the selection.
        return;
    }
    if (!hit) return;
    ZAF::Commander* target = ZAF::Commander::GetTarget();
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    const bool guided = workflow != nullptr && workflow->IsActive();

    if (kind == TK::kTrackItemType_Transition) {
        // The contextual control is placed in screen coordinates, while p belongs to the row's
        // content view.
        const ZAF::Point screen = view->ClientToScreen(p);
        ZAF::WULApplication::Instance().PrepareForContextualControl();
        RUV::ContextualControlLauncher::LaunchTransitionsContextualControl(target, screen,
                                                                           InterfaceRef<TK::ITransitionTrackItem>(item));
        if (guided) {
            if (ZAF::SubView* controls = RUV::ContextualControlLauncher::GetContextualControlsView(1))
                ZAF::ActiveView::AddActiveView(controls);
        }
        openAllowed = false;
        return;
    }
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    if (!clip) return;
    const InterfaceRef<TK::IMasterClip> master = MasterOf(clip);

    if (QV::SoundScoreUtils::IsScoreTrackItem(item)) {
        const ZAF::Point screen = view->ClientToScreen(p);
        if (QV::SoundScoreUtils::GetMasterClipForScore(master)) {
            if (!FirstState(clip)) {
                ZAF::WULApplication::Instance().PrepareForContextualControl();
                RUV::ContextualControlLauncher::LaunchScoreContextualControl(target, screen, item, false);
            }
        } else {
            // Without a master clip the path is empty, and so is the reported file name.
            const std::string path = master ? master->GetMediaPath() : std::string();
            QV::SoundScoreUtils::ReportOnlineAssetsMissingForScore(std::filesystem::path(path).filename().string());
        }
        return;
    }
    if (QV::AutoEdit::IsAutoEditMovieTrackItem(item)) {
        if (audioView) {
            Post("MoTr");
            openAllowed = false;
            return;
        }
        // With 3 or more speed keyframes TiRe is posted, with 0 to 2 MoTr. Without time remapping
        // (-1) nothing is posted and the opening is left to the caller.
        const int keyframes = SpeedKeyframeCount(clip);
        if (keyframes >= 0) {
            if (keyframes > 2) Post("TiRe");
            else Post("MoTr");
            openAllowed = false;
        }
        return;
    }
    if (audioView && QV::ZY::IsZYTrackItem(item)) {
        openAllowed = false;
        return;
    }
    if (QV::RichTitles::IsRichTitlesTrackItem(item)) {
        // Cleared before the states are examined, so a title whose editor stays closed is not
        // opened by the caller either.
        openAllowed = false;
        bool open = false;
        if (audioView) {
            open = !FirstState(clip) && !SecondState(clip);
        } else {
            SelectionRef selection;
            GetCurrentSelection(selection);
            const InterfaceRef<TK::ITrackItemGroup> group(selection);
            // A selection that is no group counts as several items, which keeps a grouped title
            // closed.
            const bool several = !group || group->GetItemCount() >= 2;
            // An ungrouped title opens unless it is disabled. For a grouped one the count alone
            // decides: with two items selected it stays closed, with one it opens.
            open = !((FirstState(clip) && !SecondState(clip)) || (SecondState(clip) && several));
        }
        if (!open) return;
        QV::RichTitles::RichTitleEditManager& titles = QV::RichTitles::RichTitleEditManager::Instance();
        titles.AddDataUsageRT(kTitleUsage);
        // HsRT has to be posted ahead of WnRT, and just when a title is already being edited in
        // one of these two guided steps.
        if (!audioView && guided && (step == 1756 || step == 1805) && titles.IsEditingInProgres() && QV::GetActiveSequence())
            Post("HsRT");
        Post("WnRT");
        return;
    }
    const TrackRef track = view->GetTrackView()->GetTrack();
    // The remix test comes first, so a remixed clip on the background track gets its remix control
    // even if it has more than two speed keyframes.
    if (QV::SequenceActions::IsBackgroundTrack(track) && JIV::Remix::IsRemixItem(master)) {
        OpenRemixControl(p, view, item);
        openAllowed = false;
    } else if (SpeedKeyframeCount(clip) > 2) {
        Post("TiRe");
        openAllowed = false;
    }
    // Applies after either branch above and also when neither matched. A clip without a master is
    // not blocked by it.
    if (ForbidsOpening(master)) openAllowed = false;
}

}  // namespace Vantrel
