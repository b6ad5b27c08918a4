#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"
#include "qormediatypes/TickTime.h"

namespace ZAF {

// Broadcast on a time ruler's value-change station while the user moves the work area's in
// point, its out point or both (Changing), and once when the move ends (Changed).
struct HOST_API WorkInTimeChangingMessage : qorcore::messaging::MessageImpl<WorkInTimeChangingMessage> {
    qormediatypes::TickTime time;
};
struct HOST_API WorkInTimeChangedMessage : qorcore::messaging::MessageImpl<WorkInTimeChangedMessage> {
    qormediatypes::TickTime time;
};
struct HOST_API WorkOutTimeChangingMessage : qorcore::messaging::MessageImpl<WorkOutTimeChangingMessage> {
    qormediatypes::TickTime time;
};
struct HOST_API WorkOutTimeChangedMessage : qorcore::messaging::MessageImpl<WorkOutTimeChangedMessage> {
    qormediatypes::TickTime time;
};
struct HOST_API WorkInOutTimeChangingMessage : qorcore::messaging::MessageImpl<WorkInOutTimeChangingMessage> {
    qormediatypes::TickTime in, out;
};
struct HOST_API WorkInOutTimeChangedMessage : qorcore::messaging::MessageImpl<WorkInOutTimeChangedMessage> {
    qormediatypes::TickTime in, out;
};

// True for any of the six work-area messages.
HOST_API bool IsWorkAreaMessage(const qorcore::messaging::Message& message);

}  // namespace ZAF
