/*
 * Measures how far a transition may extend on each side of a cut. The before and after fields come
 * from the adjoining clips and their spare media, earliest and latest from the neighbouring
 * transitions; callers must combine both pairs.
 */
#include "QV/TransitionRoom.h"
#include <algorithm>
#include "QV/ClipMedia.h"

using qormediatypes::kTime_Max;
using qormediatypes::TickTime;

namespace QV {

TransitionRoom TransitionRoom::At(const TK::Track& track, TickTime cut, const TK::TransitionTrackItem* ignore) {
    // These values stand when nothing sets a limit: no room without clips, no bound without
    // neighbours.
    TransitionRoom room{TickTime(0), TickTime(0), TickTime(0), kTime_Max};
    const TK::ClipTrackItem* lead = track.FindClipEndingAt(cut);
    const TK::ClipTrackItem* trail = track.FindClipStartingAt(cut);
    auto handleAfterOut = [](const TK::ClipTrackItem& c) {
        if (ClipMedia::IsUnbounded(c)) return kTime_Max;
        // The handle is the longest duration the media allows at this speed less the present one:
        // 300 against 200 leaves 100.
        return ClipMedia::MaxDuration(ClipMedia::TailSideMedia(c), c.GetTiming().speed) - (c.GetEnd() - c.GetStart());
    };
    auto handleBeforeIn = [](const TK::ClipTrackItem& c) {
        if (ClipMedia::IsUnbounded(c)) return kTime_Max;
        return ClipMedia::MaxDuration(ClipMedia::HeadSideMedia(c), c.GetTiming().speed) - (c.GetEnd() - c.GetStart());
    };
    if (lead) {
        // Before the cut: on the lead clip; with a clip after, from that clip's head handle.
        room.before = cut - lead->GetStart();
        if (trail) room.before = std::min(room.before, handleBeforeIn(*trail));
    }
    if (trail) {
        room.after = trail->GetEnd() - cut;
        if (lead) room.after = std::min(room.after, handleAfterOut(*lead));
    }
    room.before = std::max(room.before, TickTime(0));
    room.after = std::max(room.after, TickTime(0));
    const auto& ts = track.Transitions();
    auto it = ts.upper_bound(cut);
    // The nearest other transitions on either side.
    for (auto p = it; p != ts.begin();) {
        --p;
        if (p->second.Get() == ignore) continue;
        // A transition starting at or before this cut may have its own cut later, so it limits the
        // far side and the walk back continues.
        if (p->second->GetTiming().cut > cut) {
            room.latest = std::min(room.latest, p->second->GetStart());
            continue;
        }
        {
            room.earliest = std::max(room.earliest, p->second->GetEnd());
            break;
        }
    }
    for (auto n = ts.lower_bound(cut); n != ts.end(); ++n) {
        if (n->second.Get() == ignore || n->second->GetTiming().cut <= cut) continue;
        room.latest = std::min(room.latest, n->second->GetStart());
        break;
    }
    return room;
}

}  // namespace QV
