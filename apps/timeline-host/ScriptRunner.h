#pragma once
#include <string>
#include <vector>

#include "ScriptCommand.h"
#include "ScriptTarget.h"

namespace timelinehost {

// Replays a read script against the panel, one line at a time, settling the UI loop after
// each. A line that cannot be carried out throws HostError "FILE:LINE: problem".
class ScriptRunner {
public:
    ScriptRunner(ScriptTarget& target, std::string scriptName);
    void Run(const std::vector<ScriptCommand>& commands);
    void RunOne(const ScriptCommand& command);

private:
    ScriptTarget& mTarget;
    std::string mName;
};

}  // namespace timelinehost
