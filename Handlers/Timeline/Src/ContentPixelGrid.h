#pragma once
#include <cstdint>
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// The pixel grid of the content views: one pixel is one "frame" of a duration of
// 254016000000 × seconds-per-pixel ticks (truncated; kTime_Max when 1 / seconds-per-pixel is 0).
// Times are floored to whole pixels before they are compared, so the edges of neighbouring items
// and rows agree to the pixel.
class ContentPixelGrid {
public:
    static constexpr std::int64_t kClampX = 1000000000;

    ContentPixelGrid(qormediatypes::TickTime viewStart, double secondsPerPixel) noexcept;

    std::int64_t TicksPerPixel() const noexcept { return mTicksPerPixel; }
    // The whole pixel that holds t (floored, also for negative times).
    std::int64_t PixelIndex(qormediatypes::TickTime t) const noexcept;
    // A pixel offset clamped to ±1000000000, as a view x.
    static std::int32_t ClampToX(std::int64_t offset) noexcept;
    // The x of a time: its pixel index less that of the view start, clamped.
    std::int32_t XOf(qormediatypes::TickTime t) const noexcept;
    // The first time whose x is x (kTime_Max past the end of time).
    qormediatypes::TickTime PixelStart(std::int64_t x) const noexcept;
    // The time at x: the view start plus x × seconds-per-pixel in ticks (truncated).
    qormediatypes::TickTime TimeAt(std::int64_t x) const noexcept;
    // A pixel count as ticks (truncated; 0 when the product is 0).
    static qormediatypes::TickTime PixelsToTicks(double pixels, double secondsPerPixel) noexcept;

private:
    qormediatypes::TickTime mViewStart;
    double mSecondsPerPixel;
    std::int64_t mTicksPerPixel;
    std::int64_t mOrigin;
};

}  // namespace Vantrel
