#pragma once
#include <cstddef>
#include <vector>
#include "HostExport.h"
#include "RL/Keyframe.h"

namespace RL {

// The curve of a parameter through its keyframes (ordered by position). Values, direction
// handles and the drawn polylines all read this one curve:
// - before the first and after the last keyframe the value is that keyframe's;
// - after a hold side the value stays until the next keyframe;
// - two linear sides give a straight line;
// - otherwise a one-dimensional cubic through the handles: at k ± influence × span, of value
//   v ± speed × Δt. A linear side's handle lies on the straight line at a third of the span;
//   an auto side takes the neighbours' slope with influence 1/3, a continuous one uses one
//   speed on both sides.
// Speed keyframes: a freeze start holds, a ramp between the two halves of a split keyframe
// eases from the speed before to the speed after.
class HOST_API KeyframeCurve {
public:
    explicit KeyframeCurve(const std::vector<Keyframe>& keyframes) : mKeys(keyframes) {}

    double ValueAt(TickTime t, double staticValue) const;
    // The effective ease speeds of keyframe i (auto and linear sides computed).
    double InSpeed(std::size_t i) const;
    double OutSpeed(std::size_t i) const;
    // The handle of keyframe i toward its neighbour; false without that neighbour.
    bool InHandle(std::size_t i, TickTime& time, double& value) const;
    bool OutHandle(std::size_t i, TickTime& time, double& value) const;
    // The slope (units per second) of the curve at t, from the side given (after t when
    // forward).
    double SlopeAt(TickTime t, bool forward, double staticValue) const;

private:
    double Segment(std::size_t i, TickTime t) const;
    const std::vector<Keyframe>& mKeys;
};

// Seconds between two tick times.
inline double SecondsBetween(TickTime a, TickTime b) {
    return static_cast<double>(b.GetTicks() - a.GetTicks()) / static_cast<double>(TickTime::kTicksPerSecond);
}

}  // namespace RL
