/*
 * Resets the caller's struct before the view writes into it, so a field left unwritten holds its
 * default.
 */
#include "KeyframeNavigation.h"
#include "TrackContentView.h"

namespace Vantrel {

void GetKeyframeNavigation(TrackContentView& view, KeyframeNavigation& out) {
    out = KeyframeNavigation{};
    view.GetKeyframeNavigation(out.hasPrevious, out.keyframeAtTime, out.hasNext, out.previousTime, out.currentTime, out.nextTime,
                               out.item, out.canAdd);
}

}  // namespace Vantrel
