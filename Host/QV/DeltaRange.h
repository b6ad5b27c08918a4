#pragma once
#include <algorithm>
#include "HostExport.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// The offsets that an edit allows, [lo, hi]; the limits of several items intersect.
struct HOST_API DeltaRange {
    qormediatypes::TickTime lo = qormediatypes::kTime_Min;
    qormediatypes::TickTime hi = qormediatypes::kTime_Max;

    void AtLeast(qormediatypes::TickTime v) { lo = std::max(lo, v); }
    void AtMost(qormediatypes::TickTime v) { hi = std::min(hi, v); }
    bool IsEmpty() const { return lo > hi; }
    bool Contains(qormediatypes::TickTime d) const { return lo <= d && d <= hi; }

    // The proposed offset aligned down to a whole frame, then held inside the range. A bound
    // that is not a whole frame is taken at the nearest whole frame inside the range when
    // there is one, else exactly. With constrain false an offset outside the range gives 0.
    // An empty range (the items cannot change at all) gives 0.
    qormediatypes::TickTime Constrain(qormediatypes::TickTime proposed, const qormediatypes::FrameRate& frame,
                                      bool constrain = true) const;
};

}  // namespace QV
