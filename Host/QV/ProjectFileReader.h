#pragma once
#include <string>
#include <string_view>
#include "HostExport.h"
#include "QV/ProjectFileResult.h"

namespace QV {

// Reads a project from an OpenTimelineIO timeline (JSON): the timeline becomes the project's
// one sequence; its stack's tracks become video and audio tracks in the order they come;
// clips, gaps, transitions and markers (of the stack, of tracks and their gaps, of clips) are
// read, with this model's own values under the metadata key "qv". Times convert to ticks
// exactly (see OtioTime) or the file is refused. What the model cannot hold as the file has it
// is adapted (nested stacks become nested-sequence clips, effects nothing here applies are
// kept as the clip's effects, ...), reported once per kind, and kept for writing back.
// Bare NaN and Infinity, which some writers put in metadata, are read as null.
class HOST_API ProjectFileReader {
public:
    static ProjectFileResult ReadText(std::string_view text, const Utf16String& projectName = u"Untitled");
    static ProjectFileResult ReadFile(const std::string& path);
};

}  // namespace QV
