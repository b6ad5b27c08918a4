#pragma once
#include <cstdint>
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// The time scale of the track area: seconds per pixel to ticks per pixel and back.
//
// A pixel lasts trunc(254016000000 x seconds per pixel) ticks. A scale that is zero, negative
// or not finite has no pixel duration: every span is then 0 pixels and every pixel span 0 ticks.
// A scale so fine that a pixel would last less than one tick counts one tick per pixel, so no
// conversion ever divides by zero. Pixel counts are clamped to +-1000000000.
class TrackAreaTimeScale {
public:
    static constexpr std::int64_t kPixelClamp = 1000000000;

    // Ticks per pixel; 0 when the scale has no pixel duration.
    static std::int64_t PixelDuration(double secondsPerPixel) noexcept;
    // The number of whole pixels in span (rounded towards minus infinity), clamped.
    static std::int32_t TimeToPixels(qormediatypes::TickTime span, double secondsPerPixel) noexcept;
    // pixels x seconds per pixel x 254016000000, truncated; kept inside kTime_Min .. kTime_Max.
    static qormediatypes::TickTime PixelsToTime(double pixels, double secondsPerPixel) noexcept;
};

}  // namespace Vantrel
