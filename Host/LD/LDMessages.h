#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace LD {

// The guided workflow's station.
inline constexpr const char* kStation_Manager = "ld.manager";

// Tells the guided workflow that the current step was carried out.
struct HOST_API LDStepDoneMessage : qorcore::messaging::MessageImpl<LDStepDoneMessage> {};

}  // namespace LD
