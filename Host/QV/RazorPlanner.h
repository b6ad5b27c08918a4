#pragma once
#include <cstdint>
#include <functional>
#include "HostExport.h"
#include "QV/EditContext.h"
#include "QV/ItemEditPlan.h"

namespace QV {

// Plans a cut at one time (aligned down to a frame of the align type): on every unlocked
// track of the media type (both groups for kMediaType_Any) with allTracks, else on the one
// track; with linked, the linked clips of the cut clip are cut as well. A clip is cut only
// when the time lies strictly inside it and no transition lies over the time. The new parts
// of clips that were linked with one another are linked with one another again under a new
// id that newLinkID hands out.
class HOST_API RazorPlanner {
public:
    static ItemEditPlan Plan(const EditContext& context, TK::TickTime time, const TK::MediaType& mediaType, bool allTracks,
                             std::uint64_t trackIndex, bool linked, const TK::MediaType& alignType,
                             const std::function<std::uint64_t()>& newLinkID);
    // Whether the track has an edit point at t (a clip starts or ends there).
    static bool HasCutAt(const TK::Track& track, TK::TickTime t);
};

}  // namespace QV
