#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace RUV {

// The station on which the snapping state is asked for and announced.
inline constexpr const char* kStation_SnappingStatus = "ruv.snapping.status";

// The timeline's snapping switch, announced on "ruv.snapping.status".
struct HOST_API TimelineSnappingStateChangedMessage : qorcore::messaging::MessageImpl<TimelineSnappingStateChangedMessage> {
    bool snapping = true;
};

// Asks the timeline to announce its snapping switch.
struct HOST_API TimelineSnappingStateRequestMessage : qorcore::messaging::MessageImpl<TimelineSnappingStateRequestMessage> {};

// Asks the timeline to switch to a mode: 0 normal, 1 audio.
struct HOST_API SwitchTimelineMode : qorcore::messaging::MessageImpl<SwitchTimelineMode> {
    std::uint8_t mode = 0;
};

// The station on which the timeline view announces its switches between track and scene view.
inline constexpr const char* kStation_TimelineView = "ruv.timelineview";
struct HOST_API TimelineViewSwitchedToSceneView : qorcore::messaging::MessageImpl<TimelineViewSwitchedToSceneView> {};
struct HOST_API TimelineViewSwitchedToTrackView : qorcore::messaging::MessageImpl<TimelineViewSwitchedToTrackView> {};

// The host wants the remix tip shown (a music clip landed on a remixing track).
struct HOST_API ShowRemixToolTipMessage : qorcore::messaging::MessageImpl<ShowRemixToolTipMessage> {};
// The host asks for the playhead's window (nothing in this panel).
struct HOST_API ShowCTIWindowMessage : qorcore::messaging::MessageImpl<ShowCTIWindowMessage> {};

}  // namespace RUV
