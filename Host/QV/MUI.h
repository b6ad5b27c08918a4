#pragma once
#include <string>
#include "HostExport.h"

namespace QV::MUI {

// The folder of the pan-and-zoom presets: "Presets/Pan and Zoom" beside the host library (the
// build copies the repository's presets there), unless a location was set.
HOST_API std::string GetQuickRoomPresetsLocation();
// Sets the folder; an empty path brings the default back.
HOST_API void SetQuickRoomPresetsLocation(const std::string& folder);

}  // namespace QV::MUI
