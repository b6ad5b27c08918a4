/*
 * Resolves the module's path, maps the library and makes the module object, then undoes these
 * steps in reverse. A constructor that throws gets no destructor call, so a library without a
 * usable factory is closed on the spot.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

#include "HostError.h"
#include "RUV/Module.h"
#include "RUV/ModuleIDs.h"
#include "ZAF/ShortcutManager.h"

namespace timelinehost {

std::string ModuleLoader::ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

ModuleLoader::ModuleLoader(const std::string& path)
    : mPath(path.empty() ? ExecutableFolder() + "/" + TIMELINE_DEFAULT_MODULE : path) {
    if (access(mPath.c_str(), R_OK) != 0) throw HostError("module not found: " + mPath);
    // A path with a slash, so the loader takes exactly this file and does not search for it.
    const std::string file = mPath.find('/') == std::string::npos ? "./" + mPath : mPath;
    // RTLD_NOW resolves undefined functions here, so a missing one fails the load instead of a
    // later call.
    mHandle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!mHandle) {
        const char* why = dlerror();
        throw HostError("cannot load " + mPath + ": " + (why ? why : "unknown error"));
    }
    const auto factory = RUV::Module::FindFactory(RUV::kTimelineModuleID);
    mModule.reset(factory ? factory(L"Timeline") : nullptr);
    if (!mModule) {
        dlclose(mHandle);
        throw HostError(mPath + " registered no timeline module");
    }
    ZAF::ShortcutManager::Instance().BuildContexts();
}

ModuleLoader::~ModuleLoader() {
    // The object's code lives in the library, so it must go before dlclose; left to member
    // destruction it would go after.
    mModule.reset();
    ZAF::ShortcutManager::Instance().Reset();
    dlclose(mHandle);
}

}  // namespace timelinehost
