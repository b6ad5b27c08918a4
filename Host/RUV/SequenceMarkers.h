#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "HostExport.h"
#include "QV/MarkerActions.h"
#include "TK/IMarkers.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace RUV {

// The host's marker helper of a timeline: adds sequence markers for the marker commands. A
// numbered marker is a sequence marker whose name is its number (1 and up); an unnumbered one
// has an empty name. Each add is one undo step.
class HOST_API SequenceMarkers {
public:
    using MarkersRef = qorcore::classref::InterfaceRef<TK::IMarkers>;

    SequenceMarkers() = default;
    explicit SequenceMarkers(qorcore::classref::InterfaceRef<TK::ISequence> sequence) : mSequence(std::move(sequence)) {}

    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) { mSequence = sequence; }
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }

    // The second list (the clip's markers, when a clip is meant) is not used for sequence markers.
    static bool AddUnnumberedMarker(const MarkersRef& markers, const MarkersRef& second, qormediatypes::TickTime t);
    // With the lowest number that no sequence marker of the list has.
    static bool AddNextAvailableNumberedMarker(const MarkersRef& markers, const MarkersRef& second, qormediatypes::TickTime t);
    static std::int32_t NextFreeNumber(const MarkersRef& markers);
    // A disc scene marker at t (the flags and number are the host's); refused when a disc
    // marker sits there.
    static bool AddDVDMarker(const MarkersRef& discMarkers, qormediatypes::TickTime t, bool flag, std::int32_t number, bool undoable);

    // The host's marker editors for the marker at a time. This host has no such dialog: each
    // call goes to the editor set here (none by default), which answers whether it changed
    // the marker; without one the call answers false.
    using Editor = std::function<bool(const MarkersRef& markers, qormediatypes::TickTime t, bool disc)>;
    static void SetEditor(Editor editor);
    static bool EditSequenceMarker(const MarkersRef& markers, qormediatypes::TickTime t,
                                   const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    static bool EditSequenceDVDMarker(const MarkersRef& discMarkers, qormediatypes::TickTime t,
                                      const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, bool added, bool flag);

    // Clip markers: one marker in each clip's list (a clip and its linked clips), each at its
    // own time, as one undo step. A numbered one takes the lowest number that none of the lists
    // has.
    static bool AddUnnumberedMarker(const std::vector<QV::MarkerActions::MarkerPlace>& places);
    static bool AddNextAvailableNumberedMarker(const std::vector<QV::MarkerActions::MarkerPlace>& places);
    static std::int32_t NextFreeNumber(const std::vector<QV::MarkerActions::MarkerPlace>& places);

private:
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
};

}  // namespace RUV
