#pragma once
#include "HostExport.h"
#include "QV/DeltaRange.h"
#include "TK/ClipTrackItem.h"

namespace QV {

// The limits of moving one edge of one clip while its other edge stays: the clip keeps at
// least keep of its length (a frame, or its length when shorter) and stays inside its media
// unless it is a still.
class HOST_API EdgeLimits {
public:
    static void Head(const TK::ClipTrackItem& clip, TK::TickTime frame, DeltaRange& range);
    static void Tail(const TK::ClipTrackItem& clip, TK::TickTime frame, DeltaRange& range);
    // A transition lies over t on the track (its cut, or any part of it).
    static bool TransitionOver(const TK::Track& track, TK::TickTime t);
};

}  // namespace QV
