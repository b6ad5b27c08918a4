#pragma once
#include <cstdint>
#include "HostExport.h"

namespace QV::InterpolationModeUtilities {

// The editing model's mode of a keyframe from its incoming and outgoing codes: 0 hold, 1
// linear, 2 Bezier, 3 continuous Bezier, 4 auto Bezier; a speed keyframe's own codes (5 freeze
// start, 6 ramp start, 7 ramp end) win on either side; otherwise the outgoing side decides.
HOST_API std::uint32_t TKtoQVInterpolationMode(std::int32_t inCode, std::int32_t outCode);

}  // namespace QV::InterpolationModeUtilities
