// TrackViewAreaCommander: nudge, slide and slip by frames, split at the playhead and trim to
// the playhead. Each asks the model first (snap and constrain, nothing changed) and commits the
// accepted value, never the requested one.
#include "EditorController.h"
#include "RUV/Player.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "QV/EdgeSnapInfoSet.h"
#include "QV/EditResult.h"
#include "QV/Sequence.h"
#include "QV/SequenceEditActions.h"
#include "TK/ISequenceEditor.h"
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

TK::MediaType AlignType(std::uint32_t alignment) {
    return alignment == 1 ? TK::kMediaType_Audio : TK::kMediaType_Video;
}

InterfaceRef<TK::ISequenceEditor> EditorOf(const InterfaceRef<TK::ISequence>& sequence) {
    InterfaceRef<TK::ISequenceEditor> editor(sequence);
    if (!editor) throw qorcore::classref::NullInterfaceException();
    return editor;
}

}  // namespace

bool TrackViewAreaCommander::Nudge(const ZAF::Command& command) {
    const std::int32_t frames = StepFrames(command.GetID(), 5148);
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return true;
    SelectionRef selection = sequence->GetSelection();
    const std::uint32_t alignment = StepAlignment(selection);
    TickTime offset;
    GetFramesDuration(offset, frames, alignment);
    const TK::MediaType alignType = AlignType(alignment);
    QV::EdgeSnapInfoSet snapped;
    TickTime proposed = QV::Sequence(sequence).GetMoveSnapInfo(
        selection, offset, false, mArea->GetSnapTolerance(kMoveSnapKind), mArea->GetSnappingFlags(),
        sequence->GetVideoFrameRate(), sequence->GetAudioFrameRate(), alignment, snapped);
    bool limit = false;
    const std::int32_t code = EditorOf(sequence)->QueryMoveItems(selection, proposed, 0, 0, false, false, alignType, false,
                                                                  limit, nullptr);
    if (code != QV::kEditResult_OK || proposed == qormediatypes::kTime_Zero) return true;
    QV::SequenceActions::MoveItems(sequence, sequence, selection, proposed, 0, 0, false, false, false, false, false,
                                   alignment != 1, false, {});
    return true;
}

bool TrackViewAreaCommander::SlideByKeyboard(const ZAF::Command& command) {
    const std::int32_t frames = StepFrames(command.GetID(), 5152);
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return true;
    SelectionRef selection = sequence->GetSelection();
    const std::uint32_t alignment = StepAlignment(selection);
    TickTime offset;
    GetFramesDuration(offset, frames, alignment);
    QV::EdgeSnapInfoSet snapped;
    const TickTime snappedOffset = QV::Sequence(sequence).GetSlideSnapInfo(
        selection, offset, mArea->GetSnapTolerance(kMoveSnapKind), mArea->GetSnappingFlags(), snapped);
    const TickTime accepted = EditorOf(sequence)->QuerySlideItems(selection, snappedOffset, AlignType(alignment), nullptr);
    if (accepted == qormediatypes::kTime_Zero) return true;
    QV::SequenceActions::SlideItems(sequence, selection, accepted, alignment != 1);
    return true;
}

bool TrackViewAreaCommander::SlipByKeyboard(const ZAF::Command& command) {
    const std::int32_t frames = StepFrames(command.GetID(), 5156);
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return true;
    SelectionRef selection = sequence->GetSelection();
    const std::uint32_t alignment = StepAlignment(selection);
    TickTime offset;
    GetFramesDuration(offset, frames, alignment);
    const TickTime accepted = EditorOf(sequence)->QuerySlipItems(selection, offset, AlignType(alignment), nullptr);
    if (accepted == qormediatypes::kTime_Zero) return true;
    QV::SequenceActions::SlipItems(sequence, selection, accepted, alignment != 1);
    return true;
}

bool TrackViewAreaCommander::SplitClip(const ZAF::Command&) {
    if (mArea->IsObjectTrackingMode()) return true;
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    const bool workflow = manager && manager->IsActive();
    const std::uint32_t step = workflow ? manager->GetWorkflowStepID() : 0;
    if (workflow && ((step >= 1301 && step <= 1307) || (step >= 1851 && step <= 1866))) return true;
    const TickTime cti = GetPlayheadTime();
    const bool split = mController && mController->GetRazorEditor().SplitSelectedClipsAtCTI(cti);
    if (workflow && step == 1354 && split && mArea->AddTimeRangePoint(cti)) {
        qorcore::messaging::PostMessageToUIThread(qorcore::messaging::StationName(LD::kStation_Manager),
                                                  LD::LDStepDoneMessage());
    }
    return true;
}

bool TrackViewAreaCommander::TrimSelectionEdge(const SelectionRef& selection, std::uint32_t edge, TickTime delta) {
    SequenceRef sequence = mArea->GetSequence();
    const std::uint32_t alignment = mArea->GetAudioFrameAlignment();
    QV::EdgeSnapInfoSet snapped;
    const TickTime snappedDelta = QV::Sequence(sequence).GetTrimSnapInfo(
        selection, edge, delta, false, false, true, false, mArea->GetSnapTolerance(kTrimSnapKind),
        mArea->GetSnappingFlags(), snapped);
    const TickTime accepted = EditorOf(sequence)->QueryTrimItems(selection, edge, snappedDelta, false, false, true, true,
                                                                  false, false, AlignType(alignment), nullptr);
    if (accepted == qormediatypes::kTime_Zero) return false;
    return QV::SequenceActions::TrimItems(sequence, selection, edge, accepted, false, false, true, false, alignment != 1,
                                          false, {});
}

namespace {

bool TrimToPlayhead(TrackViewAreaCommander& commander, TrackViewArea& area, std::uint32_t edge) {
    if (!area.GetSequence()) return true;
    TrackViewAreaCommander::ItemRef video, audio;
    commander.GetTargetedClipsAtPlayhead(true, true, video, audio);
    if (!video && !audio) return true;
    const qormediatypes::TickTime cti = commander.GetPlayheadTime();
    auto edgeOf = [edge](const TrackViewAreaCommander::ItemRef& item) { return edge == 0 ? item->GetStart() : item->GetEnd(); };
    auto selection = TK::TrackItemSelectionFactory::CreateSelection();
    if (video) selection->AddItem(video);
    if (video && audio && edgeOf(video) != edgeOf(audio)) {
        commander.TrimSelectionEdge(selection, edge, cti - edgeOf(video));
        selection->Clear();
        selection->AddItem(audio);
        commander.TrimSelectionEdge(selection, edge, cti - edgeOf(audio));
        return true;
    }
    if (audio) selection->AddItem(audio);
    commander.TrimSelectionEdge(selection, edge, cti - edgeOf(video ? video : audio));
    return true;
}

}  // namespace

bool TrackViewAreaCommander::TrimInPointToCTI(const ZAF::Command&) { return TrimToPlayhead(*this, *mArea, 0); }

bool TrackViewAreaCommander::TrimOutPointToCTI(const ZAF::Command&) { return TrimToPlayhead(*this, *mArea, 1); }

}  // namespace Vantrel
