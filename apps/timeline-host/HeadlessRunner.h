#pragma once
#include <string>
#include <vector>

#include "ScriptCommand.h"

namespace timelinehost {

class PanelHost;

// Shows the panel without a window: replays the script, if any, on the UI loop's test clock,
// then writes the screenshot, if one is asked for.
class HeadlessRunner {
public:
    static void Run(PanelHost& panel, const std::vector<ScriptCommand>& script, const std::string& scriptName,
                    const std::string& screenshotPath);
};

}  // namespace timelinehost
