#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// On a sequence's station while a speed keyframe is dragged: phase 1 while it moves, 2 when it
// ends; times A and B are the media times of the speed segment.
struct HOST_API TimeKeyframeEditOccurringMessage : qorcore::messaging::MessageImpl<TimeKeyframeEditOccurringMessage> {
    std::uint32_t phase = 0;
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
    qormediatypes::TickTime timeA{0};
    qormediatypes::TickTime timeB{0};
};

}  // namespace QV
