#pragma once
#include <algorithm>
#include "HostPolicy.h"
#include "qormediatypes/TickTime.h"

namespace RUV {

// Seconds of room after a sequence's end that a timeline scrolls to.
inline constexpr double kTimePaddingAtEndOfSequence = host::policy::kTimePaddingAtEndOfSequence;
// The largest time a timecode shows, in seconds.
inline constexpr double kMaximumTimecodeValue = host::policy::kMaximumTimecodeValue;

// A sequence end plus the end padding, but not past the maximum timecode (an end already
// beyond it gets no padding).
inline qormediatypes::TickTime PaddedEndTime(qormediatypes::TickTime end) {
    const auto padding = qormediatypes::TickTime::FromSeconds(kTimePaddingAtEndOfSequence);
    const auto limit = qormediatypes::TickTime::FromSeconds(kMaximumTimecodeValue);
    return end + std::min(padding, std::max(qormediatypes::kTime_Zero, limit - end));
}

}  // namespace RUV
