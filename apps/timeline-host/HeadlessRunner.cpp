#include "HeadlessRunner.h"

#include "PanelHost.h"
#include "ScriptRunner.h"

namespace timelinehost {

void HeadlessRunner::Run(PanelHost& panel, const std::vector<ScriptCommand>& script, const std::string& scriptName,
                         const std::string& screenshotPath) {
    panel.Settle();
    if (!script.empty()) ScriptRunner(panel, scriptName).Run(script);
    if (!screenshotPath.empty()) panel.Screenshot(screenshotPath);
}

}  // namespace timelinehost
