#pragma once
#include "HostExport.h"

namespace Win {

inline constexpr int SM_CXMAXIMIZED = 61;
inline constexpr int SM_CYMAXIMIZED = 62;

// The system metric of an index: the host's screen as the application sees it. Values are
// process settings that tests and the host program may change; unknown indexes answer 0.
HOST_API int GetSystemMetrics(int index);
HOST_API void SetSystemMetric(int index, int value);
HOST_API void ResetSystemMetrics();

}  // namespace Win
