#pragma once
#include "HostExport.h"
#include "QV/EditContext.h"
#include "QV/ItemEditPlan.h"

namespace QV {

// Plans the removal of the selected clips and transitions (lift), or with closeGap their
// removal with the time they took (extract: the items after each removed clip on its track
// shift left by its length). The transitions at the edges of a removed clip go with it. Items
// on locked tracks stay: the answer is kEditResult_PartlyLocked when some did, and
// kEditResult_TrackLocked when all did.
class HOST_API RemovePlanner {
public:
    static ItemEditPlan Plan(const EditContext& context, const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                             bool closeGap, bool removeLinked, bool full = true);
};

}  // namespace QV
