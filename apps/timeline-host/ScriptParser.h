#pragma once
#include <string>
#include <vector>

#include "ScriptCommand.h"

namespace timelinehost {

// Reads an input script: one command a line, words separated by blanks; '#' starts a comment,
// blank lines are skipped. The format is documented in apps/timeline-host/README.md.
// A line it cannot read throws HostError "FILE:LINE: problem".
class ScriptParser {
public:
    static std::vector<ScriptCommand> ParseFile(const std::string& path);
    static std::vector<ScriptCommand> ParseText(const std::string& text, const std::string& name);
    // One line (without its end); throws HostError with the bare problem text.
    static ScriptCommand ParseLine(const std::string& line, int lineNumber, bool& isEmpty);
};

}  // namespace timelinehost
