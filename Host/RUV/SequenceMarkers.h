#pragma once
#include <cstdint>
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
