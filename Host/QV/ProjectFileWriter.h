#pragma once
#include <optional>
#include <string>
#include "HostExport.h"
#include "QV/ProjectFileResult.h"
#include "TK/IProject.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Writes a project of one sequence as an OpenTimelineIO timeline (current schema versions) that
// ProjectFileReader reads back into the same model. What a read file held beside the model is
// written back: an object the model still holds as read is written as it was read (with this
// model's values under the metadata key "qv"); an edited one keeps the file's other keys and
// its times' rates where they are exact. New times are written in frames of the sequence's
// rate where they are whole frames, otherwise at the tick rate (254016000000 per second).
// Only the properties written with the keep flag are saved. A file is written beside its
// place and renamed over it, so a failed save leaves the old file as it was.
class HOST_API ProjectFileWriter {
public:
    // The text, or an error (a project without exactly one sequence).
    static std::optional<std::string> WriteText(const qorcore::classref::InterfaceRef<TK::IProject>& project,
                                                ProjectFileError* error = nullptr);
    // Notes the state of a project just read, against which the writer tells edited objects
    // from those still as read (the reader calls it).
    static void NoteReadState(const qorcore::classref::InterfaceRef<TK::IProject>& project);
    static bool WriteFile(const qorcore::classref::InterfaceRef<TK::IProject>& project, const std::string& path,
                          ProjectFileError* error = nullptr);
};

}  // namespace QV
