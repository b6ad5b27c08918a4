// Where a content view's rubber band lies and which values its height spans.
#include <algorithm>
#include "QV/KeyframeSegments.h"
#include "RL/KeyframeCurve.h"
#include "RUV/SequenceTimeLimits.h"
#include "TK/ComponentParam.h"
#include "TrackContentView.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// Sets two rectangles that the drawing code relies on: mRubberBandRect, across which values are
// mapped, and mKeyframeAreaRect, the clip for painting. Both depend on the view start, the zoom,
// the key item and the kind of param, so a change to one of these calls for a new run.
void TrackContentView::UpdateKeyframeArea() {
    if (!IsCreated()) return;
    const ZAF::Rect cr = ClientRect();
    const ContentPixelGrid grid = Grid();
    const std::int64_t p0 = grid.PixelIndex(mViewStart);
    std::int64_t s, e;
    if (mKeyItem) {
        s = grid.PixelIndex(mKeyItem->GetStart()) - p0;
        e = grid.PixelIndex(mKeyItem->GetEnd());
    } else {
        s = grid.PixelIndex(TickTime(0)) - p0;
        e = grid.PixelIndex(TickTime::FromSeconds(RUV::kMaximumTimecodeValue));
    }
    // s is already relative to the view start but e isn't, so p0 is taken off here. With p0 100, a
    // start index of 300 and an end index of 900, s is 200 and w is 600.
    const std::int64_t w = e - p0 - s;
    const std::int64_t h2 = mKeyframeImageHeight / 2;
    mRubberBandRect.x = s + 1;
    mRubberBandRect.y = cr.top + mLabelBand + h2 + 1;
    mRubberBandRect.width = w - 2;
    // Half an image height stays free above and below, so an image centred on the highest or
    // lowest value still fits into the area.
    mRubberBandRect.height = static_cast<std::int64_t>(cr.bottom) - (h2 + 5) - mRubberBandRect.y;
    ZAF::Rect area{cr.left + 1, cr.top + mLabelBand, cr.right, cr.bottom - 1};
    if (area.left < s + 1) area.left = TimeToX(s + 1);
    area.right -= 1;
    if (area.right > s + w - 1) area.right = TimeToX(s + w - 1);
    mKeyframeAreaRect = area;
    // Only the top moves down, to leave a row for the keyframe images; the bottom edge stays put.
    if (IsVelocityParam()) {
        const std::int64_t bottom = mRubberBandRect.y + mRubberBandRect.height;
        mRubberBandRect.y += mKeyframeImageHeight;
        mRubberBandRect.height = bottom - mRubberBandRect.y;
    }
    // A view too low for a band gets one of a single pixel with the same bottom edge: y 30 with
    // height -4 becomes y 25 with height 1. y is set first because it needs the old height.
    if (mRubberBandRect.height <= 0) {
        mRubberBandRect.y = mRubberBandRect.y + mRubberBandRect.height - 1;
        mRubberBandRect.height = 1;
    }
}

void TrackContentView::UpdateValueRange() {
    if (!mParam) return;
    mInverted = mParam->IsInverted();
    const std::int32_t kind = mParam->GetValueKind();
    switch (kind) {
        case 1:
        case 2:
        case 3:
        case 8:
        case 17:
            mMinValue = mParam->GetMinimum();
            mMaxValue = mParam->GetMaximum();
            return;
        case 4:
            mMinValue = 0.0;
            mMaxValue = 1.0;
            return;
        case 6:
        case 21: break;
        default:
            mMinValue = mMaxValue = 0.0;
            return;
    }
    mMinValue = mMaxValue = 0.0;
    const TickTime itemStart = mKeyItem ? mKeyItem->GetStart() : TickTime(0);
    const TickTime itemEnd = mKeyItem ? mKeyItem->GetEnd() : TickTime::FromSeconds(RUV::kMaximumTimecodeValue);
    // Velocity kinds are measured only over the visible part, so their range changes with
    // scrolling and zoom.
    const TickTime lo = std::max(itemStart, mViewStart);
    const TickTime hi = std::min(itemEnd, mViewStart + ContentPixelGrid::PixelsToTicks(ClientRect().Width(), mSecondsPerPixel));
    TickTime mlo = SequenceTimeToParamTime(lo), mhi = SequenceTimeToParamTime(hi);
    if (lo >= hi || mlo == mhi) {
        if (kind == 21) {
            mMinValue = -1.0;
            mMaxValue = 2.0;
        }
        return;
    }
    if (mhi < mlo) std::swap(mlo, mhi);
    // Param ticks per sequence tick, which turns one screen pixel into param time. The return
    // above rules out a zero divisor.
    const double ratio = static_cast<double>((mhi - mlo).GetTicks()) / static_cast<double>((hi - lo).GetTicks());
    const TickTime onePixel = ContentPixelGrid::PixelsToTicks(ratio, mSecondsPerPixel);
    mMinValue = QV::GetMinimumVelocity(mParam, mlo, mhi, onePixel, 1.0);
    mMaxValue = QV::GetMaximumVelocity(mParam, mlo, mhi, onePixel, 1.0);
    ExtendValueRangeByHandles(lo, hi);
    // Kind 21 shows at least -1 to 2, so a measured -0.5 to 3 becomes -1 to 3.
    if (kind == 21) {
        mMinValue = std::min(mMinValue, -1.0);
        mMaxValue = std::max(mMaxValue, 2.0);
    }
}

// A handle can reach beyond the curve itself, so the range is widened until the handles of all
// keyframes within the given time fit. Only kind 6 is affected.
void TrackContentView::ExtendValueRangeByHandles(TickTime start, TickTime end) {
    if (!mParam) return;
    TickTime a = start, b = end;
    if (mTimeTransform) {
        a = SequenceTimeToParamTime(start);
        b = SequenceTimeToParamTime(end);
        if (b < a) std::swap(a, b);
    }
    if (mParam->GetValueKind() != 6) return;
    const TK::ComponentParam* p = TK::AsComponentParam(mParam);
    if (!p) throw qorcore::classref::NullInterfaceException();
    const std::vector<RL::Keyframe>& keys = p->Data().keyframes;
    const RL::KeyframeCurve curve(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].position < a || keys[i].position > b) continue;
        TickTime t;
        double v = 0.0;
        if (curve.InHandle(i, t, v)) {
            mMinValue = std::min(mMinValue, v);
            mMaxValue = std::max(mMaxValue, v);
        }
        if (curve.OutHandle(i, t, v)) {
            mMinValue = std::min(mMinValue, v);
            mMaxValue = std::max(mMaxValue, v);
        }
    }
}

// Without a key item the range is open-ended. With a time transform the item's ends are mapped as
// offsets from its own start; without one they are returned as plain sequence times.
void TrackContentView::GetParamTimeRange(TickTime& start, TickTime& end) const {
    if (!mKeyItem) {
        start = qormediatypes::kTime_Zero;
        end = qormediatypes::kTime_Max;
        return;
    }
    if (mTimeTransform) {
        // The forward mapping of the item's ends, in order (a reversed clip's run backward).
        start = mTimeTransform->ForwardMap(TickTime(0), true);
        end = mTimeTransform->ForwardMap(mKeyItem->GetEnd() - mKeyItem->GetStart(), true);
        if (end < start) std::swap(start, end);
        return;
    }
    start = mKeyItem->GetStart();
    end = mKeyItem->GetEnd();
}

}  // namespace Vantrel
