// The speed band's own drags: a segment moved up or down changes its speed, a keyframe's
// handle opens it into a speed ramp.
#include "ControlPointEditor.h"
#include "QV/KeyframeSelection.h"
#include "QV/KeyframeUtilities.h"
#include "QV/TimeRemappingEdits.h"
#include "RL/Keyframe.h"
#include "TK/IClipTrackItem.h"
#include "TK/KeyframeSelection.h"
#include "TrackContentView.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// Every call works out the change afresh from the press height mDragStartPoint.y to the current
// p.y, so steps never add up. Only the feedback parameter is replaced here; the edit waits for
// EndSpeedSegment. When no feedback can be built, the last preview and tooltip stay as they were.
void ControlPointEditor::DragSpeedSegment(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    ParamRef feedback;
    TickTime end;
    if (!QV::TimeRemapping::ConstructConnectorFeedback(Sequence(), mEditedParam, mView->SequenceTimeToParamTime(mStartTime),
                                                       mDragStartPoint.y, p.y, InterfaceRef<TK::IClipTrackItem>(mEditedItem), feedback,
                                                       end))
        return;
    mFeedbackParam = feedback;
    ShowDragFeedback();
    mCurrentValue = mAnchorValue;
    BuildDragTooltipText(mTooltipText, mStartTime, mFeedbackParam, false, true, mods);
    ShowTooltipText(mTooltipText);
}

bool ControlPointEditor::EndSpeedSegment(const ZAF::Point& p) {
    TickTime end;
    // Built from the same start time, press height and pointer height as the feedback in
    // DragSpeedSegment, so the release applies the move that was previewed.
    const InterfaceRef<TK::IAction> action = QV::TimeRemapping::CreateMoveTimeRemappingSegmentAction(
        Sequence(), mEditedParam, mView->SequenceTimeToParamTime(mStartTime), mDragStartPoint.y, p.y,
        InterfaceRef<TK::IClipTrackItem>(mEditedItem), end);
    // Replaced before the action is tested, so mSelection is a new selection on the edited
    // parameter even when this returns false.
    mSelection = TK::KeyframeSelectionFactory::CreateSelection(mEditedParam);
    if (!action) return false;
    QV::KeyframeSelection selection(Sequence(), mSelection->Clone());
    return selection.ExecuteMoveKeyframesAction(action);
}

bool ControlPointEditor::SpeedRampData(const ZAF::Point& p, TK::ParamData& data) const {
    if (!mView || !mDragSelection || !Sequence()) return false;
    // Half the pointer's way from the press, outwards from the keyframe on the grabbed side.
    const std::int32_t dx = p.x - mDragStartPoint.x;
    // With mHandleSide false, a press at x 100 and the pointer at x 80 give dx -20 and outwards
    // 20, so the half width is the time from x 100 to x 110. A pull back past the press makes it
    // negative, and a single pixel truncates to zero.
    const std::int32_t outwards = mHandleSide ? dx : -dx;
    // Both ends are converted before subtracting, so the width is in parameter time, like the
    // anchor passed with it.
    const TickTime halfWidth = mView->SequenceTimeToParamTime(TimeUnderX(mDragStartPoint.x + outwards / 2)) -
                               mView->SequenceTimeToParamTime(TimeUnderX(mDragStartPoint.x));
    return QV::TimeRemapping::SpeedRampChange(mDragSelection->GetParam(), mView->SequenceTimeToParamTime(mAnchorTime), halfWidth,
                                              Sequence()->GetVideoFrameRate().FrameDuration(), data);
}

void ControlPointEditor::DragSpeedHandle(const ZAF::Point& p) {
    TK::ParamData data;
    if (!SpeedRampData(p, data)) return;
    const TK::ComponentParam* param = TK::AsComponentParam(mDragSelection->GetParam());
    if (!param) return;
    // The preview is a copy carrying the ramp; the commit is left to EndSpeedHandle, which
    // recomputes the same data from its own point.
    mFeedbackParam = ParamRef(param->CopyWith(data));
    ShowDragFeedback();
}

bool ControlPointEditor::EndSpeedHandle(const ZAF::Point& p) {
    TK::ParamData data;
    if (!SpeedRampData(p, data)) return false;
    const ParamRef param = mDragSelection->GetParam();
    if (!QV::CommitParamData(Sequence(), param, data)) return false;
    // Reached only after a successful commit, since the selection has to be brought in line with
    // the changed keyframes.
    QV::KeyframeSelection::CleanUpSelection(param, mDragSelection);
    return true;
}

bool ControlPointEditor::SpeedDragVariant(ZAF::KeyModifiers mods, QV::TimeRemapping::SpeedKeyframeDrag& kind) const {
    using Drag = QV::TimeRemapping::SpeedKeyframeDrag;
    const bool ctrl = (mods & ZAF::kModifierControl) != 0, alt = (mods & ZAF::kModifierAlt) != 0;
    const std::uint32_t keyframeKind = GetTimeRemapKeyframeKind(mView, mEditedItem, mView->SequenceTimeToParamTime(mAnchorTime));
    // A half of a split speed keyframe slips whatever the modifiers are; a whole one slips with
    // Alt alone. Ctrl gives a palindrome and Ctrl with Alt a hold frame. With neither key the
    // result is false and kind is left untouched.
    if (keyframeKind == RL::kSpeedKeyframe_FirstHalf || keyframeKind == RL::kSpeedKeyframe_SecondHalf || (alt && !ctrl)) {
        kind = Drag::kSlip;
    } else if (ctrl) {
        kind = alt ? Drag::kHoldFrame : Drag::kPalindrome;
    } else {
        return false;
    }
    return true;
}

bool ControlPointEditor::SpeedDragVariantData(TickTime delta, QV::TimeRemapping::SpeedKeyframeDrag kind, TK::ParamData& data) const {
    const InterfaceRef<TK::ISequence> sequence = Sequence();
    if (!sequence || !mView) return false;
    // The anchor is converted to parameter time here, while delta is passed on exactly as given.
    return QV::TimeRemapping::SpeedKeyframeDragChange(mEditedParam, InterfaceRef<TK::IClipTrackItem>(mEditedItem),
                                                      mView->SequenceTimeToParamTime(mAnchorTime), delta, kind,
                                                      sequence->GetVideoFrameRate().FrameDuration(), data);
}

}  // namespace Vantrel
