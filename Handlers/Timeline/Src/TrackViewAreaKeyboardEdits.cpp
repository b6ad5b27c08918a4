// TrackViewAreaCommander: nudge, slide and slip by frames, split at the playhead and trim to
// the playhead. Each asks the gateway first (snap and constrain, nothing changed) and commits
// the accepted value, never the requested one.
#include "EditorController.h"
#include "RUV/Player.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "QV/EdgeSnapInfoSet.h"
#include "QV/EditResult.h"
#include "TLSequenceEditor.h"
#include "TK/ITrackItemGroup.h"
#include "TK/TrackItemSelection.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "qorcore/messaging/Messaging.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

// Snap kinds of the keyboard edits: moves snap as a clip drag does, trims as an edge drag.
constexpr std::uint32_t kMoveSnapKind = 0;
constexpr std::uint32_t kTrimSnapKind = 1;

}  // namespace

// Nudge, slide and slip all begin here. The alignment is taken from the selection first because
// the length of the step in time is computed with it. On false the step is only partly filled and
// must not be used; the callers then return true without an edit.
bool TrackViewAreaCommander::BeginFrameStep(ZAF::CommandID id, ZAF::CommandID first, FrameStep& step) const {
    step.sequence = mArea->GetSequence();
    if (!step.sequence || !HasTimedSelection()) return false;
    step.selection = step.sequence->GetSelection();
    step.alignment = StepAlignment(step.selection);
    GetFramesDuration(step.offset, StepFrames(id, first), step.alignment);
    return true;
}

// Only the value written to accepted is committed, and there are at most two queries: one with the
// snap tolerance and, if that cancels or reverses the step, one without. The command returns true
// even when nothing moves.
bool TrackViewAreaCommander::Nudge(const ZAF::Command& command) {
    FrameStep step;
    if (!BeginFrameStep(command.GetID(), 5148, step)) return true;
    TLSequenceEditor editor(step.sequence);
    TickTime accepted = qormediatypes::kTime_Zero;
    // The lambda writes to accepted by reference, so a second call replaces the first answer and
    // the code after it sees only the latest.
    auto query = [&](TickTime tolerance) {
        QV::EdgeSnapInfoSet snapped;
        bool dropped = false;
        std::int32_t code = 0;
        return editor.QueryMoveSnap(step.selection, step.offset, 0, nullptr, false, false, false, step.alignment, tolerance,
                                    mArea->GetSnappingFlags(), false, snapped, nullptr, &accepted, &dropped, &code);
    };
    const TickTime tolerance = mArea->GetSnapTolerance(kMoveSnapKind);
    if (!query(tolerance)) return true;
    // A step is shorter than the snap tolerance: the edge the selection touches before the step
    // would snap it straight back. Snapping may lengthen or shorten a step, never cancel or
    // reverse it; then the step goes unsnapped.
    const bool reversed = (accepted > qormediatypes::kTime_Zero) != (step.offset > qormediatypes::kTime_Zero);
    // For a step of +1 frame, an answer of 0 or -2 leads to the second query with zero tolerance,
    // while +3 is kept as a lengthened step. If the tolerance was zero to begin with, asking again
    // would change nothing, so the query is not repeated.
    if (tolerance > qormediatypes::kTime_Zero && (accepted == qormediatypes::kTime_Zero || reversed) && !query(qormediatypes::kTime_Zero))
        return true;
    if (accepted == qormediatypes::kTime_Zero) return true;
    editor.MoveItems(step.sequence, step.selection, accepted, 0, nullptr, false, false, false, false, false, step.alignment);
    return true;
}

// One snapped query decides the step. If it fails or accepts an offset of zero, the sequence is
// left unchanged and the command still returns true.
bool TrackViewAreaCommander::SlideByKeyboard(const ZAF::Command& command) {
    FrameStep step;
    if (!BeginFrameStep(command.GetID(), 5152, step)) return true;
    TLSequenceEditor editor(step.sequence);
    QV::EdgeSnapInfoSet snapped;
    TickTime accepted = qormediatypes::kTime_Zero;
    if (!editor.QuerySlide(step.selection, step.offset, step.alignment, mArea->GetSnapTolerance(kMoveSnapKind),
                           mArea->GetSnappingFlags(), snapped, nullptr, &accepted))
        return true;
    if (accepted == qormediatypes::kTime_Zero) return true;
    editor.SlideItems(step.selection, accepted, step.alignment);
    return true;
}

// Unlike nudge and slide, the slip query is given no snap tolerance or snapping flags. The
// accepted offset goes straight to the edit.
bool TrackViewAreaCommander::SlipByKeyboard(const ZAF::Command& command) {
    FrameStep step;
    if (!BeginFrameStep(command.GetID(), 5156, step)) return true;
    TLSequenceEditor editor(step.sequence);
    TickTime accepted = qormediatypes::kTime_Zero;
    if (!editor.QuerySlip(step.selection, step.offset, step.alignment, nullptr, &accepted)) return true;
    editor.SlipItems(step.selection, accepted, step.alignment);
    return true;
}

// The split is made at the playhead on the selected clips. It does nothing in object tracking mode
// or while an active guided workflow is in steps 1301 to 1307 or 1851 to 1866, both ends included.
// Without an active workflow the step is 0 and blocks nothing.
bool TrackViewAreaCommander::SplitClip(const ZAF::Command&) {
    if (mArea->IsObjectTrackingMode()) return true;
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    const bool workflow = manager && manager->IsActive();
    const std::uint32_t step = workflow ? manager->GetWorkflowStepID() : 0;
    if (workflow && ((step >= 1301 && step <= 1307) || (step >= 1851 && step <= 1866))) return true;
    const TickTime cti = GetPlayheadTime();
    const bool split = mController && mController->GetRazorEditor().SplitSelectedClipsAtCTI(cti);
    // The order of the conditions matters, because AddTimeRangePoint acts on the area: it is
    // called only in step 1354 and only after a successful split. The step-done message is posted
    // only if it also succeeds.
    if (workflow && step == 1354 && split && mArea->AddTimeRangePoint(cti)) {
        qorcore::messaging::PostMessageToUIThread(qorcore::messaging::StationName(LD::kStation_Manager),
                                                  LD::LDStepDoneMessage());
    }
    return true;
}

// Edge 0 is the start and edge 1 the end, as the playhead trims below use them. The delta is the
// signed distance the edge is to travel, so a negative one asks for an earlier time. The result is
// false when the query refuses or accepts zero, and otherwise it is that of the trim itself.
bool TrackViewAreaCommander::TrimSelectionEdge(const SelectionRef& selection, std::uint32_t edge, TickTime delta) {
    TLSequenceEditor editor(mArea->GetSequence());
    const std::uint32_t alignment = mArea->GetAudioFrameAlignment();
    QV::EdgeSnapInfoSet snapped;
    TickTime accepted = qormediatypes::kTime_Zero;
    if (!editor.QueryTrim(selection, edge, delta, false, false, true, false, alignment, mArea->GetSnapTolerance(kTrimSnapKind),
                          mArea->GetSnappingFlags(), snapped, nullptr, &accepted))
        return false;
    if (accepted == qormediatypes::kTime_Zero) return false;
    return editor.TrimItems(selection, edge, accepted, false, false, true, false, alignment);
}

namespace {

// Each delta is the playhead time less the time of the edge. For an end at 150 and a playhead at
// 120 it is -30. Without a sequence or a targeted clip at the playhead there is nothing to trim,
// and the command still counts as handled.
bool TrimToPlayhead(TrackViewAreaCommander& commander, TrackViewArea& area, std::uint32_t edge) {
    if (!area.GetSequence()) return true;
    TrackViewAreaCommander::ItemRef video, audio;
    commander.GetTargetedClipsAtPlayhead(true, true, video, audio);
    if (!video && !audio) return true;
    const qormediatypes::TickTime cti = commander.GetPlayheadTime();
    auto edgeOf = [edge](const TrackViewAreaCommander::ItemRef& item) { return edge == 0 ? item->GetStart() : item->GetEnd(); };
    auto selection = TK::TrackItemSelectionFactory::CreateSelection();
    if (video) selection->AddItem(video);
    // One trim applies one delta to the whole selection, so clips whose edges differ need a trim
    // each. With the playhead at 100, a video start at 80 and an audio start at 90, the deltas are
    // 20 and 10; a shared 20 would ask the audio to start at 110.
    if (video && audio && edgeOf(video) != edgeOf(audio)) {
        commander.TrimSelectionEdge(selection, edge, cti - edgeOf(video));
        // The same selection object serves both trims. Without the clear, the audio's delta would
        // be applied to the video clip as well.
        selection->Clear();
        selection->AddItem(audio);
        commander.TrimSelectionEdge(selection, edge, cti - edgeOf(audio));
        return true;
    }
    if (audio) selection->AddItem(audio);
    // If both clips are present here their edges are equal, so the video's edge gives the right
    // delta for either.
    commander.TrimSelectionEdge(selection, edge, cti - edgeOf(video ? video : audio));
    return true;
}

}  // namespace

bool TrackViewAreaCommander::TrimInPointToCTI(const ZAF::Command&) { return TrimToPlayhead(*this, *mArea, 0); }

bool TrackViewAreaCommander::TrimOutPointToCTI(const ZAF::Command&) { return TrimToPlayhead(*this, *mArea, 1); }

}  // namespace Vantrel
