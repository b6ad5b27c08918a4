#pragma once
#include "VisibleRangeControl.h"

namespace Vantrel {

class TrackViewArea;

// The visible range of the track area's timeline view, through the view's notifier; nothing
// happens while the area has no notifier.
class NotifierRangeControl final : public VisibleRangeControl {
public:
    explicit NotifierRangeControl(TrackViewArea* area) : mArea(area) {}
    bool IsBound() const;
    void ConstrainTimePerPixel(const double& requested, double& result) override;
    void ConstrainVisibleBaseTime(const qormediatypes::TickTime& requested, const double& timePerPixel,
                                  qormediatypes::TickTime& result) override;
    void SetVisibleBaseTime(const qormediatypes::TickTime& base, const double& timePerPixel, bool redraw) override;

private:
    TrackViewArea* mArea;
};

}  // namespace Vantrel
