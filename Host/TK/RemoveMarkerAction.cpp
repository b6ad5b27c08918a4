/*
 * Checks that a marker can be removed from its list before the action is applied.
 */
#include "TK/RemoveMarkerAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> RemoveMarkerAction::Create(const qorcore::classref::InterfaceRef<Markers>& markers,
                                                                    const qorcore::classref::InterfaceRef<Marker>& marker) {
    return qorcore::classref::InterfaceRef<IAction>(new RemoveMarkerAction(markers, marker));
}

bool RemoveMarkerAction::Prepare() {
    if (!mMarkers || !mMarker) return false;
    // A matching ID is not enough: the marker found must equal the one held here.
    return mMarkers->FindMarker(mMarker->GetID()) == mMarker;
}

}  // namespace TK
