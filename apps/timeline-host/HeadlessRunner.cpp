/*
 * Settles the panel before anything else, so that both the script and the screenshot start from a
 * settled panel.
 */
#include "HeadlessRunner.h"

#include "PanelHost.h"
#include "ScriptRunner.h"

namespace timelinehost {

void HeadlessRunner::Run(PanelHost& panel, ScriptReader* script, const std::string& screenshotPath) {
    panel.Settle();
    if (script) ScriptRunner(panel).Run(*script);
    if (!screenshotPath.empty()) panel.Screenshot(screenshotPath);
}

}  // namespace timelinehost
