/*
 * Declares the undoable removal of a marker, where Apply and Revert pass the same marker object
 * out of and back into its list.
 */
#pragma once
#include "HostExport.h"
#include "TK/Markers.h"
#include "TK/ModelAction.h"

namespace TK {

// Removes a marker from its list. Refused when the list does not hold it.
class HOST_API RemoveMarkerAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Markers>& markers,
                                                           const qorcore::classref::InterfaceRef<Marker>& marker);

protected:
    bool Prepare() override;
    // Dereferences both references unchecked, relying on Prepare having refused empty ones.
    void Apply() override { mMarkers->RemoveMarker(*mMarker); }
    void Revert() override { mMarkers->InsertMarker(mMarker); }

private:
    RemoveMarkerAction(const qorcore::classref::InterfaceRef<Markers>& markers, const qorcore::classref::InterfaceRef<Marker>& m)
        : mMarkers(markers), mMarker(m) {}
    qorcore::classref::InterfaceRef<Markers> mMarkers;
    // Keeps the marker alive while it is off the list, so Revert can insert it.
    qorcore::classref::InterfaceRef<Marker> mMarker;
};

}  // namespace TK
