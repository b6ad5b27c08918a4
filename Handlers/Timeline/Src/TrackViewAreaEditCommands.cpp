// TrackViewAreaCommander: cut, copy, paste, paste insert, clear, ripple delete and delete
// audio or video.
#include <optional>
#include "EditorController.h"
#include "ParewayEditor.h"
#include "QV/ParewayManager.h"
#include "RUV/Player.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "QV/ActiveProject.h"
#include "QV/Sequence.h"
#include "QV/SequenceNavigation.h"
#include "QV/SequencePointActions.h"
#include "TK/ITrackItemGroup.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "ZAF/Application.h"
#include "ZAF/Cursor.h"
#include "ZAF/PlayerControl.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/messaging/Messaging.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// True only while the manager exists, is active and stands at exactly this step, so the commands
// below can ask without testing for a missing manager first.
bool WorkflowAtStep(std::uint32_t step) {
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    return manager && manager->IsActive() && manager->GetWorkflowStepID() == step;
}

// Hands the step-done message to the UI thread as a post. EditPaste broadcasts the same message
// itself, and does so before it pastes; the commands that call this function do it after their
// edit.
void PostStepDone() {
    qorcore::messaging::PostMessageToUIThread(qorcore::messaging::StationName(LD::kStation_Manager), LD::LDStepDoneMessage());
}

// Shows the wait cursor while a ripple delete runs and the arrow again however it ends.
class WaitCursor {
public:
    WaitCursor() { ZAF::Cursor::Set(ZAF::Cursor::kWait); }
    ~WaitCursor() { ZAF::Cursor::Set(ZAF::Cursor::kArrow); }
    // A copy would bring the arrow back from its own destructor while the first object still
    // lives, so copying is ruled out.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// Every path returns true, whether or not something was copied, so the result does not tell the
// caller that the clipboard changed.
bool TrackViewAreaCommander::EditCopy(const ZAF::Command&) {
    if (mArea->IsObjectTrackingMode()) return true;
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    // Selected keyframes are the keyframe clipboard's: no clip is copied with them.
    if (mController && mController->HasSelectedKeyframes()) {
        CopyOrCutKeyframes(false);
        return true;
    }
    QV::Sequence model(sequence);
    const std::int32_t copied = model.CanCopyTransitionItem() ? model.CopyTransitionItem() : model.CopyItems();
    // A negative result leaves the range of the previous copy or cut in place. Zero or more
    // refreshes it, because EditPaste and EditPasteInsert work out the new playhead position from
    // it.
    if (copied >= 0) mArea->UpdateDeletedRange();
    return true;
}

// Tries keyframes, then a transition, then clips, and cuts only the first kind that applies. The
// range for a later paste is recorded for clips alone.
bool TrackViewAreaCommander::EditCut(const ZAF::Command&) {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    if (mController && mController->HasSelectedKeyframes()) {
        CopyOrCutKeyframes(true);
        return true;
    }
    QV::Sequence model(sequence);
    const bool videoFrames = FrameAlignmentFlag();
    if (model.CanCutTransitionItem()) {
        model.CutTransitionItem(videoFrames);
    } else {
        // Only application type 4 can cut with ripple, and only when the model accepts it.
        // Otherwise ripple is false and the test below asks again for a plain cut, so a refused
        // ripple does not stop the command.
        const bool ripple = ZUN::GetApplicationType() == 4 && model.CanCutItems(true, videoFrames);
        // What a cut takes away is what a later paste puts back: its range is recorded as a
        // copy's is, so the paste moves the playhead past it.
        if (model.CanCutItems(ripple, videoFrames)) {
            mArea->UpdateDeletedRange();
            model.CutItems(QV::GetProject(), ripple, videoFrames);
        }
    }
    // Reached even when neither the transition nor the clips could be cut, so the selection editor
    // is notified in that case too.
    if (mController) mController->GetSelectionEditor().NotifySelectionChanged();
    return true;
}

// Tries keyframes, then a transition, then clips at the playhead, and stops at the first that
// applies. Only the clip path moves the playhead afterwards.
bool TrackViewAreaCommander::EditPaste(const ZAF::Command&) {
    if (mArea->IsObjectTrackingMode()) return true;
    if (WorkflowAtStep(1860)) {
        qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(LD::kStation_Manager), LD::LDStepDoneMessage());
    }
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    // The time is read once and used for all three attempts and for the final move, so the target
    // does not depend on what the paste does to the playhead.
    const TickTime cti = GetPlayheadTime();
    // Keyframes first: on the band they fit at the playhead, nothing else is pasted.
    if (PasteKeyframes(cti)) return true;
    QV::Sequence model(sequence);
    TK::MediaType kind;
    // A clipboard transition goes on every track of its kind where a transition fits.
    if (model.CanPasteTransitionItem(kind) && CanApplyDefaultTransitionAtPlayhead(kind)) {
        PasteTransitionItem(cti);
        return true;
    }
    const bool videoFrames = FrameAlignmentFlag();
    auto project = QV::GetProject();
    bool landsOnTracks = false;
    // This call also fills landsOnTracks, which PasteItems needs, so the two calls must stay in
    // this order and get the same time and frame flag.
    if (!model.CanPasteItems(cti, false, videoFrames, landsOnTracks, project)) return true;
    if (model.PasteItems(cti, false, landsOnTracks, videoFrames, project) < 0) return true;
    TickTime start = qormediatypes::kTime_Zero, end = qormediatypes::kTime_Zero;
    if (!mArea->GetDeletedRange(start, end)) start = end = qormediatypes::kTime_Zero;
    // The playhead moves on by the length of the recorded range: with a range from 2 s to 5 s and
    // a paste at 10 s it goes to 13 s. Without a recorded range both ends are zero and it is set
    // to the paste time.
    QV::SequenceActions::SetSequencePlayerPosition(sequence, cti + (end - start));
    return true;
}

// Differs from EditPaste in passing true as the second argument of PasteItems and in trying
// neither keyframes nor a transition. A negative result ends the command before the playhead is
// touched.
bool TrackViewAreaCommander::EditPasteInsert(const ZAF::Command&) {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    QV::Sequence model(sequence);
    if (model.PasteItems(GetPlayheadTime(), true, false, FrameAlignmentFlag(), QV::GetProject()) < 0) return true;
    TickTime start = qormediatypes::kTime_Zero, end = qormediatypes::kTime_Zero;
    if (!mArea->GetDeletedRange(start, end)) start = end = qormediatypes::kTime_Zero;
    QV::SequenceActions::SetSequencePlayerPosition(sequence, GetPlayheadTime() + (end - start));
    return true;
}

// Selected keyframes take precedence and leave the clips alone. The workflow step is reported
// after either branch, but not when there is no sequence.
bool TrackViewAreaCommander::EditClear(const ZAF::Command&) {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    if (mController && mController->HasSelectedKeyframes()) {
        mController->DeleteSelectedKeyframes();
    } else {
        const bool videoFrames = FrameAlignmentFlag();
        mArea->PrepareItemRemoval();
        // Without a timed selection the only thing left to remove is a selected gap, and a gap can
        // only go by closing it, so this one case ripples although the command otherwise leaves
        // gaps.
        if (!HasTimedSelection()) {
            if (ItemRef gap = GetSelectedEmptyItem()) QV::SequenceActions::RippleDeleteEmptyItem(sequence, gap);
        } else {
            QV::Sequence(sequence).ClearItems(QV::GetProject(), false, videoFrames);
        }
        if (mController) mController->GetSelectionEditor().NotifySelectionChanged();
    }
    if (WorkflowAtStep(1355)) PostStepDone();
    return true;
}

// Works down a list of targets: keyframes, selected sections, a selected gap, then clips. The
// first three return early and so never report the workflow step.
bool TrackViewAreaCommander::EditRippleDelete(const ZAF::Command&) {
    if (ZAF::WULApplication::Instance().GetApplicationMode() == 6) return true;
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence) return true;
    if (mController && mController->HasSelectedKeyframes()) {
        mController->DeleteSelectedKeyframes();
        return true;
    }
    // Playback is stopped only once keyframes are ruled out, and before any section, gap or clip
    // is removed.
    ZAF::PlayerControl::StopAllPlayers();
    // In best-scenes mode the selected sections go first.
    if (QV::Pareway::GetParewayManagerInstance()->IsParewayModeOn() &&
        ParewayEditor::GetInstance()->TrimSelectedSections(sequence->GetSelection()))
        return true;
    const bool videoFrames = FrameAlignmentFlag();
    QV::Sequence model(sequence);
    if (!HasTimedSelection()) {
        if (ItemRef gap = GetSelectedEmptyItem()) {
            QV::SequenceActions::RippleDeleteEmptyItem(sequence, gap);
            if (mController) mController->GetSelectionEditor().NotifySelectionChanged();
        }
        return true;
    }
    bool ripple = true;
    // Ripple starts out allowed; only application type 4 asks the model and refuses it for a
    // selection made of transitions alone.
    if (ZUN::GetApplicationType() == 4) ripple = model.CanClearItems(true, videoFrames) && !IsTransitionOnlySelection();
    mArea->PrepareItemRemoval();
    // The gap closes only behind clips of the first track of their kind; elsewhere the
    // selection is cleared and the gap stays.
    bool onFirstTrack = false;
    InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        if (item->GetTrackIndex() == 0) onFirstTrack = true;
    }
    // One clip at track index 0, audio or video, is enough for the whole selection. Clips on
    // tracks 1 and 2 only are cleared without ripple; add one on track 0 and all of them are
    // cleared with it.
    ripple = ripple && onFirstTrack;
    {
        // The optional keeps the wait cursor out of a plain clear. The inner block ends its life
        // right after ClearItems, before the selection change is announced.
        std::optional<WaitCursor> wait;
        if (ripple) {
            wait.emplace();
            // The animation needs the selected items still in place, so it runs before ClearItems.
            mArea->AnimateRippleDelete(sequence->GetSelection());
        }
        model.ClearItems(QV::GetProject(), ripple, videoFrames);
    }
    if (mController) mController->GetSelectionEditor().NotifySelectionChanged();
    if (WorkflowAtStep(1355)) PostStepDone();
    return true;
}

// Deletes one media kind by narrowing the selection for a moment: clips of the other kind are
// taken out, the rest is cleared, and the kept ones are selected again. Command 5188 means audio,
// any other ID video.
bool TrackViewAreaCommander::DeleteAudioOrVideo(const ZAF::Command& command) {
    SequenceRef sequence = mArea->GetSequence();
    const TK::MediaType kind = command.GetID() == 5188 ? TK::kMediaType_Audio : TK::kMediaType_Video;
    if (sequence && HasTimedSelection() && !IsTransitionOnlySelection()) {
        const bool videoFrames = FrameAlignmentFlag();
        SelectionRef selection = sequence->GetSelection();
        InterfaceRef<TK::ITrackItemGroup> group(selection);
        if (!group) throw qorcore::classref::NullInterfaceException();
        // Remembers what was taken out of the selection; without it the clips that survive would
        // end up unselected.
        TK::TrackItemList kept;
        for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
            if (item->GetMediaType() == kind) continue;
            selection->RemoveItem(item);
            kept.push_back(item);
        }
        QV::Sequence model(sequence);
        model.ClearItems(QV::GetProject(), model.CanClearItems(true, videoFrames) && videoFrames, videoFrames);
        for (const auto& item : kept) {
            selection->AddItem(item);
            // The clip left and rejoined the selection without any notification in between, so its
            // row is redrawn here.
            mArea->RedrawTrackItem(item->GetMediaType(), item->GetTrackIndex(), item);
        }
        if (mController) mController->GetSelectionEditor().NotifySelectionChanged();
    }
    if (WorkflowAtStep(1355) || WorkflowAtStep(1853) || WorkflowAtStep(2152)) PostStepDone();
    return true;
}

}  // namespace Vantrel
