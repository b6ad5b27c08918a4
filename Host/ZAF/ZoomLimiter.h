#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qormediatypes/TickTime.h"

namespace ZAF {

// Keeps a time view's zoom (seconds per pixel) and its visible base time within bounds.
// The bounds are the host's (host::policy): the finest zoom depends on whether edits align to
// video frames or to audio units; the base time stays in [0, time max − visible span], where
// the visible span is the scroll width times the zoom.
//
// Every constraint answers a finite, positive zoom and a base time in range, whatever it is given:
// a zero or negative zoom is raised to the finest one, an infinite one lowered to the coarsest,
// and a NaN becomes the default zoom.
class HOST_API ZoomLimiter {
public:
    ZoomLimiter() = default;
    virtual ~ZoomLimiter();

    void SetScrollWidthInPixels(int width) { mScrollWidth = width; }
    int GetScrollWidthInPixels() const { return mScrollWidth; }
    // Non-zero: edits align to audio units.
    void SetAudioFrameAlignment(std::uint32_t alignment) { mAudioFrameAlignment = alignment; }
    std::uint32_t GetAudioFrameAlignment() const { return mAudioFrameAlignment; }
    // The range the view last applied.
    void SetVisibleBaseTime(qormediatypes::TickTime base, double timePerPixel);
    qormediatypes::TickTime GetVisibleBaseTime() const { return mBase; }
    double GetTimePerPixel() const { return mTimePerPixel; }
    // The latest time scrolling reaches (the padded end); 0 or less means no upper bound.
    void SetTimeMax(qormediatypes::TickTime timeMax) { mTimeMax = timeMax; }
    virtual qormediatypes::TickTime GetTimeMax() const { return mTimeMax; }

    double GetMinTimePerPixel() const;
    double GetMaxTimePerPixel() const;
    // Zoom factors are pixels per second: minimum (the coarsest zoom) and maximum (the finest).
    void CalculateZoomFactors(double& minZoom, double& maxZoom) const;

    virtual void ConstrainTimePerPixel(const double& requested, double& result) const;
    virtual void ConstrainVisibleBaseTime(const qormediatypes::TickTime& requested, const double& timePerPixel,
                                          qormediatypes::TickTime& result) const;
    // The exponent of the zoom slider's curve for a slider of the given maximum.
    virtual double GetSliderExponent(std::int32_t sliderMaximum) const;

private:
    int mScrollWidth = 0;
    std::uint32_t mAudioFrameAlignment = 0;
    qormediatypes::TickTime mBase{};
    double mTimePerPixel = -1.0;
    qormediatypes::TickTime mTimeMax{};
};

}  // namespace ZAF
