/*
 * Builds a marker list once from plain marker data and answers queries by scanning it. The
 * constructor sorts by time, and the searches rely on that: the first match from the front is the
 * next marker, the first from the back the previous one.
 */
#include "TK/FixedMarkers.h"
#include <algorithm>

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<FixedMarkers> FixedMarkers::Create(const std::vector<MarkerInfo>& markers) {
    return InterfaceRef<FixedMarkers>(new FixedMarkers(markers));
}

FixedMarkers::FixedMarkers(const std::vector<MarkerInfo>& markers) {
    std::vector<MarkerInfo> sorted = markers;
    // The sort is stable so that markers at the same time keep the order they were given in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const MarkerInfo& a, const MarkerInfo& b) { return a.time < b.time; });
    std::uint64_t id = 0;
    // Ids count from 1 in sorted order: times 30, 10 become 10 with id 1 and 30 with id 2.
    for (const MarkerInfo& info : sorted) mMarkers.push_back(Marker::Create(++id, info));
}

MarkerList FixedMarkers::GetMarkers() const {
    MarkerList out;
    for (const auto& m : mMarkers) out.push_back(InterfaceRef<IMarker>(m));
    return out;
}

MarkerList FixedMarkers::GetMarkersOfKind(MarkerKind kind) const {
    MarkerList out;
    for (const auto& m : mMarkers)
        if (m->GetKind() == kind) out.push_back(InterfaceRef<IMarker>(m));
    return out;
}

InterfaceRef<IMarker> FixedMarkers::FindMarker(std::uint64_t id) const {
    for (const auto& m : mMarkers)
        if (m->GetID() == id) return InterfaceRef<IMarker>(m);
    return {};
}

// A marker exactly at t is skipped: with markers at 10 and 20, t = 10 gives 20 and t = 20 gives an
// empty reference.
InterfaceRef<IMarker> FixedMarkers::GetNextMarker(TickTime t) const {
    for (const auto& m : mMarkers)
        if (m->GetTime() > t) return InterfaceRef<IMarker>(m);
    return {};
}

InterfaceRef<IMarker> FixedMarkers::GetPreviousMarker(TickTime t) const {
    for (auto it = mMarkers.rbegin(); it != mMarkers.rend(); ++it)
        if ((*it)->GetTime() < t) return InterfaceRef<IMarker>(*it);
    return {};
}

}  // namespace TK
