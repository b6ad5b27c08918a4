// The three drags of the keyframe editor: keyframes in time and value, the line between two
// keyframes in value, and a keyframe's direction handle.
#include <algorithm>
#include <cmath>
#include "ControlPointEditor.h"
#include "KeyframeTimes.h"
#include "FWK/Analytics.h"
#include "KEL/Timecode.h"
#include "QV/ComponentChain.h"
#include "QV/KeyframeSelection.h"
#include "QV/KeyframeUtilities.h"
#include "QV/SequencePointActions.h"
#include "QV/TimeRemappingMessages.h"
#include "TK/CompoundAction.h"
#include "TK/INotification.h"
#include "TK/IProject.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Utf16String.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::kTime_Max;
using qormediatypes::kTime_Min;
using qormediatypes::TickTime;

namespace {
// The smallest distance kept from the grabbed time when BeginLineAdjust() looks for the keyframes
// at both ends of a segment.
constexpr TickTime kTwoEpsilon = kKeyframeNeighbourGap;
}

// Readies the rubber band's parameter for mEditedItem and fails without a view. The step and end
// methods of the drags call it before they read positions or values and give up when it fails, so
// mView can be used freely after it succeeds.
bool ControlPointEditor::Prepare() { return mView && mView->PrepareRubberBandParam(mEditedItem); }

void ControlPointEditor::Release() {
    if (mView) mView->ReleaseRubberBandParam();
}

// The result is a sequence time, which callers convert before they hand it to a parameter. Scale
// and origin come from the same object, the track type area if the view has one, otherwise the
// view; mixing the two would shift the time whenever their scroll or zoom differ. With no view at
// all, the scale and the origin are both 0.
TickTime ControlPointEditor::TimeUnderX(std::int32_t x) const {
    const TrackTypeViewArea* stack = mView ? mView->GetTrackTypeViewArea() : nullptr;
    const double spp = stack ? stack->GetTimePerPixel() : (mView ? mView->GetTimePerPixel() : 0.0);
    const TickTime origin = stack ? stack->GetViewStartTime() : (mView ? mView->GetViewStartTime() : TickTime(0));
    return origin + ContentPixelGrid::PixelsToTicks(static_cast<double>(x), spp);
}

double ControlPointEditor::ValueUnderY(const ZAF::Point& p) const {
    double v = 0.0;
    if (mView) mView->YToParamValue(p, v);
    return v;
}

// Both deltas are measured from the start of the drag, not from the previous step, so rounding in
// single steps does not add up. A band whose minimum equals its maximum has no value axis, so its
// value delta is 0.
void ControlPointEditor::ComputeDragDeltas(const ZAF::Point& p, TickTime& timeDelta, double& valueDelta) const {
    timeDelta = TimeUnderX(p.x) - mStartTime;
    valueDelta = mBandMax == mBandMin ? 0.0 : ValueUnderY(p) - mStartValue;
}

// Pins one coordinate of the point to the reference and reports which axes may still move. A band
// without a range keeps the point as it is and moves in time only. Without modifiers both axes are
// free.
ZAF::Point ControlPointEditor::Constrain(const ZAF::Point& p, ZAF::KeyModifiers mods, const ZAF::Point& reference, bool& timeMoves,
                                         bool& valueMoves) {
    ZAF::Point q = p;
    timeMoves = true;
    valueMoves = false;
    if (mBandMin != mBandMax) {
        valueMoves = true;
        // The same condition as in FineSteps(): a drag that steps the value finely keeps its time.
        // Speed bands skip this branch, because Ctrl and Alt select a different edit there.
        if ((mods & (ZAF::kModifierControl | ZAF::kModifierAlt)) != 0 && !mSpeedParam) {
            q.x = reference.x;
            timeMoves = false;
        } else if ((mods & ZAF::kModifierShift) != 0) {
            const int dx = std::abs(q.x - reference.x), dy = std::abs(q.y - reference.y);
            // A locked axis means value only. Changing over takes more than 20 px along the other
            // axis and more than along the current one, so small jitter does not flip it: locked,
            // dx 25 and dy 10 release the lock, while dx 15 and dy 3 keep it. During a drag the
            // reference is the last constrained point, so the distance along the pinned axis
            // builds up over several steps.
            if (mAxisLock) {
                if (dx > dy && dx > 20) mAxisLock = false;
            } else if (dy > dx && dy > 20) {
                mAxisLock = true;
            }
            if (mAxisLock) {
                q.x = reference.x;
                timeMoves = false;
            } else {
                q.y = reference.y;
                valueMoves = false;
            }
        }
    }
    return q;
}

bool ControlPointEditor::FineSteps(ZAF::KeyModifiers mods) const {
    return !mSpeedParam && mBandMin != mBandMax && (mods & (ZAF::kModifierControl | ZAF::kModifierAlt)) != 0;
}

// Gives the whole delta from the anchor, not just this step, so it can stand in for the delta
// measured from the pointer. One call makes one step in the direction of the vertical movement,
// however far the pointer went. With a step of 1, an anchor of 40 and a current value of 50,
// moving up with Ctrl gives 50 + 0.1 - 40 = 10.1.
double ControlPointEditor::ComputeFineValueDelta(const ZAF::Point& p, ZAF::KeyModifiers mods) const {
    const bool ctrl = (mods & ZAF::kModifierControl) != 0, alt = (mods & ZAF::kModifierAlt) != 0;
    if (mSpeedParam || (!ctrl && !alt)) return 0.0;
    const double factor = ctrl && alt ? 0.01 : ctrl ? 0.1 : 1.0;
    // Screen y grows downwards, so a smaller y raises the value; an inverted band turns this
    // round. Callers must have moved mPreviousPoint on to the previous step first, and an
    // unchanged y leaves the value where it is.
    double direction = p.y < mPreviousPoint.y ? 1.0 : p.y > mPreviousPoint.y ? -1.0 : 0.0;
    if (mBandInverted) direction = -direction;
    const double v = std::clamp(mCurrentValue, std::min(mBandMin, mBandMax), std::max(mBandMin, mBandMax));
    return v + direction * factor * mValueStep - mAnchorValue;
}

bool ControlPointEditor::CommonBegin(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, bool lineOnly, KeyframeHit& out,
                                     double& hitValue) {
    ItemRef item;
    TickTime start, end;
    // Nothing of the editor's drag state is written until the context, the lock, the preparation
    // and the hit test have all passed, so a refused begin leaves mDragging false.
    if (!GetKeyframeContextAt(view, p, item, start, end)) return false;
    if (!IsTrackUnlocked(view, item)) return false;
    if (!view->PrepareRubberBandParam(item)) return false;
    TrackContentView::RubberBandHit hit;
    const bool found = view->HitTestRubberBand(p, mods, hit);
    // From here the view is prepared, so a miss has to release it again. A line drag also needs
    // the line itself under the point and a band with a range, since it can change nothing but the
    // value.
    if (!found || (lineOnly && !(hit.onBand && hit.bandHasRange))) {
        view->ReleaseRubberBandParam();
        return false;
    }
    out.keyframeTime = hit.keyframeTime;
    out.lineTime = hit.bandTime;
    out.onConnectorLine = hit.onBand;
    out.onHandleEnd = hit.onHandle;
    out.handle = hit.handleOutgoing ? 1 : 0;
    hitValue = hit.value;
    // On success the view stays prepared for the whole drag. mView has to be set before the start
    // time and value are taken, because TimeUnderX() and ValueUnderY() read through it.
    mView = view;
    mEditedItem = item;
    mItemStart = start;
    mItemEnd = end;
    // Chain and parameter are captured once: ClearDragFeedback() puts exactly this pair back in
    // the view after the feedback parameter was shown.
    view->GetRubberBandParamContext(mCapturedChain, mCapturedParam);
    SetEditedParam(mCapturedParam);
    mDragStartPoint = p;
    mDragStartModifiers = mods;
    mFeedbackParam.Reset();
    mStartTime = TimeUnderX(p.x);
    mLastPoint = mPreviousPoint = p;
    // A drag with Shift therefore starts on the value axis and changes to time after a clear
    // sideways movement; see Constrain().
    mAxisLock = true;
    ZAF::Rect area;
    // The band limits must be known before the start value is taken, because equal limits mean
    // that there is no value to read.
    view->GetRubberBandGeometry(area, mBandMin, mBandMax, mBandInverted);
    mStartValue = mBandMax == mBandMin ? 0.0 : ValueUnderY(p);
    mDragging = true;
    return true;
}

void ControlPointEditor::ShowDragFeedback() {
    if (mView && mFeedbackParam) {
        mView->SetFeedbackParam(mCapturedChain, mFeedbackParam);
        mView->Invalidate();
    }
}

// Resets the feedback and gives the view the captured parameter again. The end methods call this
// before they commit, so the view no longer shows the feedback copy when the model changes.
void ControlPointEditor::ClearDragFeedback() {
    mFeedbackParam.Reset();
    if (mView) {
        mView->SetFeedbackParam(mCapturedChain, mCapturedParam);
        mView->Invalidate();
    }
}

void ControlPointEditor::ConvertPointToTrackArea(TrackContentView* view, ZAF::Point& point) const {
    if (view == nullptr || mOwner == nullptr) return;
    point = mOwner->RowPointToAreaPoint(*view, point);
}

void ControlPointEditor::ShowTooltipBelowRow(TrackContentView* view, std::int32_t x, const Utf16String& text, bool keepOpen) {
    if (view == nullptr || mOwner == nullptr) return;
    mOwner->ActivateToolTipBelowRow(view, ZAF::Point{x, 0}, text, keepOpen);
}

void ControlPointEditor::ShowTooltipText(const Utf16String& text) {
    if (mOwner != nullptr) mOwner->UpdateToolTipText(text);
}

// Also empties the stored text, so GetDragTooltipText() does not hand out the text of a finished
// drag.
void ControlPointEditor::HideTooltip() {
    if (mOwner != nullptr) mOwner->ClearToolTip(true);
    mTooltipText.clear();
}

void ControlPointEditor::LogRubberBandUsed() const {
    if (!mEditedParam) return;
    FWK::FWKDataGroup group("Timeline", "Timeline", "RubberBandUsed", false);
    group.SetDataValue("ComponentParameterName", qorcore::utility::Utf16ToUtf8(mEditedParam->GetName()));
}

void ControlPointEditor::LogEditEffectUsage() const {
    // Relies on mView, so the finish methods must log before they forget the view.
    if (mView == nullptr) return;
    // The chain captured at the begin: a committed edit may have rebuilt the view's own.
    ChainPtr chain = mCapturedChain;
    if (!chain) {
        ParamRef shownParam;
        mView->GetRubberBandParamContext(chain, shownParam);
    }
    ComponentPtr component;
    ParamRef param;
    mView->GetDisplayedParam(chain, false, component, param);
    if (!component || !param) return;
    FWK::FWKDataGroup group("Timeline", "Timeline", "EditEffect", true);
    group.SetDataValue("Effect Name", qorcore::utility::Utf16ToUtf8(component->GetDisplayName()));
    group.SetDataValue("Param Name", qorcore::utility::Utf16ToUtf8(param->GetName()));
    group.SetDataValue("Keyframing", param->IsTimeVarying() ? "true" : "false");
}

// Tells listeners on the sequence's station which two times belong to the edited speed keyframe.
// Drag steps send phase 1 with a time; the end sends phase 2 with kTime_Invalid, which leaves both
// times invalid. A sequence without a station raises an exception.
void ControlPointEditor::BroadcastTimeKeyframeEdit(std::uint32_t phase, TickTime t, const ParamRef& param) {
    const InterfaceRef<TK::ISequence> sequence = Sequence();
    const InterfaceRef<TK::INotification> station(sequence);
    if (!station) throw qorcore::classref::NullInterfaceException();
    QV::TimeKeyframeEditOccurringMessage message;
    message.phase = phase;
    message.sequence = sequence;
    message.item = mEditedItem;
    // Both times start as t and stay so if no keyframe is found or its kind is none of those
    // handled below.
    message.timeA = message.timeB = t;
    if (t != kTime_Invalid && param) {
        RL::Keyframe k;
        TickTime at = t;
        // The time may not fall exactly on a keyframe, in which case the next one is used.
        if (!param->GetKeyframe(at, k)) at = param->GetNextKeyframe(t);
        if (at != kTime_Invalid && param->GetKeyframe(at, k)) {
            auto ticks = [](double seconds) { return TickTime(static_cast<std::int64_t>(seconds * TickTime::kTicksPerSecond)); };
            RL::Keyframe other;
            // A speed keyframe's value is a time in seconds, converted to ticks here. A plain
            // keyframe or a first half looks back: with 2.0 at the previous keyframe and 5.0 at
            // this one, timeA is 2 s and timeB is 5 s. A second half looks forward in the same
            // way. Without a neighbour both times are equal.
            if (k.kind == RL::kSpeedKeyframe_Plain || k.kind == RL::kSpeedKeyframe_FirstHalf) {
                const TickTime prev = param->GetPreviousKeyframe(at);
                message.timeB = ticks(k.value);
                message.timeA = prev != kTime_Invalid && param->GetKeyframe(prev, other) ? ticks(other.value) : message.timeB;
            } else if (k.kind == RL::kSpeedKeyframe_SecondHalf) {
                const TickTime next = param->GetNextKeyframe(at);
                message.timeA = ticks(k.value);
                message.timeB = next != kTime_Invalid && param->GetKeyframe(next, other) ? ticks(other.value) : message.timeA;
            }
        }
    }
    qorcore::messaging::BroadcastMessage(station->GetStationName(), message);
}

void ControlPointEditor::BuildDragTooltipText(Utf16String& text, TickTime time, const ParamRef& param, bool showTime, bool showValue,
                                              ZAF::KeyModifiers /*mods*/) const {
    text.clear();
    const InterfaceRef<TK::ISequence> sequence = Sequence();
    if (showTime && sequence) {
        // Times before the start are shown as the start, and the sequence's zero point is added
        // afterwards: -2 s with a zero point of one hour reads as one hour.
        const TickTime t = std::max(time, TickTime(0)) + sequence->GetZeroPoint();
        const InterfaceRef<TK::IProject> project = sequence->GetProject();
        const int display = project ? static_cast<int>(project->GetSettings().videoTimeDisplay) : 0;
        text = KEL::Timecode::ToText(t, sequence->GetVideoFrameRate(), display);
    }
    // A speed parameter shows its value even when the value axis does not move, as its keyframes
    // are dragged in time.
    if (!showValue && !IsSpeed(param)) return;
    if (showTime) text.append(u"  ");
    if (!mView) return;
    // While a sloping line is dragged no single value describes it, so the values at both its ends
    // are shown. They are read from the given parameter, so with the feedback parameter they are
    // the values after the move.
    if (mSegmentClamp) {
        Utf16String a, b;
        mView->GetKeyframeValueText(a, param, mView->ParamTimeToSequenceTime(mPrevKeyframe));
        mView->GetKeyframeValueText(b, param, mView->ParamTimeToSequenceTime(mNextKeyframe));
        text.append(a);
        text.append(u"  ");
        text.append(b);
        return;
    }
    Utf16String value;
    mView->GetKeyframeValueText(value, param, time);
    text.append(value);
}

// ---- keyframe drag

bool ControlPointEditor::BeginKeyframeDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, SelectionRef selection) {
    // A begin during a running drag counts as success and leaves that drag's start, anchor and
    // selection alone.
    if (mDragging) return true;
    if (view == nullptr) return false;
    KeyframeHit hit;
    double value = 0.0;
    if (!CommonBegin(p, mods, view, false, hit, value)) return false;
    // Has to follow CommonBegin(), which sets the edited parameter. Constrain() and the fine steps
    // depend on this flag.
    mSpeedParam = IsSpeed(mEditedParam);
    mDragSelection = selection ? selection : mSelection;
    mAnchorTime = hit.keyframeTime;
    mAnchorValue = value;
    mCurrentValue = value;
    view->SetKeyframeDragActive(true);
    // The tip that each step fills with the time and value (unless a click already showed one).
    mTooltipText.assign(1, u' ');
    ShowTooltipBelowRow(view, p.x, mTooltipText, true);
    // The fine value step: a hundredth of the range.
    mLowerBound = std::min(mBandMin, mBandMax);
    mUpperBound = std::max(mBandMin, mBandMax);
    const double r = mUpperBound - mLowerBound;
    // The hundredth is rounded to one of three steps: a range of 1 gives 0.01, a range of 5 gives
    // 0.05 and so 0.1, and a range of 200 gives 2 and so 1.
    mValueStep = r / 100.0 <= 0.01 ? 0.01 : r / 100.0 <= 0.1 ? 0.1 : 1.0;
    mExponent = 0.05;
    return true;
}

// Used by each step and again at the end, so that feedback and commit follow the same rules. It
// hands back the feedback parameter, the time delta in parameter time, the new anchor and the
// bounds; the outputs count only when it succeeds.
bool ControlPointEditor::QueryKeyframesMove(TickTime timeDelta, double valueDelta, ZAF::KeyModifiers mods, ParamRef& feedback,
                                            TickTime& paramDelta, TickTime& newAnchor, TickTime& lower, TickTime& upper) {
    if (!mDragSelection || !mView) return false;
    if (mSpeedParam) {
        // The keyframe before the first selected one, plus a video frame, bounds the move.
        const auto times = mDragSelection->GetTimes();
        lower = kTime_Min;
        upper = kTime_Max;
        if (!mView->GetItemClipFlag() && !times.empty()) {
            const TickTime before = mEditedParam->GetPreviousKeyframe(times.front());
            const InterfaceRef<TK::ISequence> sequence = Sequence();
            if (before != kTime_Invalid && sequence) lower = before + sequence->GetVideoFrameRate().FrameDuration();
        }
        paramDelta = timeDelta;
    } else {
        mView->GetParamTimeRange(lower, upper);
        // Converting both ends and subtracting cancels any offset between sequence and parameter
        // time and keeps any scaling, which converting the bare delta would not do.
        paramDelta = mView->SequenceTimeToParamTime(mAnchorTime + timeDelta) - mView->SequenceTimeToParamTime(mAnchorTime);
    }
    TickTime anchor = mView->SequenceTimeToParamTime(mAnchorTime);
    QV::TimeRemapping::SpeedKeyframeDrag variant{};
    // These edits build their own parameter data and return before the bounds are applied. A slip
    // leaves the keyframe at its time, so the anchor stays; the other edits move it by the delta.
    if (mSpeedParam && SpeedDragVariant(mods, variant)) {
        TK::ParamData data;
        const TK::ComponentParam* param = TK::AsComponentParam(mEditedParam);
        if (!param || !SpeedDragVariantData(timeDelta, variant, data)) return false;
        feedback = ParamRef(param->CopyWith(data));
        newAnchor = variant == QV::TimeRemapping::SpeedKeyframeDrag::kSlip ? anchor : anchor + timeDelta;
        paramDelta = timeDelta;
        return true;
    }
    // A speed drag moves the grabbed keyframe alone; its feedback shows just that.
    SelectionRef moved = mDragSelection;
    // The selection is cloned before it is reduced to the anchor, because mDragSelection may be
    // the editor's own selection object.
    if (mSpeedParam && mDragSelection->GetCount() > 1) {
        moved = mDragSelection->Clone();
        moved->Clear();
        moved->Add(anchor);
    }
    QV::KeyframeSelection selection(Sequence(), moved);
    // The model may shorten the move: with an anchor at 100, a requested delta of 50 and a bound
    // that stops it at 130, newAnchor is 130 and paramDelta becomes 30.
    if (!selection.QueryMoveParamSelection(anchor, paramDelta, valueDelta, lower, upper, mods, false, mView->GetItemClipFlag(), feedback,
                                           newAnchor))
        return false;
    // The move the model makes after keeping the keyframes inside the bounds.
    paramDelta = newAnchor - anchor;
    return true;
}

void ControlPointEditor::DragKeyframes(const ZAF::Point& point, ZAF::KeyModifiers mods) {
    if (!mDragging || !Prepare()) return;
    bool timeMoves = true, valueMoves = false;
    const ZAF::Point q = Constrain(point, mods, mLastPoint, timeMoves, valueMoves);
    mPreviousPoint = mLastPoint;
    // The constrained point is stored, not the raw one, so the pinned coordinate carries over to
    // the next step as its reference.
    mLastPoint = q;
    TickTime timeDelta;
    double valueDelta = 0.0;
    ComputeDragDeltas(q, timeDelta, valueDelta);
    if (mSpeedParam) valueDelta = 0.0;
    if (FineSteps(mods)) valueDelta = ComputeFineValueDelta(point, mods);
    ParamRef feedback;
    TickTime paramDelta, newAnchor, lower, upper;
    if (QueryKeyframesMove(timeDelta, valueDelta, mods, feedback, paramDelta, newAnchor, lower, upper)) {
        mFeedbackParam = feedback;
        ShowDragFeedback();
        // Changed only by an accepted step. The next fine step builds on this value, and
        // EndKeyframeDrag() commits it.
        mCurrentValue = valueDelta + mAnchorValue;
        BuildDragTooltipText(mTooltipText, mView->ParamTimeToSequenceTime(newAnchor), mFeedbackParam, timeMoves, valueMoves, mods);
        ShowTooltipText(mTooltipText);
        if (IsSpeed(mFeedbackParam)) BroadcastTimeKeyframeEdit(1, newAnchor, mFeedbackParam);
    }
    Prepare();
}

// Commits the move but does not end the drag: mDragging, the drag selection and the prepared view
// stay until FinishKeyframeDrag(). The result tells whether the model was changed.
bool ControlPointEditor::EndKeyframeDrag(const ZAF::Point& point, ZAF::KeyModifiers mods) {
    if (!mDragging || !Prepare()) return false;
    bool timeMoves = true, valueMoves = false;
    const ZAF::Point q = Constrain(point, mods, mPreviousPoint, timeMoves, valueMoves);
    TickTime timeDelta;
    double valueDelta = 0.0;
    ComputeDragDeltas(q, timeDelta, valueDelta);
    if (mSpeedParam) valueDelta = 0.0;
    // The fine steps commit the value the last step showed.
    if (FineSteps(mods)) valueDelta = mCurrentValue - mAnchorValue;
    HideTooltip();
    ClearDragFeedback();
    mView->SetKeyframeDragActive(false);
    ParamRef feedback;
    TickTime paramDelta, newAnchor, lower, upper;
    if (!QueryKeyframesMove(timeDelta, valueDelta, mods, feedback, paramDelta, newAnchor, lower, upper)) return false;
    if (!mSpeedParam) {
        // A move by nothing is dropped before a compound action is created.
        if (paramDelta == TickTime(0) && valueDelta == 0.0) return false;
        QV::KeyframeSelection selection(Sequence(), mDragSelection);
        return selection.MoveSelectionTimeAndValue(TK::CompoundAction::Create(), paramDelta, valueDelta, lower, upper);
    }
    // Sent ahead of the check for an empty move, so listeners that followed the steps also hear
    // the end of a drag that came back to its start.
    BroadcastTimeKeyframeEdit(2, kTime_Invalid, mEditedParam);
    if (paramDelta == TickTime(0)) return false;
    QV::TimeRemapping::SpeedKeyframeDrag variant{};
    if (SpeedDragVariant(mods, variant)) {
        TK::ParamData data;
        if (!SpeedDragVariantData(paramDelta, variant, data) || !QV::CommitParamData(Sequence(), mEditedParam, data)) return false;
        if (mSelection) QV::KeyframeSelection::CleanUpSelection(mEditedParam, mSelection);
        return true;
    }
    // A speed drag moves the grabbed keyframe alone, as its feedback showed.
    SelectionRef copy = mDragSelection->Clone();
    const TickTime anchor = mView->SequenceTimeToParamTime(mAnchorTime);
    if (copy->GetCount() > 1) {
        copy->Clear();
        copy->Add(anchor);
    }
    QV::KeyframeSelection selection(Sequence(), copy);
    const bool moved = selection.MoveSelectionTimeAndValue(TK::CompoundAction::Create(), paramDelta, 0.0, lower, kTime_Max);
    if (moved && mSelection) {
        // Selections hold keyframe times, so the old ones would point to where the keyframe was.
        // After a drag that began with several keyframes only the grabbed one stays selected.
        mSelection->Clear();
        for (TickTime t : copy->GetTimes()) mSelection->Add(t);
    }
    return moved;
}

// Ends the drag whether or not anything was committed, and does nothing if none is running. The
// feedback is cleared and the view released while mView is still known; the view itself stays the
// edited one.
void ControlPointEditor::FinishKeyframeDrag() {
    if (!mDragging) return;
    LogEditEffectUsage();
    HideTooltip();
    mDragSelection.Reset();
    ClearDragFeedback();
    if (mView) mView->SetKeyframeDragActive(false);
    Release();
    mDragging = false;
    mSpeedParam = false;
}

// ---- line adjust

bool ControlPointEditor::BeginLineAdjust(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    if (mDragging) return true;
    if (view == nullptr) return false;
    // The refresh runs while the selection still names the keyframes to redraw. Both calls come
    // before the hit test, so the selection is lost even when the line drag is refused.
    RefreshSelectedKeyframes(false);
    ClearKeyframeSelection();
    KeyframeHit hit;
    double value = 0.0;
    if (!CommonBegin(p, mods, view, true, hit, value)) return false;
    mSpeedParam = IsSpeed(mEditedParam);
    mAnchorValue = value;
    mCurrentValue = value;
    const TickTime start = view->SequenceTimeToParamTime(mStartTime);
    // Both searches start just short of the gap on either side of the grabbed time, so a keyframe
    // almost under the pointer is not taken for an end of the segment. If the gap were 10 ticks
    // and the grab at 1000, they would start at 991 and 1009.
    const TickTime prev = mEditedParam->GetPreviousKeyframe(start - kTwoEpsilon + TickTime(1));
    const TickTime next = mEditedParam->GetNextKeyframe(start + kTwoEpsilon - TickTime(1));
    double prevValue = 0.0, nextValue = 0.0;
    ZAF::Point pos;
    const bool prevShown = prev != kTime_Invalid && view->GetKeyframePosition(view->ParamTimeToSequenceTime(prev), pos, prevValue);
    const bool nextShown = next != kTime_Invalid && view->GetKeyframePosition(view->ParamTimeToSequenceTime(next), pos, nextValue);
    mPrevKeyframe = prev;
    mNextKeyframe = next;
    if (mSpeedParam && prevShown) {
        const std::uint32_t m = view->GetKeyframeInterpolation(view->ParamTimeToSequenceTime(prev));
        // With these two interpolation codes at the previous keyframe the speed segment is
        // refused. CommonBegin() has already started the drag and left the view prepared, so both
        // are undone here.
        if (m == 0 || m == 6) {
            mDragging = false;
            view->ReleaseRubberBandParam();
            return false;
        }
    }
    // Only a sloping line between two shown keyframes needs limits from both ends; for a level one
    // the grabbed value speaks for the whole segment.
    mSegmentClamp = prevShown && nextShown && mEditedParam->GetValueKind() != 4 && std::fabs(prevValue - nextValue) > 0.0001;
    if (mSegmentClamp) {
        // The line moves as a whole, so the end nearer to a limit decides. In a band from 0 to 100
        // with ends at 20 and 70, the delta may run from -20 to 30.
        mClampLow = -std::min(prevValue - mBandMin, nextValue - mBandMin);
        mClampHigh = std::min(mBandMax - prevValue, mBandMax - nextValue);
    }
    mTooltipText.assign(1, u' ');
    ShowTooltipBelowRow(view, p.x, mTooltipText, true);
    return true;
}

double ControlPointEditor::ClampLineDelta(double delta) const {
    return mSegmentClamp ? std::clamp(delta, mClampLow, mClampHigh) : delta;
}

bool ControlPointEditor::QueryLineMove(double valueDelta, ParamRef& feedback) const {
    if (!mView) return false;
    QV::KeyframeUtilities utilities(Sequence(), {}, mEditedParam);
    // The segment is found by the time at which the drag began, so sideways movement cannot slip
    // to a neighbouring segment.
    return utilities.QueryMoveSegment(mView->SequenceTimeToParamTime(mStartTime), valueDelta, feedback);
}

void ControlPointEditor::DragLineAdjust(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    if (!mDragging || !Prepare()) return;
    mPreviousPoint = mLastPoint;
    mLastPoint = p;
    // A speed segment has its own step, which replaces the value arithmetic below.
    if (mSpeedParam) {
        DragSpeedSegment(p, mods);
        Prepare();
        return;
    }
    double delta = ClampLineDelta(ValueUnderY(p) - mStartValue);
    if (FineSteps(mods)) delta = ClampLineDelta(ComputeFineValueDelta(p, mods));
    ParamRef feedback;
    if (QueryLineMove(delta, feedback)) {
        if (!mSpeedParam) LogRubberBandUsed();
        mFeedbackParam = feedback;
        ShowDragFeedback();
        mCurrentValue = delta + mAnchorValue;
        BuildDragTooltipText(mTooltipText, mStartTime, mFeedbackParam, false, true, mods);
        ShowTooltipText(mTooltipText);
    }
    Prepare();
}

bool ControlPointEditor::EndLineAdjust(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    if (!mDragging || !Prepare()) return false;
    double delta = ClampLineDelta(ValueUnderY(p) - mStartValue);
    // Commits the value that the last fine step showed; computing it anew would add one more step.
    if (FineSteps(mods)) delta = ClampLineDelta(mCurrentValue - mAnchorValue);
    ClearDragFeedback();
    if (mSpeedParam) return EndSpeedSegment(p);
    ParamRef feedback;
    if (!QueryLineMove(delta, feedback)) return false;
    // Nothing is committed for an empty move, or when the grabbed value already lies at the limit
    // it is pushed towards.
    if (delta == 0.0 || (delta > 0.0 && mAnchorValue == mBandMax) || (delta < 0.0 && mAnchorValue == mBandMin)) return false;
    // Keeps the grabbed value within the band: at 90 in a band from 0 to 100, a delta of 25
    // becomes 10.
    delta = delta > 0.0 ? std::min(delta, mBandMax - mAnchorValue) : std::max(delta, mBandMin - mAnchorValue);
    QV::KeyframeUtilities utilities(Sequence(), {}, mEditedParam);
    return utilities.MoveSegment(mView->SequenceTimeToParamTime(mStartTime), delta);
}

// Hiding the feedback, logging and releasing all go through mView, so it is forgotten only after
// them. The early return keeps the view and the selection when no drag is running.
void ControlPointEditor::FinishLineAdjust() {
    if (!mDragging) return;
    HideTooltip();
    ClearDragFeedback();
    // Must come before mView is reset, as logging stops without a view.
    LogEditEffectUsage();
    Release();
    ClearKeyframeSelection();
    mView = nullptr;
    mSegmentClamp = false;
    mDragging = false;
    mSpeedParam = false;
}

// ---- handle drag

bool ControlPointEditor::BeginHandleDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, SelectionRef selection) {
    if (mDragging) return true;
    if (view == nullptr) return false;
    KeyframeHit hit;
    double value = 0.0;
    if (!CommonBegin(p, mods, view, false, hit, value)) return false;
    mSpeedParam = IsSpeed(mEditedParam);
    mDragSelection = selection ? selection : mSelection;
    // Chooses the handle for the whole drag: true for the outgoing one, false for the incoming
    // one.
    mHandleSide = hit.handle != 0;
    mVelocityKind = view->IsVelocityParam();
    mAnchorTime = hit.keyframeTime;
    mAnchorValue = value;
    return true;
}

// Asks the model for the parameter with the chosen handle moved, without changing the edited one.
// The delta is converted at the anchor keyframe, and the modifiers have no effect.
bool ControlPointEditor::QueryHandleMove(TickTime timeDelta, double valueDelta, ZAF::KeyModifiers, ParamRef& feedback) const {
    if (!mView || !mDragSelection) return false;
    const TickTime paramDelta = mView->SequenceTimeToParamTime(mAnchorTime + timeDelta) - mView->SequenceTimeToParamTime(mAnchorTime);
    if (mVelocityKind) return false;
    QV::KeyframeSelection selection(Sequence(), mDragSelection);
    return selection.QueryMove1dBezierHandles(paramDelta, valueDelta, mHandleSide, feedback);
}

void ControlPointEditor::DragHandle(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    if (!mDragging || !Prepare()) return;
    mPreviousPoint = mLastPoint;
    mLastPoint = p;
    TickTime timeDelta;
    double valueDelta = 0.0;
    ComputeDragDeltas(p, timeDelta, valueDelta);
    // On a speed keyframe the drag opens a ramp instead of moving a Bezier handle, so it takes its
    // own path.
    if (mDragSelection && IsSpeed(mDragSelection->GetParam())) {
        DragSpeedHandle(p);
        Prepare();
        return;
    }
    ParamRef feedback;
    if (QueryHandleMove(timeDelta, valueDelta, mods, feedback)) {
        mFeedbackParam = feedback;
        ShowDragFeedback();
    }
    Prepare();
}

bool ControlPointEditor::EndHandleDrag(const ZAF::Point& p, ZAF::KeyModifiers mods) {
    if (!mDragging || !Prepare()) return false;
    TickTime timeDelta;
    double valueDelta = 0.0;
    ComputeDragDeltas(p, timeDelta, valueDelta);
    ClearDragFeedback();
    if (mDragSelection && IsSpeed(mDragSelection->GetParam())) {
        const bool opened = EndSpeedHandle(p);
        Release();
        return opened;
    }
    ParamRef feedback;
    const bool accepted = QueryHandleMove(timeDelta, valueDelta, mods, feedback);
    bool done = false;
    // Only a move the model has accepted is committed. The parameter delta is worked out again as
    // in QueryHandleMove(), which does not hand it back.
    if (accepted) {
        const TickTime paramDelta = mView->SequenceTimeToParamTime(mAnchorTime + timeDelta) - mView->SequenceTimeToParamTime(mAnchorTime);
        QV::KeyframeSelection selection(Sequence(), mDragSelection);
        done = selection.MoveSelection1dBezierHandles(paramDelta, valueDelta, mHandleSide);
    }
    Release();
    return done;
}

// Closes a handle drag after the commit or without one. Clearing mDragging lets the next begin
// start afresh instead of reporting this drag as still running.
void ControlPointEditor::FinishHandleDrag() {
    if (!mDragging) return;
    LogEditEffectUsage();
    mDragSelection.Reset();
    ClearDragFeedback();
    Release();
    mDragging = false;
    mSpeedParam = false;
}

}  // namespace Vantrel
