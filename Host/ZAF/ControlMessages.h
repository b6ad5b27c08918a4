#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

// Broadcast on a text control's station when its value was committed (Return, or the focus left).
struct HOST_API ValueChangedMessage : qorcore::messaging::MessageImpl<ValueChangedMessage> {
    Utf16String value;
};

// Broadcast on a disclosure triangle's station when the user (or SetState with notification)
// turned it.
struct HOST_API DisclosureTriangleStateChangedMessage : qorcore::messaging::MessageImpl<DisclosureTriangleStateChangedMessage> {
    bool open = false;
};

}  // namespace ZAF
