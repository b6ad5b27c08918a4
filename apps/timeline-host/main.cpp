// The host program: loads the panel module, opens a project and shows the panel, in a window
// where a display exists or headless, writing a screenshot.
#include <cstdio>
#include <string>
#include <vector>

#include "HostError.h"
#include "HostOptions.h"
#include "ModuleLoader.h"
#include "ScriptParser.h"

int main(int argc, char** argv) {
    using namespace timelinehost;
    try {
        const HostOptions options = HostOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::printf("%s\n", HostOptions::Usage());
            return 0;
        }
        std::vector<ScriptCommand> script;
        if (!options.scriptPath.empty()) script = ScriptParser::ParseFile(options.scriptPath);
        ModuleLoader module(options.modulePath);
        return 0;
    } catch (const HostError& e) {
        std::fprintf(stderr, "timeline-host: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "timeline-host: %s\n", e.what());
        return 1;
    }
}
