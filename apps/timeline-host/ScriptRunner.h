#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ScriptCommand.h"
#include "ScriptReader.h"
#include "ScriptTarget.h"

namespace timelinehost {

// Replays a script against the panel as it is read, one line at a time, settling the UI loop
// after each. A line that cannot be read or carried out throws HostError "FILE:LINE: problem".
class ScriptRunner {
public:
    // afterEachLine, when given, runs once each line has settled (the window shows the result).
    explicit ScriptRunner(ScriptTarget& target, std::function<void()> afterEachLine = {});
    void Run(ScriptReader& script);
    void RunOne(const ScriptCommand& command);

private:
    // After a line: a menu it left unanswered, or an answer that no menu took, is an error.
    void CheckMenuAnswers(int& failedLine);
    ScriptTarget& mTarget;
    std::function<void()> mAfterEachLine;
};

}  // namespace timelinehost
