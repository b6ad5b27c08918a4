#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace LD {

// The guided workflow's station.
inline constexpr const char* kStation_Manager = "ld.manager";

// Tells the guided workflow that the current step was carried out.
struct HOST_API LDStepDoneMessage : qorcore::messaging::MessageImpl<LDStepDoneMessage> {};

// Tells the guided workflow how the drop its step asks for went: done (non-zero) completes the
// step as an LDStepDoneMessage does; a drop that missed what the step wants leaves it running.
struct HOST_API LDDragNDropDoneMessage : qorcore::messaging::MessageImpl<LDDragNDropDoneMessage> {
    explicit LDDragNDropDoneMessage(std::uint32_t d = 0) : done(d) {}
    std::uint32_t done;
};

// Asks the guided workflow to update its information panel (value 1: a clip's tail is under the
// pointer of an edge tool).
struct HOST_API LDUpdateInfoPanelMessage : qorcore::messaging::MessageImpl<LDUpdateInfoPanelMessage> {
    explicit LDUpdateInfoPanelMessage(std::uint32_t v = 0) : value(v) {}
    std::uint32_t value;
};

}  // namespace LD
