#pragma once
#include <functional>
#include <string_view>
#include "HostExport.h"

namespace qorcore::utility {

// Debug tracing, off by default. When on, each line goes to the sink (standard error
// when no sink is set).
HOST_API void SetDebugTraceEnabled(bool enabled);
HOST_API bool IsDebugTraceEnabled();
using DebugTraceSink = std::function<void(std::string_view line)>;
HOST_API void SetDebugTraceSink(DebugTraceSink sink);
HOST_API void DebugTrace(std::string_view line);

}  // namespace qorcore::utility
