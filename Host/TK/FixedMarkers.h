#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/IMarkers.h"
#include "TK/Marker.h"

namespace TK {

// A marker list that never changes: the markers inside a nested sequence as a clip of it shows
// them, in time order.
class HOST_API FixedMarkers : public qorcore::classref::RefCounted<IMarkers> {
public:
    static qorcore::classref::InterfaceRef<FixedMarkers> Create(const std::vector<MarkerInfo>& markers);

    std::size_t GetMarkerCount() const override { return mMarkers.size(); }
    MarkerList GetMarkers() const override;
    MarkerList GetMarkersOfKind(MarkerKind kind) const override;
    qorcore::classref::InterfaceRef<IMarker> FindMarker(std::uint64_t id) const override;
    qorcore::classref::InterfaceRef<IMarker> GetNextMarker(TickTime t) const override;
    qorcore::classref::InterfaceRef<IMarker> GetPreviousMarker(TickTime t) const override;
    bool IsDiscMarkerList() const override { return false; }

private:
    explicit FixedMarkers(const std::vector<MarkerInfo>& markers);
    std::vector<qorcore::classref::InterfaceRef<Marker>> mMarkers;
};

}  // namespace TK
