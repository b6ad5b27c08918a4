#pragma once
// Messages about a sequence's ruler that other panels follow.
#include "HostExport.h"
#include "qorcore/messaging/Message.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// Where panels share what the user set on a ruler.
inline constexpr const char* kStation_SharingCenter = "qv.sharingcenter";
// Where the monitor reports its scrubbing.
inline constexpr const char* kStation_MonitorScrubbing = "qv.monitor.scrubbing";

// On kStation_SharingCenter: the work area was changed at one end, or moved as a whole.
struct HOST_API WorkBarAreaChangedMessage : qorcore::messaging::MessageImpl<WorkBarAreaChangedMessage> {};
struct HOST_API WorkBarAreaMovedMessage : qorcore::messaging::MessageImpl<WorkBarAreaMovedMessage> {};

// On kStation_MonitorScrubbing: the monitor scrubs to a time.
struct HOST_API ScrubbingByMonitor : qorcore::messaging::MessageImpl<ScrubbingByMonitor> {
    qormediatypes::TickTime time;
};

}  // namespace QV
