#pragma once
#include <cstdint>
#include "HostExport.h"

namespace qorui::utility {

// Which mouse buttons are down now: 0 none, 1 the left button, 2 the right one, 4 the middle one
// (or-ed). A process setting: injected input and tests set it.
HOST_API std::int32_t GetCurrentMouseButtonState();
HOST_API void SetCurrentMouseButtonState(std::int32_t state);

}  // namespace qorui::utility
