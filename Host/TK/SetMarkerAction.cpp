/*
 * Checks that the marker belongs to the list and that its new values fit, then keeps the old
 * values for undo.
 */
#include "TK/SetMarkerAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetMarkerAction::Create(const qorcore::classref::InterfaceRef<Markers>& markers,
                                                                 const qorcore::classref::InterfaceRef<Marker>& marker,
                                                                 const MarkerInfo& info) {
    return qorcore::classref::InterfaceRef<IAction>(new SetMarkerAction(markers, marker, info));
}

bool SetMarkerAction::Prepare() {
    // The id must lead to this very object; a marker of another list with an equal id is refused.
    if (!mMarkers || !mMarker || mMarkers->FindMarker(mMarker->GetID()) != mMarker) return false;
    // Zero is allowed for both time and duration.
    if (!mMarkers->AcceptsKind(mNew.kind) || mNew.time < qormediatypes::kTime_Zero || mNew.duration < qormediatypes::kTime_Zero)
        return false;
    mOld = mMarker->GetInfo();
    return true;
}

}  // namespace TK
