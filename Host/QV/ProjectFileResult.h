#pragma once
#include <optional>
#include <string>
#include "HostExport.h"
#include "TK/Project.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Why a project file could not be read or written: the place in the file (a path such as
// "tracks.children[1].children[3].source_range", or a line and column for text that is not
// JSON) and the reason.
struct ProjectFileError {
    std::string place;
    std::string reason;
    std::string Message() const { return place.empty() ? reason : place + ": " + reason; }
};

// A read project, or the error (and no project: a file with an error loads nothing).
struct ProjectFileResult {
    qorcore::classref::InterfaceRef<TK::Project> project;
    std::optional<ProjectFileError> error;
    bool Ok() const noexcept { return !error.has_value() && static_cast<bool>(project); }
};

}  // namespace QV
