#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace RUV {

// The station of the host's zoom slider view.
inline constexpr const char* kStation_FilterView = "WCVFilterView";

// Broadcast on "WCVFilterView" after a timeline zoomed: the slider re-reads the zoom.
struct HOST_API RefreshZoomSliderPositionMessage : qorcore::messaging::MessageImpl<RefreshZoomSliderPositionMessage> {};

// Broadcast by the slider when the user moved it: a value the timeline does not read, the
// slider position and the slider maximum.
struct HOST_API FilterViewZoomSliderChanged : qorcore::messaging::MessageImpl<FilterViewZoomSliderChanged> {
    std::int32_t value = 0;
    std::int32_t position = 0;
    std::int32_t maximum = 0;
};

}  // namespace RUV
