#pragma once
#include <cstdint>
#include "HostExport.h"
#include "QV/EditContext.h"
#include "QV/ItemEditPlan.h"

namespace QV {

// How a trim treats its surroundings (see SequenceActions.h for the flags the gateway passes).
struct TrimOptions {
    bool ripple = false;           // the items after the trimmed edge shift by the change
    bool syncAllTracks = false;    // with ripple: every other unlocked track shifts as well
    bool stopAtNeighbour = true;   // without ripple: a lengthened edge stops at the next clip;
                                   // otherwise it trims that clip back (overwrite)
    bool constrain = true;         // limits hold the delta; otherwise a delta past them is refused (0)
    bool trimLinked = false;       // the linked clips of the selection are trimmed with it
    bool rateStretch = false;      // the media stays; the speed follows the new duration
};

// Plans a trim of the head (edge 0) or the tail (edge 1) of the selected clips by one delta.
// Limits: each clip keeps at least one frame (or its length, when shorter); the media bounds
// hold unless the clip is a still or the trim is a rate stretch (then the speed stays within
// the policy's bounds); an edge that carries a transition does not move; without ripple an edge
// stops at the neighbouring clip and at zero; with ripple the start of a head-trimmed clip
// stays and the items after it shift. Clips on locked tracks do not change. The delta aligns
// down to a frame of the align type. Without full, the items that only shift are left out of
// the plan (a query needs only the limits and the trimmed items).
class HOST_API TrimPlanner {
public:
    static ItemEditPlan Plan(const EditContext& context, const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                             std::uint32_t edge, TK::TickTime delta, const TrimOptions& options, const TK::MediaType& alignType,
                             bool full);
};

}  // namespace QV
