/*
 * Names the tool palette's station and gives each tool a message type of its own, so a receiver
 * learns which tool was picked from the type alone, as none of the messages declares a field. Each
 * struct passes itself to MessageImpl as the template argument, which gives every tool a distinct
 * base class. A further tool therefore needs its own struct in the same form, not a value added to
 * an existing one.
 */
#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace ZAF::ToolMessaging {

// The station of the tool palette.
inline constexpr const char* kStation_Tool = "KEL.Station.Tool";

// One message per tool, broadcast when the user picks it.
struct HOST_API PointerToolSelectedMessage : qorcore::messaging::MessageImpl<PointerToolSelectedMessage> {};
struct HOST_API TrackSelectForwardToolSelectedMessage : qorcore::messaging::MessageImpl<TrackSelectForwardToolSelectedMessage> {};
struct HOST_API RippleToolSelectedMessage : qorcore::messaging::MessageImpl<RippleToolSelectedMessage> {};
struct HOST_API RollToolSelectedMessage : qorcore::messaging::MessageImpl<RollToolSelectedMessage> {};
struct HOST_API RateStretchToolSelectedMessage : qorcore::messaging::MessageImpl<RateStretchToolSelectedMessage> {};
struct HOST_API RazorToolSelectedMessage : qorcore::messaging::MessageImpl<RazorToolSelectedMessage> {};
struct HOST_API SlipToolSelectedMessage : qorcore::messaging::MessageImpl<SlipToolSelectedMessage> {};
struct HOST_API SlideToolSelectedMessage : qorcore::messaging::MessageImpl<SlideToolSelectedMessage> {};
struct HOST_API PenToolSelectedMessage : qorcore::messaging::MessageImpl<PenToolSelectedMessage> {};
struct HOST_API HandToolSelectedMessage : qorcore::messaging::MessageImpl<HandToolSelectedMessage> {};
struct HOST_API ZoomToolSelectedMessage : qorcore::messaging::MessageImpl<ZoomToolSelectedMessage> {};

}  // namespace ZAF::ToolMessaging
