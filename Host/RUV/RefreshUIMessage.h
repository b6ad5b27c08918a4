#pragma once
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"

namespace RUV {

// The station on which the host asks every view to redraw.
inline const qorcore::utility::ImmutableString kStation_RefreshUI{"ruv.refreshUI"};

// Views redraw themselves.
struct RefreshUIMessage : qorcore::messaging::MessageImpl<RefreshUIMessage> {};

}  // namespace RUV
