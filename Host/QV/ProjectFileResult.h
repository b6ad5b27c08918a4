#pragma once
#include <optional>
#include <string>
#include <vector>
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

// Something the reader adapted to fit the model (a kind of change and the first place it was
// made), reported once per kind with the number of places.
struct ProjectFileNote {
    std::string kind;
    std::string place;
    std::size_t count = 1;
    std::string Message() const {
        std::string text = (place.empty() ? std::string("(timeline)") : place) + ": " + kind;
        if (count > 1) text += " (" + std::to_string(count) + " places)";
        return text;
    }
};

// A read project, or the error (and no project: a file with an error loads nothing).
struct ProjectFileResult {
    qorcore::classref::InterfaceRef<TK::Project> project;
    std::optional<ProjectFileError> error;
    std::vector<ProjectFileNote> adaptations;
    bool Ok() const noexcept { return !error.has_value() && static_cast<bool>(project); }
};

}  // namespace QV
