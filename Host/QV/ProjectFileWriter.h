#pragma once
#include <optional>
#include <string>
#include "HostExport.h"
#include "QV/ProjectFileResult.h"
#include "TK/IProject.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Writes a project of one sequence as an OpenTimelineIO timeline that ProjectFileReader reads
// back into the same model. Times are written in frames of the sequence's video rate where
// they are whole frames, otherwise at the tick rate (254016000000 per second). Only the
// properties written with the keep flag are saved.
class HOST_API ProjectFileWriter {
public:
    // The text, or an error (a project without exactly one sequence).
    static std::optional<std::string> WriteText(const qorcore::classref::InterfaceRef<TK::IProject>& project,
                                                ProjectFileError* error = nullptr);
    static bool WriteFile(const qorcore::classref::InterfaceRef<TK::IProject>& project, const std::string& path,
                          ProjectFileError* error = nullptr);
};

}  // namespace QV
