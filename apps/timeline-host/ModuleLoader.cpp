#include "ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>

#include "HostError.h"

namespace timelinehost {

std::string ModuleLoader::ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

ModuleLoader::ModuleLoader(const std::string& path)
    : mPath(path.empty() ? ExecutableFolder() + "/" + TIMELINE_DEFAULT_MODULE : path) {
    mHandle = dlopen(mPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!mHandle) {
        const char* why = dlerror();
        throw HostError("cannot load the panel module '" + mPath + "': " + (why ? why : "unknown error"));
    }
}

ModuleLoader::~ModuleLoader() {
    if (mHandle) dlclose(mHandle);
}

void* ModuleLoader::Symbol(const char* name) const {
    dlerror();
    return dlsym(mHandle, name);
}

}  // namespace timelinehost
