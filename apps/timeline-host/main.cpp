// The host program: loads the panel module, opens a project and shows the timeline panel on
// it, in a window where a display exists, or headless, writing a screenshot. See README.md.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessRunner.h"
#include "HostError.h"
#include "HostOptions.h"
#include "ModuleLoader.h"
#include "PanelHost.h"
#include "ProjectSession.h"
#include "ScriptReader.h"
#include "SdlWindow.h"
#include "WindowRunner.h"
#include "WorkflowFile.h"
#include "LD/LodestepManager.h"
#include "QV/RenderFiles.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/utility/Contract.h"

namespace {

// The back end's render folders for the session: video and audio inside the render root.
struct RenderFolders {
    explicit RenderFolders(const std::string& root) {
        if (root.empty()) return;
        QV::RenderFiles::SetFolder(QV::RenderFiles::kVideoRenderFolder, std::filesystem::path(root) / "video");
        QV::RenderFiles::SetFolder(QV::RenderFiles::kAudioRenderFolder, std::filesystem::path(root) / "audio");
    }
    ~RenderFolders() {
        QV::RenderFiles::SetFolder(QV::RenderFiles::kVideoRenderFolder, {});
        QV::RenderFiles::SetFolder(QV::RenderFiles::kAudioRenderFolder, {});
    }
};

// Where a headless run that was given neither a script nor a screenshot file writes the panel.
constexpr const char* kDefaultScreenshot = "timeline-host.png";

int Run(const timelinehost::HostOptions& options) {
    using namespace timelinehost;
    // The script is opened now, so a missing one is reported before anything is shown, and
    // read line by line as it runs.
    std::optional<ScriptReader> script;
    if (!options.scriptPath.empty()) script.emplace(options.scriptPath);
    const bool hasScript = script.has_value();
    // The workflow file is read before anything is shown too.
    std::optional<LD::Workflow> workflow;
    if (!options.workflowPath.empty()) workflow = WorkflowFile::Read(options.workflowPath);

    // Everything the panel does before the window loop starts runs on the test clock, so a
    // script replays the same way each time.
    qorcore::loop::UILoop::Instance().SetClockMode(qorcore::loop::UILoop::ClockMode::Test);
    ModuleLoader module(options.modulePath);
    // Whatever the panel left queued on the loop goes before the module is unloaded.
    struct LoopReset {
        ~LoopReset() { qorcore::loop::UILoop::Instance().Reset(); }
    } loopReset;
    if (options.applicationType != 0) ZUN::SetApplicationType(options.applicationType);
    ProjectSession project(options.projectPath);
    RenderFolders renderFolders(options.renderRoot);

    std::unique_ptr<SdlWindow> window;
    if (options.screenshotPath.empty()) {
        window = SdlWindow::TryOpen(project.Name() + " - timeline-host", options.width, options.height);
    }
    {
        PanelHost panel(options.width, options.height);
        if (workflow) {
            LD::LodestepManager* manager = LD::LodestepManager::Instance();
            if (!manager || !manager->Start(*workflow)) throw HostError("the workflow could not start");
            panel.Settle();
        }
        if (window) {
            WindowRunner runner(*window, panel);
            if (hasScript) runner.RunScript(*script);
            else runner.RunInteractive();
        } else {
            std::string screenshot = options.screenshotPath;
            if (screenshot.empty() && !hasScript && options.savePath.empty()) screenshot = kDefaultScreenshot;
            HeadlessRunner::Run(panel, hasScript ? &*script : nullptr, screenshot);
            if (!screenshot.empty()) std::printf("wrote %s\n", screenshot.c_str());
        }
    }
    if (!options.savePath.empty()) project.Save(options.savePath);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace timelinehost;
    try {
        const HostOptions options = HostOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::printf("%s\n", HostOptions::Usage());
            return 0;
        }
        return Run(options);
    } catch (const HostError& e) {
        std::fprintf(stderr, "timeline-host: %s\n", e.what());
    } catch (const qorcore::utility::ContractException& e) {
        std::fprintf(stderr, "timeline-host: %s\n", e.Violation().Message().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "timeline-host: unexpected failure: %s\n", e.what());
    }
    return 1;
}
