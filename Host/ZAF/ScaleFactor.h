#pragma once
#include "HostExport.h"

namespace ZAF {

// The view scale factor: design pixel sizes are multiplied by it. A process setting,
// 1.0 unless set (a test sets it and puts it back).
HOST_API float GetViewScaleFactor();
HOST_API void SetViewScaleFactor(float factor);
// The framework's scale factor for offscreen images; the same setting as the view scale.
HOST_API float GetScaleFactor();

}  // namespace ZAF
