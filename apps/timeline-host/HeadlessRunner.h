#pragma once
#include <string>
#include <vector>

#include "ScriptReader.h"

namespace timelinehost {

class PanelHost;

// Shows the panel without a window: replays the script, if any, on the UI loop's test clock,
// then writes the screenshot, if one is asked for.
class HeadlessRunner {
public:
    // script may be null (no script).
    static void Run(PanelHost& panel, ScriptReader* script, const std::string& screenshotPath);
};

}  // namespace timelinehost
