/*
 * Moves a drop so that the selection's start falls on the nearest beat marker. Markers are reached
 * through the sequence's IMarkerOwner interface, and a sequence without it counts as having no
 * beats. Only the start is aligned; the other clips' positions play no part.
 */
#include "QV/BeatAlignment.h"
#include "QV/MarkerActions.h"
#include "TK/IMarkers.h"
#include "TK/ITrackItemGroup.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV::BeatDetect {

namespace {

InterfaceRef<TK::IMarkers> MarkersOf(const InterfaceRef<TK::ISequence>& sequence) {
    const InterfaceRef<TK::IMarkerOwner> owner(sequence);
    return owner ? owner->GetMarkers() : InterfaceRef<TK::IMarkers>();
}

}  // namespace

bool HasBeatMarkers(const InterfaceRef<TK::ISequence>& sequence) {
    const auto markers = MarkersOf(sequence);
    return markers && MarkerActions::GetNumberOfBeatMarkers(markers) > 0;
}

TickTime AlignSelectionToMarkers(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection,
                                 TickTime timeOffset) {
    const auto markers = MarkersOf(sequence);
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!markers || !group || group->GetItemCount() == 0) return timeOffset;
    const TickTime start = group->GetStart() + timeOffset;
    bool found = false;
    TickTime best(0), distance(0);
    for (const auto& marker : MarkerActions::GetBeatMarkers(markers)) {
        const TickTime at = MarkerActions::GetTime(marker);
        const TickTime d = at < start ? start - at : at - start;
        // With a start of 100 and an offset of 30 the target is 130. Markers at 120 and 140 are
        // equally near, so 120 wins and the result is 20, measured from the unmoved start.
        if (!found || d < distance || (d == distance && at < best)) {
            found = true;
            best = at;
            distance = d;
        }
    }
    return found ? best - group->GetStart() : timeOffset;
}

}  // namespace QV::BeatDetect
