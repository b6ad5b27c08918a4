#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace ZAF {

// The station of the framework's sub-workspaces (the parts of the main window that load).
inline constexpr const char* kStation_SubWorkspace = "zaf.subworkspace";

// A sub-workspace begins to load: kind 1 is the timeline's own, 0 the default one.
struct HOST_API SubWorkspaceLoadingMessage : qorcore::messaging::MessageImpl<SubWorkspaceLoadingMessage> {
    std::uint32_t kind = 0;
};
// The theme changed: views lay themselves out and paint again.
struct HOST_API ThemeChangedMessage : qorcore::messaging::MessageImpl<ThemeChangedMessage> {};
// A view finished loading.
struct HOST_API ViewLoadedMessage : qorcore::messaging::MessageImpl<ViewLoadedMessage> {};

}  // namespace ZAF
