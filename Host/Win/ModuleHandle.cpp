#include "Win/ModuleHandle.h"
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace {

std::mutex gMutex;
// Library base address → instance handle. Never destroyed: resource modules held in static
// holders unregister while the process exits.
std::map<const void*, HMODULE>& Instances() {
    static auto* instances = new std::map<const void*, HMODULE>();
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
    if (it == Instances().end()) return 0;
    *module = it->second;
    return 1;
}

namespace Win {

void RegisterModuleInstance(HMODULE instance) {
    const void* base = LibraryBase(instance);
    if (!base) return;
    std::lock_guard lock(gMutex);
    Instances()[base] = instance;
}

void UnregisterModuleInstance(HMODULE instance) {
    const void* base = LibraryBase(instance);
    std::lock_guard lock(gMutex);
    auto it = Instances().find(base);
    if (it != Instances().end() && it->second == instance) Instances().erase(it);
}

}  // namespace Win
