/*
 * Keeps a process-wide count of edit locks per track behind one mutex; tracks serve only as keys
 * and are not dereferenced.
 */
#include "QV/EditLocks.h"
#include <mutex>
#include <unordered_map>

namespace QV {

namespace {
struct Held {
    std::mutex lock;
    std::unordered_map<const TK::Track*, int> count;
};
Held& Instance() {
    static Held held;
    return held;
}
}  // namespace

void EditLocks::Hold(const TK::Track* track) {
    if (!track) return;
    auto& h = Instance();
    std::lock_guard guard(h.lock);
    ++h.count[track];
}

bool EditLocks::Release(const TK::Track* track) {
    auto& h = Instance();
    std::lock_guard guard(h.lock);
    auto it = h.count.find(track);
    if (it == h.count.end()) return false;
    // IsHeld tests for presence alone, so an entry must go when its count reaches zero. Two holds
    // need two releases.
    if (--it->second == 0) h.count.erase(it);
    return true;
}

bool EditLocks::IsHeld(const TK::Track* track) {
    auto& h = Instance();
    std::lock_guard guard(h.lock);
    return h.count.count(track) != 0;
}

}  // namespace QV
