#pragma once
#include <cstdint>
#include "HostExport.h"

namespace qorui::utility {

// The mouse buttons held now as a number: 0 none, 1 the left button, 2 the right one, 4 the
// middle one (or-ed); the held buttons of ModKeys.h, which injected input keeps current.
HOST_API std::int32_t GetCurrentMouseButtonState();

}  // namespace qorui::utility
