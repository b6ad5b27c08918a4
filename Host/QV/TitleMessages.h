#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// The title editor's stations: its view closing, and its right-hand panel.
inline constexpr const char* kStation_TitleViewClose = "qv.titleviewclose";
inline constexpr const char* kStation_TitlerRightPanel = "qv.titlerrightpanel";

// The title editor set the selected title's duration, in whole seconds.
struct HOST_API TitleTrackDurationChangedMessage : qorcore::messaging::MessageImpl<TitleTrackDurationChangedMessage> {
    std::uint32_t seconds = 0;
};

}  // namespace QV
