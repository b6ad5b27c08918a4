#pragma once
#include <fstream>
#include <optional>
#include <string>

#include "ScriptCommand.h"

namespace timelinehost {

// Reads a script file one line at a time, as it is replayed, so a script of any length takes
// the memory of one line. A line it cannot read throws HostError "FILE:LINE: problem"; the
// problem quotes the script's text escaped and shortened.
class ScriptReader {
public:
    // Opens the file; a folder or a file it cannot open is an error.
    explicit ScriptReader(std::string path);
    const std::string& Name() const noexcept { return mPath; }
    // The next command, skipping blank and comment lines; nothing at the end of the file.
    std::optional<ScriptCommand> Next();

private:
    std::string mPath;
    std::ifstream mIn;
    std::string mBuffer;
    int mLine = 0;
};

}  // namespace timelinehost
