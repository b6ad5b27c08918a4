/*
 * Swaps a marker's whole set of values between two copies held by the action, so doing and undoing
 * are the same call with different data. Prepare has to succeed first, since it fills the undo
 * copy.
 */
#pragma once
#include "HostExport.h"
#include "TK/Markers.h"
#include "TK/ModelAction.h"

namespace TK {

// Gives a marker of a list new values (time, duration, kind within the list, name, comment).
class HOST_API SetMarkerAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Markers>& markers,
                                                           const qorcore::classref::InterfaceRef<Marker>& marker,
                                                           const MarkerInfo& info);

protected:
    bool Prepare() override;
    // The write goes through the list, so mMarkers must be the list that holds mMarker; Prepare
    // checks this.
    void Apply() override { mMarkers->SetMarkerInfo(*mMarker, mNew); }
    void Revert() override { mMarkers->SetMarkerInfo(*mMarker, mOld); }

private:
    SetMarkerAction(const qorcore::classref::InterfaceRef<Markers>& markers, const qorcore::classref::InterfaceRef<Marker>& m,
                    const MarkerInfo& info)
        : mMarkers(markers), mMarker(m), mNew(info) {}
    qorcore::classref::InterfaceRef<Markers> mMarkers;
    qorcore::classref::InterfaceRef<Marker> mMarker;
    MarkerInfo mNew;
    // Holds default values until Prepare succeeds.
    MarkerInfo mOld;
};

}  // namespace TK
