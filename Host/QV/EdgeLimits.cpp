/*
 * Narrows a caller's offset range by what one clip edge may do, so calls for several clips
 * accumulate in the same range.
 */
#include "QV/EdgeLimits.h"
#include <algorithm>
#include "QV/ClipMedia.h"
#include "QV/EditContext.h"

using qormediatypes::TickTime;

namespace QV {

void EdgeLimits::Head(const TK::ClipTrackItem& clip, TickTime frame, DeltaRange& range) {
    const TickTime dur = clip.GetEnd() - clip.GetStart();
    // A later head shortens the clip: length 100 and frame 10 allow at most 90. A clip of length 5
    // allows 0.
    range.AtMost(dur - std::min(frame, dur));
    if (!ClipMedia::IsUnbounded(clip))
        range.AtLeast(dur - ClipMedia::MaxDuration(ClipMedia::HeadSideMedia(clip), clip.GetTiming().speed));
}

void EdgeLimits::Tail(const TK::ClipTrackItem& clip, TickTime frame, DeltaRange& range) {
    const TickTime dur = clip.GetEnd() - clip.GetStart();
    // Mirrors Head: shortening is negative here, so length 100 and frame 10 allow down to -90.
    range.AtLeast(std::min(frame, dur) - dur);
    if (!ClipMedia::IsUnbounded(clip))
        range.AtMost(ClipMedia::MaxDuration(ClipMedia::TailSideMedia(clip), clip.GetTiming().speed) - dur);
}

bool EdgeLimits::TransitionOver(const TK::Track& track, TickTime t) {
    if (EditContext::TransitionAtCut(track, t)) return true;
    const auto& ts = track.Transitions();
    auto it = ts.upper_bound(t);
    if (it == ts.begin()) return false;
    --it;
    // The end is exclusive: a transition that ends exactly at t counts only if its cut is there,
    // as tested above.
    return it->second->GetEnd() > t;
}

}  // namespace QV
