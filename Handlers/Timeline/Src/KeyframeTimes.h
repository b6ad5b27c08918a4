#pragma once
#include "RUV/SequenceTimeLimits.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// The keyframe at a time is the one within this tolerance of it (254 ticks, a nanosecond).
inline constexpr qormediatypes::TickTime kKeyframeEpsilon{254};
// Neighbours are searched two tolerances away, so that the keyframe itself is not found again.
inline constexpr qormediatypes::TickTime kKeyframeNeighbourGap{508};
// The end of the time line of track keyframes: the largest timecode.
inline qormediatypes::TickTime MaximumTimecodeTime() { return qormediatypes::TickTime::FromSeconds(RUV::kMaximumTimecodeValue); }

}  // namespace Vantrel
