#include "qorcore/classref/ClassFactory.h"
#include <algorithm>
#include <mutex>

namespace qorcore::classref {
namespace {

struct Table {
    std::mutex mutex;
    std::vector<ClassFactory::Registration> entries;
};

Table& T() {
    static auto* table = new Table();  // outlives every module that registers in it
    return *table;
}

}  // namespace

bool ClassFactory::RegisterClassW(const GUID& classID, const std::wstring& printableID,
                                  const std::wstring& className, Creator creator) {
    if (!creator) return false;
    auto& t = T();
    std::lock_guard lock(t.mutex);
    if (std::any_of(t.entries.begin(), t.entries.end(), [&](const Registration& r) { return r.classID == classID; }))
        return false;
    t.entries.push_back({classID, printableID, className, creator});
    return true;
}

bool ClassFactory::UnregisterClass(const GUID& classID, Creator creator) {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    auto it = std::find_if(t.entries.begin(), t.entries.end(),
                           [&](const Registration& r) { return r.classID == classID && r.creator == creator; });
    if (it == t.entries.end()) return false;
    t.entries.erase(it);
    return true;
}

InterfaceRef<Unknown> ClassFactory::Create(const GUID& classID) {
    Creator creator = nullptr;
    {
        auto& t = T();
        std::lock_guard lock(t.mutex);
        for (const auto& r : t.entries)
            if (r.classID == classID) creator = r.creator;
    }
    if (!creator) throw InterfaceNotFoundException();
    InterfaceRef<Unknown> out;
    creator(out);  // called without the lock: a creator may itself use the factory
    if (!out) throw InterfaceNotFoundException();
    return out;
}

bool ClassFactory::IsRegistered(const GUID& classID) {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    return std::any_of(t.entries.begin(), t.entries.end(), [&](const Registration& r) { return r.classID == classID; });
}

std::vector<ClassFactory::Registration> ClassFactory::Registrations() {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    return t.entries;
}

}  // namespace qorcore::classref
