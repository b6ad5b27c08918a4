#pragma once
// The marker operations of the editing model on one marker list (a sequence's, or its disc
// markers'). The queries look at the markers of one kind group: sequence markers, beat markers
// (MarkerActions) or disc markers (DVDMarkerActions); next and previous are strict. Each change
// is one step of the list's project's undo journal and answers whether it was made.
#include <cstddef>
#include <vector>
#include "HostExport.h"
#include "TK/IMarkers.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV::MarkerActions {

using MarkerRef = qorcore::classref::InterfaceRef<TK::IMarker>;
using MarkersRef = qorcore::classref::InterfaceRef<TK::IMarkers>;

HOST_API bool IsBeatMarker(const MarkerRef& marker);
HOST_API std::size_t GetNumberOfMarkers(const MarkersRef& markers);
HOST_API TK::MarkerList GetMarkers(const MarkersRef& markers);
HOST_API MarkerRef GetMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API MarkerRef GetNextMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API MarkerRef GetPreviousMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API qormediatypes::TickTime GetTime(const MarkerRef& marker);
// Adds a point marker of the kind at t, with a name; the marker added, empty when refused.
HOST_API MarkerRef AddMarker(const MarkersRef& markers, TK::MarkerKind kind, qormediatypes::TickTime t, const Utf16String& name = {});
HOST_API bool RemoveMarker(const MarkersRef& markers, const MarkerRef& marker);
// Every sequence marker of the list, as one step.
HOST_API bool RemoveAllSequenceMarkers(const MarkersRef& markers);

// Several lists at once (a clip and its linked clips), each change one step for all of them.
struct MarkerPlace {
    MarkersRef markers;
    qormediatypes::TickTime time;
};
// A point marker of the kind and name at each place; refused as a whole when one is refused.
HOST_API bool AddMarkers(const std::vector<MarkerPlace>& places, TK::MarkerKind kind, const Utf16String& name = {});
// Every sequence marker of every list; false when there is none.
HOST_API bool RemoveAllMarkers(const std::vector<MarkersRef>& lists);
// The n-th marker from the n-th list.
HOST_API bool RemoveMarkers(const std::vector<MarkersRef>& lists, const TK::MarkerList& markers);
// The first sequence marker of the list with that name.
HOST_API MarkerRef GetMarkerByName(const MarkersRef& markers, const Utf16String& name);

}  // namespace QV::MarkerActions
