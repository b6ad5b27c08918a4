/*
 * Fits a proposed edit offset to whole frames and to the allowed range, preferring a whole frame
 * at a bound over the bound itself.
 */
#include "QV/DeltaRange.h"

using qormediatypes::TickTime;

namespace QV {

TickTime DeltaRange::Constrain(TickTime proposed, const qormediatypes::FrameRate& frame, bool constrain) const {
    const TickTime zero{0};
    if (IsEmpty()) return zero;
    TickTime d = proposed == zero ? zero : frame.AlignToFrame(proposed);
    if (Contains(d)) return d;
    if (!constrain) return Contains(zero) ? zero : (zero < lo ? lo : hi);
    if (d < lo) {
        TickTime up = frame.AlignToFrame(lo);
        // With frames of 10 and lo 15, alignment gives 10, so 20 is tried; if hi is 18, the result
        // is 15.
        if (up < lo) up += frame.FrameDuration();
        return up <= hi ? up : lo;
    }
    TickTime down = frame.AlignToFrame(hi);
    return down >= lo ? down : hi;
}

}  // namespace QV
