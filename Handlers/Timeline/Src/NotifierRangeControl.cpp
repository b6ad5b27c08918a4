/*
 * Passes visible-range requests on to the notifier of the track area, fetched anew on each call,
 * so a notifier that is set or removed later is respected.
 */
#include "NotifierRangeControl.h"
#include "Notifier.h"
#include "TrackViewArea.h"

namespace Vantrel {

bool NotifierRangeControl::IsBound() const { return mArea != nullptr && mArea->GetNotifier() != nullptr; }

// While unbound, result keeps whatever the caller put there, so it must hold a usable value before
// the call.
void NotifierRangeControl::ConstrainTimePerPixel(const double& requested, double& result) {
    if (IsBound()) mArea->GetNotifier()->ConstrainTimePerPixel(requested, result);
}

void NotifierRangeControl::ConstrainVisibleBaseTime(const qormediatypes::TickTime& requested, const double& timePerPixel,
                                                    qormediatypes::TickTime& result) {
    if (IsBound()) mArea->GetNotifier()->ConstrainVisibleBaseTime(requested, timePerPixel, result);
}

void NotifierRangeControl::SetVisibleBaseTime(const qormediatypes::TickTime& base, const double& timePerPixel, bool redraw) {
    if (IsBound()) mArea->GetNotifier()->SetVisibleBaseTime(base, timePerPixel, redraw);
}

}  // namespace Vantrel
