#pragma once
#include "HostExport.h"
#include "QV/DeltaRange.h"
#include "TK/Track.h"

namespace QV {

// Where a transition over a cut may lie. The part before the cut lies on the clip that ends at
// the cut and plays the media before the in point of the clip that starts there (its head
// handle); the part after the cut lies on the clip that starts there and plays the media after
// the out point of the clip before (its tail handle). Without a clip before the cut nothing
// lies before it, without a clip after nothing lies after it. Stills have handles of any
// length. A transition stays clear of the track's other transitions.
struct HOST_API TransitionRoom {
    TK::TickTime before;  // longest part before the cut
    TK::TickTime after;   // longest part after the cut
    TK::TickTime earliest;  // the start may not be earlier (the other transition before)
    TK::TickTime latest;    // the end may not be later (the other transition after)

    // The room at the cut on the track, leaving out ignore (a transition being replaced or edited).
    static TransitionRoom At(const TK::Track& track, TK::TickTime cut, const TK::TransitionTrackItem* ignore);
    bool Fits(const TK::TransitionTiming& t) const {
        return t.cut - t.start <= before && t.end - t.cut <= after && t.start >= earliest && t.end <= latest &&
               t.start <= t.cut && t.cut <= t.end && t.start < t.end;
    }
};

}  // namespace QV
