/*
 * Turns a parameter's values, or their rate of change, into pixel points for drawing in a band.
 * Both kinds of polyline go through one column sampler and one mapping from value to y, and differ
 * in the function that supplies the value. The velocity functions share GetVelocityAt, so the
 * drawn line, the extremes and the single readout agree on what the speed is at a given time.
 */
#include "QV/KeyframeSegments.h"
#include <algorithm>
#include <cmath>
#include "TK/ComponentParam.h"
#include "RL/KeyframeCurve.h"

namespace QV {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// Y grows downwards, so the offset is taken from the bottom edge. For value 3 in 0 to 10 with y
// 100 and height 25, the offset 7.5 is cut to 7 and the result is 118. Values outside the range
// are not clamped and land outside the band.
std::int32_t ValueToBandY(double value, double minimum, double maximum, const BandRect& band) {
    const double h = static_cast<double>(band.height);
    const double offset = maximum - minimum == 0.0 ? h * 0.5 : (value - minimum) * h / (maximum - minimum);
    return static_cast<std::int32_t>(static_cast<double>(band.y) + h - std::trunc(offset));
}

namespace {

template <class ValueAt>
std::vector<BandPoint> Columns(TickTime start, TickTime end, const BandRect& rect, ValueAt valueAt) {
    std::vector<BandPoint> points;
    if (rect.width < 0) return points;
    points.reserve(static_cast<std::size_t>(rect.width) + 1);
    const long double span = static_cast<long double>(end.GetTicks() - start.GetTicks());
    // Both edges count, so a width of 4 over ticks 0 to 1000 samples 0, 250, 500, 750 and 1000. A
    // width of 0 gives a single point at start, where the fraction is set to 0 to avoid dividing
    // by zero.
    for (std::int64_t c = 0; c <= rect.width; ++c) {
        const long double f = rect.width == 0 ? 0.0L : static_cast<long double>(c) / static_cast<long double>(rect.width);
        const TickTime t(start.GetTicks() + static_cast<std::int64_t>(span * f));
        points.push_back(BandPoint{static_cast<std::int32_t>(rect.x + c), valueAt(t)});
    }
    return points;
}

}  // namespace

std::vector<BandPoint> CreateKeyframeSegment(const InterfaceRef<TK::IComponentParam>& param, TickTime start, TickTime end,
                                             const BandRect& rect) {
    if (!param) return {};
    const double lo = param->GetMinimum(), hi = param->GetMaximum();
    const std::int32_t kind = param->GetValueKind();
    return Columns(start, end, rect, [&](TickTime t) {
        double v = param->GetValueAt(t);
        // Whole-number and on/off parameters are rounded to values they can really take, so their
        // line moves in steps instead of sloping between keyframes.
        if (kind == TK::kParamKind_Int) v = std::trunc(v);
        if (kind == TK::kParamKind_Bool) v = v >= 0.5 ? 1.0 : 0.0;
        return ValueToBandY(v, lo, hi, rect);
    });
}

double GetVelocityAt(const InterfaceRef<TK::IComponentParam>& param, TickTime t, double scale) {
    const TK::ComponentParam* p = TK::AsComponentParam(param);
    if (!p) return 0.0;
    const TK::ParamData& d = p->Data();
    // With fewer than two keyframes there is no slope to measure, and the speed counts as 1 before
    // scaling.
    if (d.keyframes.size() < 2) return scale;
    return RL::KeyframeCurve(d.keyframes).SlopeAt(t, true, d.value) * scale;
}

std::vector<BandPoint> CreateVelocitySegment(const InterfaceRef<TK::IComponentParam>& param, TickTime start, TickTime end, double minimum,
                                             double maximum, const BandRect& rect, double scale) {
    if (!param) return {};
    return Columns(start, end, rect, [&](TickTime t) { return ValueToBandY(GetVelocityAt(param, t, scale), minimum, maximum, rect); });
}

namespace {
template <class Pick>
double VelocityOver(const InterfaceRef<TK::IComponentParam>& param, TickTime start, TickTime end, TickTime step, double scale, Pick pick) {
    if (end < start) std::swap(start, end);
    // The step is widened so that the loop takes at most 4096 samples, and the added 1 keeps it
    // positive even for a zero step or an empty span. A span of 40960 ticks with step 5 uses
    // max(5, 11) = 11.
    std::int64_t s = std::max<std::int64_t>(step.GetTicks(), (end.GetTicks() - start.GetTicks()) / 4096 + 1);
    // Seeding with the speed at start gives a result for an empty span too, where the loop does
    // not run.
    double best = GetVelocityAt(param, start, scale);
    for (std::int64_t t = start.GetTicks(); t < end.GetTicks(); t += s) best = pick(best, GetVelocityAt(param, TickTime(t), scale));
    return best;
}
}  // namespace

double GetMinimumVelocity(const InterfaceRef<TK::IComponentParam>& param, TickTime start, TickTime end, TickTime step, double scale) {
    return VelocityOver(param, start, end, step, scale, [](double a, double b) { return std::min(a, b); });
}

double GetMaximumVelocity(const InterfaceRef<TK::IComponentParam>& param, TickTime start, TickTime end, TickTime step, double scale) {
    return VelocityOver(param, start, end, step, scale, [](double a, double b) { return std::max(a, b); });
}

void GetVelocityYValue(const InterfaceRef<TK::IComponentParam>& param, TickTime t, double minimum, double maximum, const BandRect& rect,
                       double scale, std::int32_t& y, double& value) {
    value = GetVelocityAt(param, t, scale);
    y = ValueToBandY(value, minimum, maximum, rect);
}

}  // namespace QV
