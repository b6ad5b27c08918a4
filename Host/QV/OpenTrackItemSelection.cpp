/*
 * Adds each request to one list kept for the process; nothing is opened. The list grows until it
 * is reset, and GetTrackItemOpenings gives a reference to the list itself, so a later request
 * shows up in it.
 */
#include "QV/OpenTrackItemSelection.h"
#include "TK/ITrackItemGroup.h"

namespace QV {

namespace {
std::vector<TrackItemOpening>& Openings() {
    static std::vector<TrackItemOpening> openings;
    return openings;
}
}  // namespace

bool OpenTrackItemSelection(const qorcore::classref::InterfaceRef<TK::IProject>& /*project*/,
                            const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                            const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, bool ctrl,
                            const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& /*undoStack*/) {
    // A selection without the group interface is still recorded, with 0 items.
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(selection);
    Openings().push_back({sequence, group ? group->GetItemCount() : 0, ctrl});
    return false;
}

const std::vector<TrackItemOpening>& GetTrackItemOpenings() { return Openings(); }
void ResetTrackItemOpenings() { Openings().clear(); }

}  // namespace QV
