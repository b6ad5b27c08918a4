/*
 * Evaluates a parameter between its keyframes and places the direction handles that shape it.
 * ValueAt settles an empty list, the ends and exact hits itself and leaves the rest to Segment,
 * which holds, runs straight or solves a cubic. That cubic goes through OutHandle and InHandle,
 * whose times come from the ease influences and whose values come from OutSpeed and InSpeed. The
 * keyframes must be sorted with no two neighbours at one position, since spans serve as divisors.
 * The curve keeps only a reference to the vector, so the vector must outlive it.
 */
#include "RL/KeyframeCurve.h"
#include <algorithm>
#include <cmath>

namespace RL {

namespace {

constexpr double kThird = 1.0 / 3.0;

// Codes outside the known range count as linear, as the default branches of InSpeed and OutSpeed
// treat them. RampStart is not linear, so a ramp's out side alone sends its segment to the cubic.
bool IsLinearSide(std::int32_t code) {
    return code == kInterpolation_Linear || code == kInterpolation_RampEnd || code > kInterpolation_RampEnd || code < 0;
}

// Only the two Bezier codes use the stored influence. The upper bound of 1 keeps a handle within
// its span, which the halving in Segment relies on.
double Influence(std::int32_t code, double stored) {
    if (code == kInterpolation_Bezier || code == kInterpolation_ContinuousBezier) return std::clamp(stored, 0.01, 1.0);
    return kThird;
}

// Cubic Bezier from a to d with the inner control values b and c. Segment uses it once for time
// and once for value with the same s.
double CubicAt(double a, double b, double c, double d, double s) {
    const double u = 1.0 - s;
    return u * u * u * a + 3.0 * u * u * s * b + 3.0 * u * s * s * c + s * s * s * d;
}

}  // namespace

// With the previous keyframe at 0, this one at 1000 and a Bezier influence of 0.5, the handle lies
// at 500. The cast drops the fraction, which can only move the handle toward its keyframe.
TickTime GetEaseInTime(const Keyframe& k, TickTime previous) {
    const double span = static_cast<double>(k.position.GetTicks() - previous.GetTicks());
    return TickTime(k.position.GetTicks() - static_cast<std::int64_t>(span * Influence(k.inCode, k.easeInInfluence)));
}

TickTime GetEaseOutTime(const Keyframe& k, TickTime next) {
    const double span = static_cast<double>(next.GetTicks() - k.position.GetTicks());
    return TickTime(k.position.GetTicks() + static_cast<std::int64_t>(span * Influence(k.outCode, k.easeOutInfluence)));
}

// For values 0, 10 and 40 at 0, 1 and 2 seconds, the middle keyframe gets 10 when linear, 20 when
// auto and 30 as a ramp end. A missing neighbour gives a slope of 0. The index is not checked.
double KeyframeCurve::InSpeed(std::size_t i) const {
    const Keyframe& k = mKeys[i];
    const bool hasPrev = i > 0;
    const bool hasNext = i + 1 < mKeys.size();
    auto slopeBefore = [&] { return hasPrev ? (k.value - mKeys[i - 1].value) / SecondsBetween(mKeys[i - 1].position, k.position) : 0.0; };
    auto slopeAfter = [&] { return hasNext ? (mKeys[i + 1].value - k.value) / SecondsBetween(k.position, mKeys[i + 1].position) : 0.0; };
    switch (k.inCode) {
        case kInterpolation_Hold: return 0.0;
        case kInterpolation_Bezier:
        case kInterpolation_ContinuousBezier: return k.easeInSpeed;
        case kInterpolation_AutoBezier:
            if (!hasPrev || !hasNext) return 0.0;
            return (mKeys[i + 1].value - mKeys[i - 1].value) / SecondsBetween(mKeys[i - 1].position, mKeys[i + 1].position);
        // Taking the slope of the following segment lets the ramp arrive at the speed that comes
        // after it.
        case kInterpolation_RampEnd: return slopeAfter();
        default: return slopeBefore();
    }
}

// Mirrors InSpeed: the default is the slope after the keyframe, and a ramp start takes the slope
// before it, so the ramp leaves at the old speed.
double KeyframeCurve::OutSpeed(std::size_t i) const {
    const Keyframe& k = mKeys[i];
    const bool hasPrev = i > 0;
    const bool hasNext = i + 1 < mKeys.size();
    auto slopeBefore = [&] { return hasPrev ? (k.value - mKeys[i - 1].value) / SecondsBetween(mKeys[i - 1].position, k.position) : 0.0; };
    auto slopeAfter = [&] { return hasNext ? (mKeys[i + 1].value - k.value) / SecondsBetween(k.position, mKeys[i + 1].position) : 0.0; };
    switch (k.outCode) {
        case kInterpolation_Hold:
        case kInterpolation_FreezeStart: return 0.0;
        case kInterpolation_Bezier:
        case kInterpolation_ContinuousBezier: return k.easeOutSpeed;
        case kInterpolation_AutoBezier:
            if (!hasPrev || !hasNext) return 0.0;
            return (mKeys[i + 1].value - mKeys[i - 1].value) / SecondsBetween(mKeys[i - 1].position, mKeys[i + 1].position);
        case kInterpolation_RampStart: return slopeBefore();
        default: return slopeAfter();
    }
}

bool KeyframeCurve::InHandle(std::size_t i, TickTime& time, double& value) const {
    if (i == 0 || i >= mKeys.size()) return false;
    const Keyframe& k = mKeys[i];
    time = GetEaseInTime(k, mKeys[i - 1].position);
    // Steps back along the speed: value 10 at 20 units per second with the handle 0.1 seconds
    // earlier gives 8.
    value = k.value - InSpeed(i) * SecondsBetween(time, k.position);
    return true;
}

bool KeyframeCurve::OutHandle(std::size_t i, TickTime& time, double& value) const {
    if (i + 1 >= mKeys.size()) return false;
    const Keyframe& k = mKeys[i];
    time = GetEaseOutTime(k, mKeys[i + 1].position);
    value = k.value + OutSpeed(i) * SecondsBetween(k.position, time);
    return true;
}

// Needs a keyframe at i + 1 and t between the two positions.
double KeyframeCurve::Segment(std::size_t i, TickTime t) const {
    const Keyframe& a = mKeys[i];
    const Keyframe& b = mKeys[i + 1];
    // The out side alone decides a hold. The jump to the next value comes from ValueAt, which
    // picks the next keyframe once t reaches it.
    if (a.outCode == kInterpolation_Hold || a.outCode == kInterpolation_FreezeStart) return a.value;
    const double span = static_cast<double>(b.position.GetTicks() - a.position.GetTicks());
    const double x = static_cast<double>(t.GetTicks() - a.position.GetTicks());
    if (IsLinearSide(a.outCode) && IsLinearSide(b.inCode)) return a.value + (b.value - a.value) * (x / span);
    TickTime t1, t2;
    double v1 = 0.0, v2 = 0.0;
    // The results can be ignored because both keyframes of the segment exist.
    OutHandle(i, t1, v1);
    InHandle(i + 1, t2, v2);
    const double x1 = static_cast<double>(t1.GetTicks() - a.position.GetTicks());
    const double x2 = static_cast<double>(t2.GetTicks() - a.position.GetTicks());
    // The handles' times lie inside the span, so x(s) rises: find s by halving.
    double lo = 0.0, hi = 1.0;
    // Sixty halvings narrow s to about the precision of a double, and the fixed count guarantees
    // an end.
    for (int n = 0; n < 60; ++n) {
        const double mid = 0.5 * (lo + hi);
        if (CubicAt(0.0, x1, x2, span, mid) < x) lo = mid;
        else hi = mid;
    }
    return CubicAt(a.value, v1, v2, b.value, 0.5 * (lo + hi));
}

double KeyframeCurve::ValueAt(TickTime t, double staticValue) const {
    if (mKeys.empty()) return staticValue;
    if (t <= mKeys.front().position) return mKeys.front().value;
    if (t >= mKeys.back().position) return mKeys.back().value;
    const auto it = std::upper_bound(mKeys.begin(), mKeys.end(), t,
                                     [](TickTime v, const Keyframe& k) { return v < k.position; });
    // The search finds the first keyframe after t, so the one before it starts the segment. With
    // positions 0, 10 and 20 and t at 15 it finds index 2, giving i = 1. The end checks above
    // ensure that both exist.
    const std::size_t i = static_cast<std::size_t>(it - mKeys.begin()) - 1;
    if (mKeys[i].position == t) return mKeys[i].value;
    return Segment(i, t);
}

// Takes a difference over a short probe on one side of t, so a corner at a keyframe gives the
// slope of the chosen side. The earlier time is a in both directions, which keeps the sign right.
double KeyframeCurve::SlopeAt(TickTime t, bool forward, double staticValue) const {
    constexpr std::int64_t kProbe = 25401600;  // 0.1 ms
    const TickTime a = forward ? t : TickTime(t.GetTicks() - kProbe);
    const TickTime b = forward ? TickTime(t.GetTicks() + kProbe) : t;
    return (ValueAt(b, staticValue) - ValueAt(a, staticValue)) / SecondsBetween(a, b);
}

}  // namespace RL
