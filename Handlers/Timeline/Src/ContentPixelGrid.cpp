/*
 * Converts between times and view pixels on a grid anchored at time zero, not at the view start.
 * The constructor fixes the pixel duration and the view start's index, and the other conversions
 * build on these two.
 */
#include "ContentPixelGrid.h"
#include <algorithm>

namespace Vantrel {

using qormediatypes::TickTime;

ContentPixelGrid::ContentPixelGrid(TickTime viewStart, double secondsPerPixel) noexcept
    : mViewStart(viewStart), mSecondsPerPixel(secondsPerPixel) {
    const double rate = secondsPerPixel == 0.0 ? 0.0 : 1.0 / secondsPerPixel;
    if (rate == 0.0) {
        mTicksPerPixel = qormediatypes::kTime_Max.GetTicks();
    } else {
        // At 0.01 seconds per pixel this gives 2540160000 ticks. The lower bound of 1 keeps
        // PixelIndex from dividing by zero.
        const double ticks = static_cast<double>(TickTime::kTicksPerSecond) / rate;
        mTicksPerPixel = ticks >= static_cast<double>(qormediatypes::kTime_Max.GetTicks())
                             ? qormediatypes::kTime_Max.GetTicks()
                             : std::max<std::int64_t>(1, static_cast<std::int64_t>(ticks));
    }
    mOrigin = PixelIndex(viewStart);
}

std::int64_t ContentPixelGrid::PixelIndex(TickTime t) const noexcept {
    const std::int64_t v = t.GetTicks();
    std::int64_t q = v / mTicksPerPixel;
    // Integer division truncates toward zero, so negative remainders need one step down: with 10
    // ticks per pixel, -1 gives -1, not 0.
    if (v % mTicksPerPixel != 0 && v < 0) --q;
    return q;
}

std::int32_t ContentPixelGrid::ClampToX(std::int64_t offset) noexcept {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(offset, -kClampX, kClampX));
}

std::int32_t ContentPixelGrid::XOf(TickTime t) const noexcept { return ClampToX(PixelIndex(t) - mOrigin); }

// With 10 ticks per pixel and a view start of 15, x 0 starts at 10, while TimeAt(0) is 15. An
// overflow ends at the limit on its own side.
TickTime ContentPixelGrid::PixelStart(std::int64_t x) const noexcept {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(x + mOrigin, mTicksPerPixel, &ticks)) return x + mOrigin < 0 ? qormediatypes::kTime_Min : qormediatypes::kTime_Max;
    return TickTime(ticks);
}

TickTime ContentPixelGrid::TimeAt(std::int64_t x) const noexcept {
    return mViewStart + PixelsToTicks(static_cast<double>(x), mSecondsPerPixel);
}

TickTime ContentPixelGrid::PixelsToTicks(double pixels, double secondsPerPixel) noexcept {
    const double product = pixels * secondsPerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    return product == 0.0 ? qormediatypes::kTime_Zero : TickTime(static_cast<std::int64_t>(product));
}

}  // namespace Vantrel
