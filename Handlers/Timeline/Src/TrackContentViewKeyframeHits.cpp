// What of a rubber band lies under a point: a keyframe, a direction handle, a handle's line or
// the band.
#include <algorithm>
#include <cmath>
#include "ControlPointEditor.h"
#include "KeyframeTimes.h"
#include "EditorController.h"
#include "QV/KeyframeSegments.h"
#include "RL/KeyframeCurve.h"
#include "TK/ComponentParam.h"
#include "TrackContentView.h"
#include "ZAF/ScaleFactor.h"
#include "ZUN/ApplicationType.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::TickTime;

namespace {

// Lookups pass through a time conversion, so a keyframe counts as found when it lies within this
// distance, not only on an exact match.
constexpr TickTime kEpsilon = kKeyframeEpsilon;
// Step taken away from a keyframe before asking for its neighbour, so that the search does not
// return the same keyframe again.
constexpr TickTime kTwoEpsilon = kKeyframeNeighbourGap;
// Distance from a keyframe at which the parameter is sampled to learn whether its value rises or
// falls there.
constexpr std::int64_t kVelocityProbe = 25401600;

// The index of the keyframe at the position, or the count.
std::size_t IndexOf(const std::vector<RL::Keyframe>& keys, TickTime at) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].position == at) return i;
    return keys.size();
}

// Left squared because the callers only compare distances. The deltas are 64-bit before they are
// multiplied, so far points do not overflow the product.
std::int64_t SquaredDistance(const ZAF::Point& a, const ZAF::Point& b) {
    const std::int64_t dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// Finds the pixel of one handle of the keyframe at sequence time t. With velocity set, handleValue
// is a speed instead of a parameter value. Use the outputs only on true: some failing paths have
// already written part of them.
bool TrackContentView::GetBezierHandlePoint(TickTime t, bool outgoing, bool velocity, TickTime& handleTime, double& handleValue,
                                            ZAF::Point& point) const {
    if (!mParam || !IsTimeInKeyframeRange(t)) return false;
    const TickTime p = SequenceTimeToParamTime(t);
    if (!mParam->IsTimeVarying()) return false;
    const TickTime k = mParam->FindNearestKeyframe(p, kEpsilon);
    if (k == kTime_Invalid) return false;
    // A handle needs a keyframe on its own side, so the first keyframe has no incoming handle and
    // the last has no outgoing one.
    const TickTime neighbour = outgoing ? mParam->GetNextKeyframe(k) : mParam->GetPreviousKeyframe(k);
    if (neighbour == kTime_Invalid) return false;
    const TK::ComponentParam* model = TK::AsComponentParam(mParam);
    if (!model) return false;
    const std::vector<RL::Keyframe>& keys = model->Data().keyframes;
    // Exact comparison is enough here, because k is a position the parameter itself returned.
    const std::size_t i = IndexOf(keys, k);
    if (i == keys.size()) return false;
    const RL::KeyframeCurve curve(keys);
    const std::int32_t kind = mParam->GetValueKind();
    TickTime paramHandle = k;
    if (!velocity) {
        if (!HasBezierHandles(t)) return false;
        if (kind != 1 && kind != 2 && kind != 3 && kind != 17 && kind != 8 && kind != 21) return false;
        if (!(outgoing ? curve.OutHandle(i, paramHandle, handleValue) : curve.InHandle(i, paramHandle, handleValue))) return false;
        // Kind 1 moves in whole steps from the keyframe's value, cut towards that value: with a
        // key at 10, a handle at 12.7 becomes 12 and one at 7.4 becomes 8.
        if (kind == 1) handleValue = keys[i].value + std::trunc(handleValue - keys[i].value);
        handleTime = ParamTimeToSequenceTime(paramHandle);
    } else {
        if (kind == 21) {
            // Only a placeholder time for kind 21, replaced further down by the midpoint of the
            // segment.
            handleTime = t;
        } else {
            double unused = 0.0;
            if (!(outgoing ? curve.OutHandle(i, paramHandle, unused) : curve.InHandle(i, paramHandle, unused))) return false;
            handleTime = ParamTimeToSequenceTime(paramHandle);
        }
        handleValue = outgoing ? curve.OutSpeed(i) : curve.InSpeed(i);
    }
    point.x = XOfTime(handleTime);
    if (kind != 21) {
        const double h = static_cast<double>(mRubberBandRect.height);
        // The offset counts up from the bottom of the band. With y 100, height 40 and range 0 to
        // 100, value 25 gives offset 10 and pixel 130; inverted, the offset is 30 and the pixel
        // 110. An empty range uses mid-height, which also avoids dividing by zero.
        double offset = mMaxValue - mMinValue == 0.0 ? h * 0.5 : (handleValue - mMinValue) * h / (mMaxValue - mMinValue);
        if (mInverted && mMaxValue - mMinValue != 0.0) offset = h - offset;
        point.y = static_cast<std::int32_t>(static_cast<double>(mRubberBandRect.y) + h - std::trunc(offset));
        return true;
    }
    // The speed handle: a short stroke on the speed band halfway to the next keyframe.
    const TickTime next = mParam->GetNextKeyframe(k);
    if (next == kTime_Invalid) return false;
    // Halving the difference instead of the sum keeps the intermediate value small: 100 and 300
    // give 100 + 200 / 2 = 200.
    const TickTime mid(k.GetTicks() + (next.GetTicks() - k.GetTicks()) / 2);
    handleTime = ParamTimeToSequenceTime(mid);
    point.x = XOfTime(handleTime);
    double speedValue = 0.0;
    QV::GetVelocityYValue(mParam, mid, mMinValue, mMaxValue,
                          QV::BandRect{mRubberBandRect.x, mRubberBandRect.y, mRubberBandRect.width, mRubberBandRect.height}, 1.0, point.y,
                          speedValue);
    const double before = mParam->GetValueAt(TickTime(k.GetTicks() - kVelocityProbe));
    double after = mParam->GetValueAt(TickTime(k.GetTicks() + kVelocityProbe));
    // When the next keyframe has mode 7 the second sample is taken beyond it, so the comparison
    // covers the whole stretch between the two keyframes.
    if (GetKeyframeInterpolationMode(ParamTimeToSequenceTime(next)) == 7) after = mParam->GetValueAt(TickTime(next.GetTicks() + kVelocityProbe));
    // The stroke is a quarter of the band height, held between 5 and 25 pixels: height 60 gives
    // 15, height 10 gives 5, height 200 gives 25.
    const float size = std::clamp(static_cast<float>(mRubberBandRect.height) * 0.25f, 5.0f, 25.0f);
    const double speed = outgoing ? curve.OutSpeed(i) : curve.InSpeed(i);
    double angle = 0.0;
    // Equal samples leave the angle at 0, which is a vertical stroke. A rising value turns it by
    // minus the speed, a falling one by the speed plus a half turn.
    if (after > before) angle = -speed;
    else if (before > after) angle = speed + 180.0;
    const float radians = static_cast<float>(angle * 0.017453292519943295);
    const int dy = static_cast<int>(std::cos(radians) * size), dx = static_cast<int>(std::sin(radians) * size);
    // Both handles start from the same midpoint and go opposite ways: at angle 0 and size 15 the
    // outgoing one ends 15 pixels above it and the incoming one 15 below.
    if (outgoing) {
        point.y -= dy;
        point.x -= dx;
    } else {
        point.y += dy;
        point.x += dx;
    }
    return true;
}

// Cohen-Sutherland clipping: each end gets a bit for every edge it lies beyond, and outside ends
// are moved onto the edges until both codes are 0 or share a bit. The comparisons are strict, so
// merely touching the border counts as a hit.
bool TrackContentView::SegmentIntersectsRect(const ZAF::Point& a, const ZAF::Point& b, const ZAF::Rect& r) {
    const double left = r.left, right = r.right, top = r.top, bottom = r.bottom;
    auto code = [&](double x, double y) {
        int c = 0;
        if (x < left) c |= 1;
        else if (x > right) c |= 2;
        if (y > bottom) c |= 4;
        else if (y < top) c |= 8;
        return c;
    };
    double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
    int c0 = code(x0, y0), c1 = code(x1, y1);
    while (c0 != 0 || c1 != 0) {
        // Both ends lie beyond the same edge, so nothing between them can reach the rectangle.
        if ((c0 & c1) != 0) return false;
        const int out = c0 != 0 ? c0 : c1;
        double x = 0.0, y = 0.0;
        if (out & 1) {
            // The divisor is not zero: the ends share no bit, so only one of them is beyond this
            // edge. From (0,0) to (10,10) with left at 4, the end moves to (4,4).
            y = y0 + (y1 - y0) * (left - x0) / (x1 - x0);
            x = left;
        } else if (out & 2) {
            y = y0 + (y1 - y0) * (right - x0) / (x1 - x0);
            x = right;
        } else if (out & 4) {
            x = x0 + (x1 - x0) * (bottom - y0) / (y1 - y0);
            y = bottom;
        } else {
            x = x0 + (x1 - x0) * (top - y0) / (y1 - y0);
            y = top;
        }
        if (out == c0) {
            x0 = x;
            y0 = y;
            c0 = code(x0, y0);
        } else {
            x1 = x;
            y1 = y;
            c1 = code(x1, y1);
        }
    }
    return true;
}

// Tests in order of priority: handle, keyframe, band, handle line. A keyframe hit returns true
// with onBand, onHandle and onHandleLine all false, so callers must not take cleared flags for a
// miss.
bool TrackContentView::HitTestRubberBand(const ZAF::Point& p, ZAF::KeyModifiers mods, RubberBandHit& hit) {
    if (!mComponentChain || !mParam) return false;
    const bool velocity = IsVelocityParam();
    const std::int32_t kind = mParam->GetValueKind();
    hit.onBand = hit.onHandle = hit.onHandleLine = false;
    const std::int32_t halfWidth = mKeyframeImageWidth / 2 + 1, halfHeight = mKeyframeImageHeight / 2;
    // The box is half-open, so a pointer exactly on its right or bottom edge is outside.
    auto inBox = [&](const ZAF::Point& q, const ZAF::Point& c) {
        return c.x - halfWidth <= q.x && q.x < c.x + halfWidth && c.y - halfHeight <= q.y && q.y < c.y + halfHeight;
    };
    const ContentPixelGrid grid = Grid();
    const TickTime T(mViewStart.GetTicks() + static_cast<std::int64_t>(p.x) * grid.TicksPerPixel());
    // The tolerance is a full view width, so a keyframe far from the pointer is still found; its
    // handles may reach the pointer even when the keyframe does not.
    const TickTime tolerance(static_cast<std::int64_t>(ClientRect().Width()) * grid.TicksPerPixel());
    ControlPointEditor* editor = mEditorController ? &mEditorController->GetControlPointEditor() : nullptr;
    auto selected = [&](TickTime seq) { return editor && editor->IsKeyframeSelected(this, mKeyItem, SequenceTimeToParamTime(seq)); };

    bool keyFound = false, keyInRange = false;
    TickTime kTime;
    ZAF::Point kp, centre;
    const TickTime nearest = mParam->FindNearestKeyframe(SequenceTimeToParamTime(T), tolerance);
    if (nearest != kTime_Invalid) {
        keyFound = true;
        kTime = ParamTimeToSequenceTime(nearest);
        if (IsTimeInKeyframeRange(kTime)) {
            double value = 0.0;
            if (!TimeToRubberBandPoint(kTime, value, kp)) return false;
            keyInRange = true;
            hit.keyframeTime = kTime;
            hit.value = value;
            // A velocity parameter's keyframe is tested in a row at the top of the keyframe area,
            // whatever its value; others are tested on the band.
            centre = ZAF::Point{kp.x, velocity ? mKeyframeAreaRect.top + 1 + halfHeight : kp.y};
        }
    }
    bool checked = false;
    bool side = false;
    ZAF::Point a;
    bool haveA = false;
    std::uint32_t mode = 0xFFFFFFFFu;
    if (keyFound) {
        side = T >= kTime;
        // On a reversed item parameter time runs against sequence time, so a pointer to the right
        // of the keyframe is on its incoming side.
        if (IsItemReversed()) side = !side;
        TickTime at;
        double av = 0.0;
        haveA = GetBezierHandlePoint(kTime, side, velocity, at, av, a);
        const bool ksel = selected(kTime);
        const TickTime kParam = SequenceTimeToParamTime(kTime);
        const TickTime n = side ? mParam->GetNextKeyframe(kParam + kTwoEpsilon) : mParam->GetPreviousKeyframe(kParam - kTwoEpsilon);
        bool bValid = false, nsel = false;
        ZAF::Point b;
        TickTime nTime;
        if (n != kTime_Invalid) {
            nTime = ParamTimeToSequenceTime(n);
            TickTime bt;
            double bv = 0.0;
            // The neighbour's handle facing back into the same segment is the other candidate,
            // hence the opposite side.
            bValid = IsTimeInKeyframeRange(nTime) && GetBezierHandlePoint(nTime, !side, velocity, bt, bv, b);
            nsel = selected(nTime);
        }
        // Handles can be hit only if one of the segment's two keyframes is selected.
        if (ksel || nsel) {
            bool useB = false;
            if (haveA) {
                // The near keyframe's handle a is kept unless b is strictly closer and its box
                // holds the pointer. At squared distances 25 and 16, b wins only if the pointer is
                // also inside b's box.
                checked = !bValid || SquaredDistance(p, b) >= SquaredDistance(p, a) || !inBox(p, b);
                useB = !checked;
            } else {
                useB = bValid && SquaredDistance(p, b) < SquaredDistance(p, kp) && inBox(p, b);
            }
            if (useB) {
                // All the state moves to the neighbour together, so the later tests and the
                // reported time, value and side describe one keyframe.
                double value = 0.0;
                if (!TimeToRubberBandPoint(nTime, value, kp)) return false;
                kTime = nTime;
                hit.keyframeTime = nTime;
                hit.value = value;
                centre = ZAF::Point{kp.x, velocity ? mKeyframeAreaRect.top + 1 + halfHeight : kp.y};
                side = !side;
                a = b;
                haveA = true;
                checked = true;
            }
        }
    }
    if (checked && haveA) {
        mode = GetKeyframeInterpolationMode(kTime);
        if (mode == 7) {
            const TickTime prev = mParam->GetPreviousKeyframe(SequenceTimeToParamTime(kTime));
            if (prev != kTime_Invalid) {
                TickTime at;
                double av = 0.0;
                GetBezierHandlePoint(ParamTimeToSequenceTime(prev), side, velocity, at, av, a);
            }
        }
        hit.handleOutgoing = side;
        if (inBox(p, a)) {
            if (velocity) {
                hit.onHandle = true;
                return true;
            }
            // A handle within 2 pixels of its keyframe would hide it, so a pointer that is also
            // that close falls through to the keyframe test. With the key at (100,50) and the
            // handle at (101,50), pointer (102,51) goes to the keyframe, (103,50) to the handle.
            if (std::abs(a.x - kp.x) > 2 || std::abs(a.y - kp.y) > 2 || std::abs(p.x - kp.x) > 2 || std::abs(p.y - kp.y) > 2) {
                hit.onHandle = true;
                return true;
            }
            if (hit.onHandle) return true;
        } else if (kind == 21) {
            TickTime ot;
            double ov = 0.0;
            ZAF::Point o;
            // For kind 21 the two handles leave one midpoint in opposite directions, so the other
            // one may be under the pointer as well.
            if (GetBezierHandlePoint(kTime, !side, velocity, ot, ov, o) && inBox(p, o)) {
                if (mode == 7) TimeToRubberBandPoint(kTime, hit.value, kp);
                hit.handleOutgoing = !side;
                hit.onHandle = true;
                return true;
            }
        }
    }
    if (keyInRange && inBox(p, centre)) return true;
    if (kind == 6) return false;
    bool lineHit = false;
    // A line hit is only remembered here. The band is tested next, and if it matches too, onBand
    // and onHandleLine are both set.
    if (checked && haveA && mode != 4 && kind != 21) {
        const ZAF::Rect box = ZAF::Rect::FromXYWH(p.x - halfWidth, p.y - halfHeight, 2 * halfWidth, 2 * halfHeight);
        if (SegmentIntersectsRect(kp, a, box)) {
            hit.onHandleLine = true;
            lineHit = true;
        }
    }
    std::int32_t tol = halfHeight;
    if (ZUN::GetApplicationType() == 4 || (mEditorController && mEditorController->GetToolVariant(mods) == 100)) tol = 2;
    std::int32_t bandY = 0;
    double bandValue = 0.0;
    bool bandCounts = true;
    const TickTime pT = SequenceTimeToParamTime(T);
    if (kind == 21) {
        QV::GetVelocityYValue(mParam, pT, mMinValue, mMaxValue,
                              QV::BandRect{mRubberBandRect.x, mRubberBandRect.y, mRubberBandRect.width, mRubberBandRect.height}, 1.0, bandY,
                              bandValue);
        // For kind 21 the mode of the keyframe before the pointer decides whether the band can be
        // hit. Without such a keyframe, with mode 0 or 6, or with a band value of 0, it cannot.
        const TickTime before = mParam->GetPreviousKeyframe(pT);
        bandCounts = false;
        if (before != kTime_Invalid) {
            const std::uint32_t m = GetKeyframeInterpolationMode(ParamTimeToSequenceTime(before));
            bandCounts = m != 0 && m != 6 && bandValue != 0.0;
        }
    } else {
        ZAF::Point bp;
        TimeToRubberBandPoint(T, bandValue, bp);
        bandY = bp.y;
    }
    if (bandCounts && bandY - tol <= p.y && p.y < bandY + tol) {
        hit.onBand = true;
        hit.bandEditable = mParam->IsTimeVarying() || ZUN::GetApplicationType() == 4;
        hit.bandHasRange = mMaxValue - mMinValue != 0.0;
        hit.bandTime = T;
        hit.value = bandValue;
        return true;
    }
    if (lineHit) return true;
    if (kind == 21) {
        const TickTime before = mParam->GetPreviousKeyframe(pT);
        // A strip measured from the top of the view, not from the band: at scale 1.5, s is 24 and
        // rows 25 to 33 match. It returns true without setting a flag.
        const std::int32_t s = static_cast<std::int32_t>(std::lround(ZAF::GetScaleFactor() * 16.0f));
        if (before != kTime_Invalid && GetKeyframeInterpolationMode(ParamTimeToSequenceTime(before)) == 6 && s < p.y && p.y < s + 10)
            return true;
    }
    return false;
}

}  // namespace Vantrel
