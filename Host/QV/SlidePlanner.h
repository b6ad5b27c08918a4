#pragma once
#include "HostExport.h"
#include "QV/EditContext.h"
#include "QV/ItemEditPlan.h"

namespace QV {

// Plans a slide: each run of selected clips that follow one another on a track moves by one
// delta with its media; the clip just before the run lengthens or shortens its tail and the
// clip just after it its head, so the rest of the track stays. A neighbour separated by a gap
// does not change; the run then stops at it. Neighbours keep a frame and their media bounds;
// the run stays at zero or later; a cut at either end of a run that carries a transition stays.
class HOST_API SlidePlanner {
public:
    static ItemEditPlan Plan(const EditContext& context, const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                             TK::TickTime delta, bool constrain, const TK::MediaType& alignType);
};

}  // namespace QV
