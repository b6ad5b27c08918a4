#pragma once
// Where a time ruler puts its ticks and what its labels read: labelled ticks fall on round
// values of the time display in use (whole seconds, minutes, or round frame counts within a
// second), so a 29.97 fps drop-frame ruler reads 00;00;30;00 at its thirty-second tick.
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace ZAF {

struct TimeBarTick {
    qormediatypes::TickTime time;  // ruler time (before the zero point is added)
    bool labelled = false;
    Utf16String label;             // empty for the minor ticks
};

struct TimeBarTickRequest {
    qormediatypes::TickTime first;  // the visible range, ruler times
    qormediatypes::TickTime last;
    double secondsPerPixel = 0.0;
    double labelSpacing = 90.0;     // the least pixels between labelled ticks
    qormediatypes::FrameRate rate;  // the display's frame (or sample) rate
    int timeDisplay = 102;
    qormediatypes::TickTime zeroPoint;
    int minorPerMajor = 4;          // ticks between labels, when the step divides
};

// The ticks in order, at most a few hundred. Nothing for a zoom that is not positive and finite.
HOST_API std::vector<TimeBarTick> ComputeTimeBarTicks(const TimeBarTickRequest& request);

}  // namespace ZAF
