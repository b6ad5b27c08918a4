#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ScriptCommand.h"
#include "ScriptTarget.h"

namespace timelinehost {

// Replays a read script against the panel, one line at a time, settling the UI loop after
// each. A line that cannot be carried out throws HostError "FILE:LINE: problem".
class ScriptRunner {
public:
    // afterEachLine, when given, runs once each line has settled (the window shows the result).
    ScriptRunner(ScriptTarget& target, std::string scriptName, std::function<void()> afterEachLine = {});
    void Run(const std::vector<ScriptCommand>& commands);
    void RunOne(const ScriptCommand& command);

private:
    // After a line: a menu it left unanswered, or an answer that no menu took, is an error.
    void CheckMenuAnswers(int& failedLine);
    ScriptTarget& mTarget;
    std::string mName;
    std::function<void()> mAfterEachLine;
};

}  // namespace timelinehost
