#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

// Broadcast on a control's station when its value changed: a text control's committed text
// (Return, or the focus left), or the id of a control that carries no text (a fader).
struct HOST_API ValueChangedMessage : qorcore::messaging::MessageImpl<ValueChangedMessage> {
    Utf16String value;
    std::uint32_t id = 0;
};

// Broadcast on a disclosure triangle's station when the user (or SetState with notification)
// turned it.
struct HOST_API DisclosureTriangleStateChangedMessage : qorcore::messaging::MessageImpl<DisclosureTriangleStateChangedMessage> {
    bool open = false;
};

}  // namespace ZAF
