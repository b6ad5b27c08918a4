#include "Win/ModuleHandle.h"
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <vector>

namespace {

std::mutex gMutex;
// Library base address → the instance handles registered from it, the latest last: a library
// may make a second resource module for a while, and its first one stays found once the second
// is gone. Never destroyed: resource modules held in static holders unregister while the
// process exits.
std::map<const void*, std::vector<HMODULE>>& Instances() {
    static auto* instances = new std::map<const void*, std::vector<HMODULE>>();
    return *instances;
}

const void* LibraryBase(const void* address) {
    Dl_info info{};
    if (!address || dladdr(address, &info) == 0) return nullptr;
    return info.dli_fbase;
}

}  // namespace

int GetModuleHandleExW(std::uint32_t flags, const void* address, HMODULE* module) {
    if (!module) return 0;
    *module = nullptr;
    if (!(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) return 0;
    const void* base = LibraryBase(address);
    if (!base) return 0;
    std::lock_guard lock(gMutex);
    auto it = Instances().find(base);
    if (it == Instances().end() || it->second.empty()) return 0;
    *module = it->second.back();
    return 1;
}

namespace Win {

void RegisterModuleInstance(HMODULE instance) {
    const void* base = LibraryBase(instance);
    if (!base) return;
    std::lock_guard lock(gMutex);
    Instances()[base].push_back(instance);
}

void UnregisterModuleInstance(HMODULE instance) {
    const void* base = LibraryBase(instance);
    std::lock_guard lock(gMutex);
    auto it = Instances().find(base);
    if (it == Instances().end()) return;
    auto& handles = it->second;
    for (auto h = handles.rbegin(); h != handles.rend(); ++h) {
        if (*h == instance) {
            handles.erase(std::next(h).base());
            break;
        }
    }
    if (handles.empty()) Instances().erase(it);
}

}  // namespace Win
