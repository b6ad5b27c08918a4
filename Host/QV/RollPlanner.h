#pragma once
#include <cstdint>
#include "HostExport.h"
#include "QV/EditContext.h"
#include "QV/ItemEditPlan.h"

namespace QV {

// Plans a roll: the cut at the head (edge 0) or tail (edge 1) of each selected clip moves by
// one delta, the clip on the other side of the cut following it, so nothing else moves. Both
// clips keep a frame and stay inside their media (stills excepted); a cut that carries a
// transition stays. Without a clip on the other side (a gap), the edge moves like a trim that
// stops at the next clip and at zero. Clips on locked tracks do not change.
class HOST_API RollPlanner {
public:
    static ItemEditPlan Plan(const EditContext& context, const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                             std::uint32_t edge, TK::TickTime delta, bool constrain, const TK::MediaType& alignType);
};

}  // namespace QV
