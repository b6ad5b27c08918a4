#pragma once
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// What the tool gestures need of the timeline view's zoom and scroll: the limits of the zoom
// limiter and the change of the visible range (times per pixel in seconds).
class VisibleRangeControl {
public:
    virtual ~VisibleRangeControl() = default;
    virtual void ConstrainTimePerPixel(const double& requested, double& result) = 0;
    virtual void ConstrainVisibleBaseTime(const qormediatypes::TickTime& requested, const double& timePerPixel,
                                          qormediatypes::TickTime& result) = 0;
    virtual void SetVisibleBaseTime(const qormediatypes::TickTime& base, const double& timePerPixel, bool redraw) = 0;
};

}  // namespace Vantrel
