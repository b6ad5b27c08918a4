/*
 * Turns sequence times into whole scroll units and hands range and position to the base scroll
 * bar. SetVisibleRange stores the zoom first, because ToUnits divides by the ticks per pixel
 * derived from it, then settles the divisor that SetContentWidth and the position share. Both
 * setters skip the base call when nothing changed.
 */
#include "HorizontalScrollBar.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "RUV/SequenceTimeLimits.h"
#include "TimelineView.h"

namespace Vantrel {

HorizontalScrollBar::HorizontalScrollBar(TimelineView* parent) : ZAF::ScrollBar(parent, true) {}

HorizontalScrollBar::~HorizontalScrollBar() { mSequence = nullptr; }

qormediatypes::TickTime HorizontalScrollBar::GetPaddedEndTime() const {
    if (!mSequence) return qormediatypes::kTime_Zero;
    return RUV::PaddedEndTime(mSequence->GetEndTime());
}

std::int64_t HorizontalScrollBar::GetPixelTicks() const {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // The negated test also catches NaN, which fails every comparison. The initial zoom of -1 ends
    // here too, so times collapse to unit 0.
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return kLargest;
    const double inverse = 1.0 / mTimePerPixel;
    if (inverse == 0.0) return kLargest;
    const double q = static_cast<double>(qormediatypes::TickTime::kTicksPerSecond) / inverse;
    if (q >= static_cast<double>(kLargest)) return kLargest;
    // A zoom finer than a tick per pixel still counts at least one tick, so nothing divides by zero.
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(q));
}

std::int64_t HorizontalScrollBar::ToUnits(qormediatypes::TickTime time) const {
    return std::max<std::int64_t>(0, time.GetTicks() / GetPixelTicks());
}

void HorizontalScrollBar::SetContentWidth(std::int32_t width) {
    const std::int32_t oldWidth = mContentWidth;
    mContentWidth = width;
    std::int64_t n = ToUnits(GetPaddedEndTime());
    if (mRangeDivisor != 0.0) n = static_cast<std::int64_t>(static_cast<double>(n) / mRangeDivisor + 0.5);
    const auto range = static_cast<std::int32_t>(std::min<std::int64_t>(n, kMaximumRange));
    if (width == oldWidth && range == mRange) return;
    mRange = range;
    // The guard covers just the base call, so a handler running inside it can tell this change
    // from a user's scroll.
    mGuard = true;
    SetScrollParameters(0, mRange, width, std::max(width / 10, 1));
    mGuard = false;
}

void HorizontalScrollBar::SetVisibleRange(qormediatypes::TickTime base, double timePerPixel, bool updatePosition) {
    mBase = base;
    mTimePerPixel = timePerPixel;
    const std::int64_t n = ToUnits(GetPaddedEndTime());
    if (n > kMaximumRange) {
        // With n = 4294967292 the divisor is 2.0, and SetContentWidth gets 4294967292 / 2 + 0.5,
        // cut to 2147483646.
        const double r = static_cast<double>(n) / static_cast<double>(kMaximumRange);
        if (r != mRangeDivisor) {
            mRangeDivisor = r;
            SetContentWidth(mContentWidth);
        }
    } else {
        mRangeDivisor = 0.0;
    }
    if (!updatePosition) return;
    std::int64_t position = ToUnits(base);
    if (mRangeDivisor != 0.0) position = static_cast<std::int64_t>(static_cast<double>(position) / mRangeDivisor + 0.5);
    const auto p = static_cast<std::int32_t>(std::min<std::int64_t>(position, kMaximumRange));
    // The stored position starts at -1 and p is at least 0, so the first update always reaches the
    // bar.
    if (p == mPosition) return;
    mPosition = p;
    mGuard = true;
    SetScrollBarPosition(p, true);
    mGuard = false;
}

}  // namespace Vantrel
