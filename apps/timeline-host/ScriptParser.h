#pragma once
#include <string>
#include <vector>

#include "ScriptCommand.h"

namespace timelinehost {

// Reads a line of an input script: one command a line, words separated by blanks; '#' starts a
// comment, blank lines are skipped. The format is documented in apps/timeline-host/README.md.
class ScriptParser {
public:
    // One line (without its end); throws HostError with the bare problem text.
    static ScriptCommand ParseLine(const std::string& line, int lineNumber, bool& isEmpty);
};

}  // namespace timelinehost
