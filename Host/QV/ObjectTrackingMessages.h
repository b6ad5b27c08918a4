#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// The station on which object tracking is started and ended.
inline constexpr const char* kStation_ObjectTrackingActivation = "qv.objecttracking.activation";

// Ends object tracking (edits that change a clip's effects send it first).
struct HOST_API ExitObjectTrackingMessage : qorcore::messaging::MessageImpl<ExitObjectTrackingMessage> {};

}  // namespace QV
