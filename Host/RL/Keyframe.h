#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qormediatypes/TickTime.h"

namespace RL {

using qormediatypes::TickTime;

// Temporal interpolation codes of one side of a keyframe. The speed (time-remapping)
// parameter adds its own codes: 5 a freeze starts at the keyframe, 6 the first half of a split
// keyframe (a speed ramp follows), 7 its second half (a ramp ends there).
enum InterpolationCode : std::int32_t {
    kInterpolation_Hold = 0,
    kInterpolation_Linear = 1,
    kInterpolation_Bezier = 2,
    kInterpolation_ContinuousBezier = 3,
    kInterpolation_AutoBezier = 4,
    kInterpolation_FreezeStart = 5,
    kInterpolation_RampStart = 6,
    kInterpolation_RampEnd = 7,
};

// Kinds of speed keyframes: 6 plain, 7 and 8 the second and first half of a split keyframe.
enum SpeedKeyframeKind : std::uint32_t {
    kSpeedKeyframe_None = 0,
    kSpeedKeyframe_Plain = 6,
    kSpeedKeyframe_SecondHalf = 7,
    kSpeedKeyframe_FirstHalf = 8,
};

// A keyframe of a parameter, at a position in parameter time. The ease speeds are value units
// per second; an influence is the share of the span to the neighbour on that side where the
// direction handle lies.
struct Keyframe {
    TickTime position{0};
    std::int32_t inCode = kInterpolation_Linear;
    std::int32_t outCode = kInterpolation_Linear;
    double easeInSpeed = 0.0;
    double easeInInfluence = 1.0 / 3.0;
    double easeOutSpeed = 0.0;
    double easeOutInfluence = 1.0 / 3.0;
    double value = 0.0;
    std::uint32_t kind = kSpeedKeyframe_None;
    bool operator==(const Keyframe&) const = default;
};

// The times of a keyframe's direction handles, from the position of its neighbour on that side.
HOST_API TickTime GetEaseInTime(const Keyframe& keyframe, TickTime previous);
HOST_API TickTime GetEaseOutTime(const Keyframe& keyframe, TickTime next);

}  // namespace RL
