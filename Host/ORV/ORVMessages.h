#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace ORV {

// The workspace's own station.
inline constexpr const char* kStation_Workspace = "orv.workspace";

// The view id of the timeline panel.
inline const std::wstring kTimelineViewID = L"ORV.View.Timeline";

// A view asks the workspace to forget it: its window is gone.
struct HOST_API CloseViewMessage : qorcore::messaging::MessageImpl<CloseViewMessage> {
    std::wstring viewID;
};

// The timeline panel switched its mode: 0 normal, 1 audio.
struct HOST_API ORVSwitchTimelineModeMessage : qorcore::messaging::MessageImpl<ORVSwitchTimelineModeMessage> {
    std::uint8_t mode = 0;
};

}  // namespace ORV
