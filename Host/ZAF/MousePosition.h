#pragma once
#include "HostExport.h"
#include "ZAF/Point.h"

namespace ZAF {

// Where the pointer is, in screen coordinates: a process setting that injected mouse
// events keep current.
HOST_API Point GetGlobalMousePosition();
HOST_API void SetGlobalMousePosition(const Point& screen);

}  // namespace ZAF
