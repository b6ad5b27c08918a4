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
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/TickTime.h"

namespace QV::MarkerActions {

using MarkerRef = qorcore::classref::InterfaceRef<TK::IMarker>;
using MarkersRef = qorcore::classref::InterfaceRef<TK::IMarkers>;

// The ids of the marker steps.
inline const qorcore::utility::ImmutableString kAction_AddMarker{"QV.MarkerActions.AddMarker"};
inline const qorcore::utility::ImmutableString kAction_AddBeatMarker{"QV.MarkerActions.AddBeatMarker"};
inline const qorcore::utility::ImmutableString kAction_RemoveAllBeatMarkers{"QV.MarkerActions.RemoveAllBeatMarkers"};
inline const qorcore::utility::ImmutableString kAction_MoveMarker{"QV.MarkerActions.MoveMarker"};

HOST_API bool IsBeatMarker(const MarkerRef& marker);
HOST_API std::size_t GetNumberOfBeatMarkers(const MarkersRef& markers);
HOST_API TK::MarkerList GetBeatMarkers(const MarkersRef& markers);
HOST_API MarkerRef GetBeatMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API MarkerRef GetNextBeatMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API MarkerRef GetPreviousBeatMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API std::size_t GetNumberOfMarkers(const MarkersRef& markers);
HOST_API TK::MarkerList GetMarkers(const MarkersRef& markers);
HOST_API MarkerRef GetMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API MarkerRef GetNextMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API MarkerRef GetPreviousMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API qormediatypes::TickTime GetTime(const MarkerRef& marker);
// Adds a point marker of the kind at t, with a name; the marker added, empty when refused.
HOST_API MarkerRef AddMarker(const MarkersRef& markers, TK::MarkerKind kind, qormediatypes::TickTime t, const Utf16String& name = {});
// A beat marker of the duration at t, under its own add id.
HOST_API MarkerRef AddBeatMarker(const MarkersRef& markers, qormediatypes::TickTime t, qormediatypes::TickTime duration);
// Beat markers of the duration at each time, as one step of that name; times before 0, repeated
// ones and those that already hold a beat marker are skipped. False when none is added.
HOST_API bool AddBeatMarkers(const MarkersRef& markers, const std::vector<qormediatypes::TickTime>& times,
                             qormediatypes::TickTime duration, const Utf16String& stepName);
HOST_API bool RemoveMarker(const MarkersRef& markers, const MarkerRef& marker);
HOST_API bool RemoveAllBeatMarkers(const MarkersRef& markers);
// Every sequence marker of the list, as one step.
HOST_API bool RemoveAllSequenceMarkers(const MarkersRef& markers);
// Moves a marker of the list to t. Not final: at once and outside the undo journal (a drag's
// preview). Final: one step of the journal that undoes to the time the marker had at
// dragStart. Refused for a time before 0 or kTime_Invalid, or a marker not in the list.
HOST_API bool SetMarkerTime(const MarkersRef& markers, const MarkerRef& marker, qormediatypes::TickTime t,
                            qormediatypes::TickTime dragStart, bool final);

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
// A marker's name and comment, as one step; false when they are already so.
HOST_API bool SetMarkerText(const MarkersRef& markers, const MarkerRef& marker, const Utf16String& name, const Utf16String& comment);

}  // namespace QV::MarkerActions

// The same operations on a sequence's disc marker list (every kind of disc marker).
namespace QV::DVDMarkerActions {

using MarkerActions::MarkerRef;
using MarkerActions::MarkersRef;

HOST_API MarkerRef GetMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API std::size_t GetNumberOfMarkers(const MarkersRef& markers);
HOST_API TK::MarkerList GetMarkers(const MarkersRef& markers);
HOST_API MarkerRef GetNextMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API MarkerRef GetPreviousMarker(const MarkersRef& markers, qormediatypes::TickTime t);
HOST_API qormediatypes::TickTime GetTime(const MarkerRef& marker);
// Every disc marker of the list, as one step (the sequence is the list's).
HOST_API bool RemoveAllSequenceMarkers(const MarkersRef& markers);
HOST_API bool SetMarkerTime(const MarkersRef& markers, const MarkerRef& marker, qormediatypes::TickTime t,
                            qormediatypes::TickTime dragStart, bool final);
// The flag is the host's (it asks for an undo step) and is kept for the callers that pass it.
HOST_API bool RemoveMarker(const MarkersRef& markers, const MarkerRef& marker, bool flag);

}  // namespace QV::DVDMarkerActions
