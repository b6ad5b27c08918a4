#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace ZAF {

// The station of theme changes: ThemeChangedMessage goes out there when the colours change.
inline constexpr const char* kStation_Theme = "zaf.theme";
struct HOST_API ThemeChangedMessage : qorcore::messaging::MessageImpl<ThemeChangedMessage> {};

}  // namespace ZAF
