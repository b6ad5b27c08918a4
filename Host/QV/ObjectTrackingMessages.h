#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// The station of the editing model's object tracking.
inline constexpr const char* kStation_ObjectTrackingActivation = "qv.objecttracking";

// Object tracking started (on) or stopped; second: the host's own flag.
struct HOST_API ObjectTrackingModeChangedMessage : qorcore::messaging::MessageImpl<ObjectTrackingModeChangedMessage> {
    bool on = false;
    bool second = false;
};
// The user leaves object tracking.
struct HOST_API ExitObjectTrackingMessage : qorcore::messaging::MessageImpl<ExitObjectTrackingMessage> {};
// On a sequence's station: the effect controls drop the selected effect.
struct HOST_API DeselectFilterMessage : qorcore::messaging::MessageImpl<DeselectFilterMessage> {};

}  // namespace QV
