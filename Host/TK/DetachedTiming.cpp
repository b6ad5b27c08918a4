// The timing of items that are on no track, which the edit actions set before they put an
// item (back) on a track.
#include "TK/ClipTrackItem.h"
#include "TK/TransitionTrackItem.h"
#include "qorcore/utility/Contract.h"

namespace TK {

void ClipTrackItem::SetDetachedTiming(const ClipTiming& timing) {
    QOR_CONTRACT(State().track == nullptr);
    QOR_CONTRACT(timing.speed > 0.0);
    State().timing = timing;
}

void TransitionTrackItem::SetDetachedTiming(const TransitionTiming& timing) {
    QOR_CONTRACT(mTrack == nullptr);
    QOR_CONTRACT(timing.start <= timing.cut && timing.cut <= timing.end && timing.start < timing.end);
    mTiming = timing;
}

}  // namespace TK
