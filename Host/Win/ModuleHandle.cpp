#include "Win/ModuleHandle.h"
#include <dlfcn.h>
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace {

std::mutex gMutex;
// Library base address → the instance handles of its live resource modules, one entry per
// resource module, in the order they were made. A library may carry more than one table and
// hold more than one resource module of a table: the latest live one answers, and releasing one
// leaves the others known. Never destroyed: resource modules held in static holders unregister
// while the process exits.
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
    auto& live = it->second;
    if (auto last = std::find(live.rbegin(), live.rend(), instance); last != live.rend()) live.erase(std::next(last).base());
    if (live.empty()) Instances().erase(it);
}

}  // namespace Win
