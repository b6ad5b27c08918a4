#pragma once
#include "HostExport.h"
#include "TK/Markers.h"
#include "TK/ModelAction.h"

namespace TK {

// Adds a new marker to a marker list. Refused when the kind does not belong in the list or
// the time is negative. The marker object (and its id) is made with the action.
class HOST_API AddMarkerAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Markers>& markers,
                                                           const MarkerInfo& info);
    const qorcore::classref::InterfaceRef<Marker>& GetMarker() const noexcept { return mMarker; }

protected:
    bool Prepare() override;
    void Apply() override { mMarkers->InsertMarker(mMarker); }
    void Revert() override { mMarkers->RemoveMarker(*mMarker); }

private:
    AddMarkerAction(const qorcore::classref::InterfaceRef<Markers>& markers, const MarkerInfo& info);
    qorcore::classref::InterfaceRef<Markers> mMarkers;
    qorcore::classref::InterfaceRef<Marker> mMarker;
};

}  // namespace TK
