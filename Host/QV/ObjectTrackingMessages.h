#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// The station on which object tracking is started and ended.
inline constexpr const char* kStation_ObjectTrackingActivation = "qv.objecttracking.activation";

// Object tracking started (on) or stopped; second: the host's own flag.
struct HOST_API ObjectTrackingModeChangedMessage : qorcore::messaging::MessageImpl<ObjectTrackingModeChangedMessage> {
    bool on = false;
    bool second = false;
};
// Ends object tracking (edits that change a clip's effects send it first).
struct HOST_API ExitObjectTrackingMessage : qorcore::messaging::MessageImpl<ExitObjectTrackingMessage> {};
// On a sequence's station: the effect controls drop the selected effect.
struct HOST_API DeselectFilterMessage : qorcore::messaging::MessageImpl<DeselectFilterMessage> {};

}  // namespace QV
