#include "KeyframeNavigation.h"
#include "TrackContentView.h"

namespace Vantrel {

void GetKeyframeNavigation(TrackContentView&, KeyframeNavigation& out) {
    // Content views show no rubber bands yet: there is nothing to step to or add.
    out = KeyframeNavigation{};
}

}  // namespace Vantrel
