#pragma once
#include <string>
#include "HostExport.h"

namespace ZAF {

class SubView;

// Writes the retained surface of the view's top-level window to a PNG file, after
// painting whatever is still invalid there. False when the window is not created or
// the file cannot be written.
HOST_API bool WriteWindowPNG(SubView& view, const std::string& path);

}  // namespace ZAF
