#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace ZAF {

// What the user did to a scroll bar.
enum ScrollEvent : std::int32_t {
    kScrollEvent_None = 0,          // the gesture ended; the position did not move
    kScrollEvent_LineBack = 1,      // an arrow or a line step towards the start
    kScrollEvent_LineForward = 2,
    kScrollEvent_PageBack = 3,      // a click in the track before the thumb
    kScrollEvent_PageForward = 4,
    kScrollEvent_ThumbTrack = 5,    // the thumb is being dragged
    kScrollEvent_ThumbPosition = 6, // the thumb was let go
};

// Broadcast on a scroll bar's station when the user moved it (never when the program set it).
struct HOST_API ScrollHorizontalMessage : qorcore::messaging::MessageImpl<ScrollHorizontalMessage> {
    std::int32_t event = kScrollEvent_None;
    std::int32_t position = 0;
    std::int32_t extra = 0;
};

struct HOST_API ScrollVerticalMessage : qorcore::messaging::MessageImpl<ScrollVerticalMessage> {
    std::int32_t event = kScrollEvent_None;
    std::int32_t position = 0;
    std::int32_t extra = 0;
};

}  // namespace ZAF
