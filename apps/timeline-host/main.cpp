// The host program: loads the timeline panel module as the host application does and reports
// what the module registered.
#include <dlfcn.h>
#include <unistd.h>
#include <cstdio>
#include <memory>
#include <string>
#include "ORV/ClassIDs.h"
#include "PanelScreenshot.h"
#include "RUV/Module.h"
#include "RUV/ModuleIDs.h"
#include "ZAF/CommandID.h"
#include "ZAF/ShortcutManager.h"
#include "qorcore/classref/ClassFactory.h"
#include "qorcore/utility/Utf16String.h"

namespace {

// The folder of this executable, with a trailing slash; empty when it cannot be found.
std::string ExecutableFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    std::string p(path, static_cast<std::size_t>(n));
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    int width = 1200;
    int height = 300;
    std::string modulePath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0 ||
                width > 16384 || height > 16384) {
                std::fprintf(stderr, "timeline-host: bad size %s (expected WxH)\n", argv[i]);
                return 2;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "timeline-host: unknown option %s\n", arg.c_str());
            return 2;
        } else if (modulePath.empty()) {
            modulePath = arg;
        } else {
            std::fprintf(stderr, "usage: timeline-host [--screenshot FILE] [--size WxH] [module-path]\n");
            return 2;
        }
    }
    const std::string module = !modulePath.empty() ? modulePath : ExecutableFolder() + TIMELINE_DEFAULT_MODULE;
    if (access(module.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "timeline-host: module not found: %s\n", module.c_str());
        return 1;
    }
    // A path with a slash, so the loader takes exactly this file and does not search for it.
    const std::string path = module.find('/') == std::string::npos ? "./" + module : module;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "timeline-host: cannot load %s: %s\n", module.c_str(), dlerror());
        return 1;
    }
    int status = 0;
    {
        const auto factory = RUV::Module::FindFactory(RUV::kTimelineModuleID);
        std::unique_ptr<RUV::Module> timeline(factory ? factory(L"Timeline") : nullptr);
        if (!timeline) {
            std::fprintf(stderr, "timeline-host: %s registered no timeline module\n", module.c_str());
            status = 1;
        } else {
            auto& shortcuts = ZAF::ShortcutManager::Instance();
            shortcuts.BuildContexts();
            std::printf("module factory: %s\n", qorcore::utility::WideToUtf8(RUV::kTimelineModuleID).c_str());
            for (const auto& r : qorcore::classref::ClassFactory::Registrations())
                std::printf("class: %s %s (%s)\n", qorcore::utility::WideToUtf8(r.printableID).c_str(),
                            r.classID.ToString().c_str(), qorcore::utility::WideToUtf8(r.className).c_str());
            std::printf("menu command ids: %zu\n", ZAF::RegisteredCommandIDCalls().size());
            for (const auto& name : shortcuts.ContextNames()) {
                const auto* context = shortcuts.FindContext(name);
                std::printf("shortcut context: %s \"%s\", %zu declarations\n", name.c_str(),
                            qorcore::utility::Utf16ToUtf8(context->GetLabel()).c_str(),
                            context->Declarations().size());
            }
            shortcuts.Reset();
            if (!screenshot.empty()) {
                const std::string error = WritePanelScreenshot(screenshot, width, height);
                if (error.empty()) {
                    std::printf("screenshot: %s (%dx%d)\n", screenshot.c_str(), width, height);
                } else {
                    std::fprintf(stderr, "timeline-host: %s\n", error.c_str());
                    status = 1;
                }
            }
        }
    }
    dlclose(handle);
    return status;
}
