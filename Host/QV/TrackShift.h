#pragma once
#include <unordered_set>
#include "HostExport.h"
#include "QV/ItemEditPlan.h"
#include "TK/Track.h"

namespace QV {

// Shifts of the items after a time, as ripple edits, extracts and inserts make them.
class HOST_API TrackShift {
public:
    // Adds shift to the planned place of every clip that starts at or after from, and of every
    // transition whose cut lies at or after from (their current place when the plan has none
    // yet). Shifted items are not shown in the feedback.
    // Clips named in skip stay as the plan has them.
    static void ShiftFrom(ItemEditPlan& plan, TK::Track& track, TK::TickTime from, TK::TickTime shift,
                          const std::unordered_set<const void*>* skip = nullptr);
    // How far the items at or after from may shift left before they meet what stays before
    // them (a clip, a transition, or zero); kTime_Max when nothing follows.
    static TK::TickTime RoomBefore(const TK::Track& track, TK::TickTime from);
};

}  // namespace QV
