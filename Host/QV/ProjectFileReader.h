#pragma once
#include <string>
#include <string_view>
#include "HostExport.h"
#include "QV/ProjectFileResult.h"

namespace QV {

// Reads a project from an OpenTimelineIO timeline (JSON): the timeline becomes the project's
// one sequence; its stack's tracks become video and audio tracks in the order they come;
// clips with external or missing media references, gaps, transitions and the stack's markers
// are read, with this model's own values under the metadata key "qv". Times convert to ticks
// exactly (see OtioTime) or the file is refused. Nested stacks and tracks, effects other than
// a linear time warp, markers on clips and tracks, and other media references are refused.
// Bare NaN and Infinity, which some writers put in metadata, are read as null.
class HOST_API ProjectFileReader {
public:
    static ProjectFileResult ReadText(std::string_view text, const Utf16String& projectName = u"Untitled");
    static ProjectFileResult ReadFile(const std::string& path);
};

}  // namespace QV
