#pragma once
#include "HostExport.h"
#include "QV/EditContext.h"
#include "QV/ItemEditPlan.h"

namespace QV {

// Plans a slip: the media under each selected clip shifts by the delta (a positive delta
// plays later media) while the clip stays in place; the media bounds hold (stills: the in point
// stays at the media start or later).
class HOST_API SlipPlanner {
public:
    static ItemEditPlan Plan(const EditContext& context, const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                             TK::TickTime delta, bool constrain, const TK::MediaType& alignType);
};

}  // namespace QV
