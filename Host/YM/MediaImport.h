#pragma once
#include <string>
#include "HostExport.h"
#include "TK/MasterClip.h"
#include "TK/Project.h"
#include "qorcore/classref/InterfaceRef.h"

namespace YM {

// Files become master clips: the file is read for its streams and lengths, and the master clip
// names it by its absolute path. Only regular files that the media libraries can read are taken;
// anything else is refused with a reason that names the file.
class HOST_API MediaImport {
public:
    // The master clip for the file at path (relative paths are read from the current folder),
    // not yet part of any project.
    static qorcore::classref::InterfaceRef<TK::MasterClip> MakeMasterClip(const std::string& path, std::string& reason);
    // The project's master clip for the file: the one it already has for that file, otherwise a
    // new one added to it. Empty with the reason when the file cannot be imported.
    static qorcore::classref::InterfaceRef<TK::MasterClip> Import(TK::Project& project, const std::string& path,
                                                                  std::string& reason);
};

}  // namespace YM
