#include "qorcore/debug/DebugDatabase.h"
#include <algorithm>
#include <mutex>

namespace qorcore::debug {

namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> entries;
    std::vector<std::string> recorded;
    std::map<std::string, std::string> values;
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
    s.values.erase(name);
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

std::string DebugDatabase::GetEntry(const std::string& name, const std::string& defaultValue) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    if (std::find(s.entries.begin(), s.entries.end(), name) == s.entries.end()) return defaultValue;
    const auto it = s.values.find(name);
    return it == s.values.end() ? defaultValue : it->second;
}

void DebugDatabase::SetEntry(const std::string& name, const std::string& value) {
    AddEntry(name);
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.values[name] = value;
}

void DebugDatabase::Reset() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.entries.clear();
    s.recorded.clear();
}

}  // namespace qorcore::debug
