/*
 * Keeps a process-wide, mutex-guarded registry with two records: a map for looking names up, and a
 * log that keeps the repeated registrations the map overwrites. Results are returned as copies, so
 * callers hold nothing that needs the lock.
 */
#include "ZAF/CommandID.h"
#include <map>
#include <mutex>

namespace ZAF {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::wstring, CommandID> byName;
    std::vector<std::pair<std::wstring, CommandID>> calls;
};

Registry& R() {
    // Not deleted, so it outlives static destructors that still call in.
    static auto* registry = new Registry();
    return *registry;
}

}  // namespace

void RegisterCommandID(const std::wstring& name, CommandID id) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.byName[name] = id;
    r.calls.emplace_back(name, id);
}

std::optional<CommandID> FindCommandID(const std::wstring& name) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(name);
    if (it == r.byName.end()) return std::nullopt;
    return it->second;
}

std::vector<std::pair<std::wstring, CommandID>> RegisteredCommandIDCalls() {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    return r.calls;
}

void ClearCommandIDs() {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.byName.clear();
    r.calls.clear();
}

}  // namespace ZAF
