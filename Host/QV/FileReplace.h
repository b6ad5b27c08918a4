#pragma once
#include <string>
#include <string_view>
#include "HostExport.h"

namespace QV {

// Replaces a file's contents safely: the text is written to a new file beside it, flushed to
// the disk and renamed over the old one, so the old file stays as it was when anything fails.
class HOST_API FileReplace {
public:
    // False with the reason (no such folder, no permission, disk full, a folder in the way).
    static bool Write(const std::string& path, std::string_view text, std::string& reason);
};

}  // namespace QV
