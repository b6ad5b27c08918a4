/*
 * Converts between time spans and pixels in ticks, treating an unusable scale as zero and holding
 * results within fixed limits. TimeToPixels divides by the whole-tick duration from PixelDuration,
 * whereas PixelsToTime multiplies in floating point, so a round trip need not be exact.
 */
#include "TrackAreaTimeScale.h"
#include <algorithm>
#include <cmath>

namespace Vantrel {

using qormediatypes::TickTime;

namespace {
bool HasScale(double secondsPerPixel) noexcept {
    return std::isfinite(secondsPerPixel) && secondsPerPixel > 0.0;
}
}  // namespace

std::int64_t TrackAreaTimeScale::PixelDuration(double secondsPerPixel) noexcept {
    if (!HasScale(secondsPerPixel)) return 0;
    const double ticks = static_cast<double>(TickTime::kTicksPerSecond) / (1.0 / secondsPerPixel);
    // The negated comparison also catches infinity, before a cast that would be undefined.
    if (!(ticks < static_cast<double>(qormediatypes::kTime_Max.GetTicks()))) return qormediatypes::kTime_Max.GetTicks();
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(ticks));
}

std::int32_t TrackAreaTimeScale::TimeToPixels(TickTime span, double secondsPerPixel) noexcept {
    const std::int64_t duration = PixelDuration(secondsPerPixel);
    if (duration == 0) return 0;
    const std::int64_t ticks = span.GetTicks();
    std::int64_t count = ticks / duration;
    // Integer division truncates towards zero, so negative remainders need a step down: a span of
    // -1 tick is pixel -1, not 0.
    if (ticks % duration != 0 && ticks < 0) --count;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, -kPixelClamp, kPixelClamp));
}

TickTime TrackAreaTimeScale::PixelsToTime(double pixels, double secondsPerPixel) noexcept {
    if (!HasScale(secondsPerPixel) || !std::isfinite(pixels)) return TickTime(0);
    const double ticks = pixels * secondsPerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    const double lo = static_cast<double>(qormediatypes::kTime_Min.GetTicks());
    const double hi = static_cast<double>(qormediatypes::kTime_Max.GetTicks());
    if (!(ticks > lo)) return qormediatypes::kTime_Min;
    if (!(ticks < hi)) return qormediatypes::kTime_Max;
    return TickTime(static_cast<std::int64_t>(ticks));
}

}  // namespace Vantrel
