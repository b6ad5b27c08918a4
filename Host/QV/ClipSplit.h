#pragma once
#include <cstdint>
#include "HostExport.h"
#include "QV/ItemEditPlan.h"

namespace QV {

// Cuts a clip in two at a time strictly inside it: the clip keeps the part before the cut, a
// new clip of the same media and attributes takes the part after it, on the same track.
class HOST_API ClipSplit {
public:
    // Records both parts in the plan and answers the new clip. The new part gets the given link
    // id and keeps the clip's group.
    static qorcore::classref::InterfaceRef<TK::ClipTrackItem> Split(ItemEditPlan& plan, TK::ClipTrackItem& clip, TK::TickTime at,
                                                                    std::uint64_t rightLinkID, bool shown = true);
    // The timing of the part of the clip that lies in [start, end), inside its extent.
    static TK::ClipTiming Part(const TK::ClipTrackItem& clip, TK::TickTime start, TK::TickTime end);
};

}  // namespace QV
