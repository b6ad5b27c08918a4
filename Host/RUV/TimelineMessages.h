#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace RUV {

// The station on which the snapping state is asked for and announced.
inline constexpr const char* kStation_SnappingStatus = "ruv.snapping.status";

// The timeline's snapping switch, announced on "ruv.snapping.status".
struct HOST_API TimelineSnappingStateChangedMessage : qorcore::messaging::MessageImpl<TimelineSnappingStateChangedMessage> {
    bool snapping = true;
};

// Asks the timeline to announce its snapping switch.
struct HOST_API TimelineSnappingStateRequestMessage : qorcore::messaging::MessageImpl<TimelineSnappingStateRequestMessage> {};

// Asks the timeline to switch to a mode: 0 normal, 1 audio.
struct HOST_API SwitchTimelineMode : qorcore::messaging::MessageImpl<SwitchTimelineMode> {
    std::uint8_t mode = 0;
};

}  // namespace RUV
