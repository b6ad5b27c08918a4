#pragma once
#include <string>
#include "HostExport.h"

namespace qorcore::utility {

// One code point, appended as UTF-8.
HOST_API void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace qorcore::utility
