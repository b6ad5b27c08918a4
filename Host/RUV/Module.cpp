/*
 * Keeps one table of module ids and their factories, guarded by a mutex that each registry call
 * holds for its whole search or change. The ids are searched in a vector, which also preserves
 * registration order.
 */
#include "RUV/Module.h"
#include <algorithm>
#include <mutex>
#include <utility>

namespace RUV {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<std::wstring, Module::Factory>> factories;
};

Registry& R() {
    // Built on the first call, so a library that registers while it loads finds it ready.
    static auto* registry = new Registry();  // outlives every module library
    return *registry;
}

}  // namespace

Module::Module(const std::wstring& moduleName) : mModuleName(moduleName) {}
Module::~Module() = default;

void Module::RegisterFactory(const std::wstring& id, Factory factory) {
    if (!factory) return;
    auto& r = R();
    std::lock_guard lock(r.mutex);
    for (auto& entry : r.factories)
        if (entry.first == id) {
            // Replacing in place keeps the id unique and in its old position.
            entry.second = factory;
            return;
        }
    r.factories.emplace_back(id, factory);
}

void Module::UnregisterFactory(const std::wstring& id, Factory factory) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    // Both must match: if a reloaded library has already replaced the entry, the old one's late
    // call leaves the new factory alone.
    std::erase_if(r.factories, [&](const auto& e) { return e.first == id && e.second == factory; });
}

Module::Factory Module::FindFactory(const std::wstring& id) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    for (const auto& entry : r.factories)
        if (entry.first == id) return entry.second;
    return nullptr;
}

std::vector<std::wstring> Module::RegisteredFactoryIDs() {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    std::vector<std::wstring> ids;
    for (const auto& entry : r.factories) ids.push_back(entry.first);
    return ids;
}

}  // namespace RUV
