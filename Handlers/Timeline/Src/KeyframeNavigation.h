#pragma once
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// What a row's content view answers about the keyframes of its shown parameter around the
// playhead: whether there is a keyframe before, at and after it, their times, the item whose
// keyframes they are (empty for a track-level row) and whether one can be added at the playhead.
struct KeyframeNavigation {
    bool hasPrevious = false;
    bool keyframeAtTime = false;
    bool hasNext = false;
    qormediatypes::TickTime previousTime;
    qormediatypes::TickTime currentTime;
    qormediatypes::TickTime nextTime;
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
    bool canAdd = false;
};

class TrackContentView;

// Asks the row's content view for the navigator's answers (none while the view shows no keyframes).
void GetKeyframeNavigation(TrackContentView& view, KeyframeNavigation& out);

}  // namespace Vantrel
