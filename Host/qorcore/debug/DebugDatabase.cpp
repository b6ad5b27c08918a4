#include "qorcore/debug/DebugDatabase.h"
#include <algorithm>
#include <mutex>

namespace qorcore::debug {

namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> entries;
    std::vector<std::string> recorded;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

bool DebugDatabase::HasEntry(const std::string& name) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return std::find(s.entries.begin(), s.entries.end(), name) != s.entries.end();
}

void DebugDatabase::AddEntry(const std::string& name) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.recorded.push_back(name);
    if (std::find(s.entries.begin(), s.entries.end(), name) == s.entries.end()) s.entries.push_back(name);
}

bool DebugDatabase::RemoveEntry(const std::string& name) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    const auto it = std::find(s.entries.begin(), s.entries.end(), name);
    if (it == s.entries.end()) return false;
    s.entries.erase(it);
    return true;
}

std::vector<std::string> DebugDatabase::Entries() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.entries;
}

std::vector<std::string> DebugDatabase::Recorded() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.recorded;
}

void DebugDatabase::Reset() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.recorded.clear();
}

}  // namespace qorcore::debug
