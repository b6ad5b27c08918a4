/*
 * Clamps a view's seconds per pixel to the host policy's limits and its base time to the range
 * scrolling may reach. ConstrainVisibleBaseTime puts the zoom through the virtual
 * ConstrainTimePerPixel first, since the visible span depends on it, so an override of that method
 * acts here too. The constraints change no state; SetVisibleBaseTime stores its values as given.
 */
#include "ZAF/ZoomLimiter.h"
#include <algorithm>
#include <cmath>
#include "HostPolicy.h"

namespace ZAF {

ZoomLimiter::~ZoomLimiter() = default;

void ZoomLimiter::SetVisibleBaseTime(qormediatypes::TickTime base, double timePerPixel) {
    mBase = base;
    mTimePerPixel = timePerPixel;
}

double ZoomLimiter::GetMinTimePerPixel() const {
    return mAudioFrameAlignment != 0 ? host::policy::kMinSecondsPerPixelAudio : host::policy::kMinSecondsPerPixel;
}

double ZoomLimiter::GetMaxTimePerPixel() const { return host::policy::kMaxSecondsPerPixel; }

void ZoomLimiter::CalculateZoomFactors(double& minZoom, double& maxZoom) const {
    // The reciprocal swaps the ends: the most seconds per pixel is the smallest zoom.
    minZoom = 1.0 / GetMaxTimePerPixel();
    maxZoom = 1.0 / GetMinTimePerPixel();
}

void ZoomLimiter::ConstrainTimePerPixel(const double& requested, double& result) const {
    // std::clamp would let NaN through, as its comparisons are all false.
    if (std::isnan(requested)) {
        result = host::policy::kDefaultSecondsPerPixel;
        return;
    }
    result = std::clamp(requested, GetMinTimePerPixel(), GetMaxTimePerPixel());
}

void ZoomLimiter::ConstrainVisibleBaseTime(const qormediatypes::TickTime& requested, const double& timePerPixel,
                                           qormediatypes::TickTime& result) const {
    double tpp = timePerPixel;
    ConstrainTimePerPixel(timePerPixel, tpp);
    std::int64_t low = 0;
    std::int64_t high = qormediatypes::kTime_Max.GetTicks();
    const qormediatypes::TickTime timeMax = GetTimeMax();
    if (timeMax.GetTicks() > 0) {
        // With a time max of 100 seconds, 500 pixels at 0.1 seconds show 50, so the base may reach
        // 50 seconds; at 0.2 everything fits and only 0 is left.
        const double span = std::max(0, mScrollWidth) * tpp * static_cast<double>(qormediatypes::TickTime::kTicksPerSecond);
        const double last = static_cast<double>(timeMax.GetTicks()) - span;
        high = last <= 0.0 ? 0 : static_cast<std::int64_t>(last);
    }
    std::int64_t t = requested.GetTicks();
    // An invalid time goes to the start instead of being clamped as a number.
    if (requested == qormediatypes::kTime_Invalid) t = 0;
    result = qormediatypes::TickTime(std::clamp(t, low, high));
}

double ZoomLimiter::GetSliderExponent(std::int32_t) const { return host::policy::kZoomSliderExponent; }

}  // namespace ZAF
