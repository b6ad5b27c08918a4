#pragma once
#include <string_view>

namespace RUV {

// The module registry key of the timeline panel module. Ours to choose: a readable name that
// says which panel the host loads, distinct from any other module's key.
inline constexpr const wchar_t* kTimelineModuleID = L"ruv.module.timeline";

}  // namespace RUV
