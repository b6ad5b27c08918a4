/*
 * Stores one time per sequence in a process-wide map that setter and getter reach under the same
 * mutex.
 */
#include "QV/SequencePlayerPosition.h"
#include <mutex>
#include <unordered_map>

namespace QV::SequenceActions {

namespace {
struct Positions {
    std::mutex lock;
    // Keyed by the sequence's identity; holding no reference, it keeps no sequence alive.
    std::unordered_map<const qorcore::classref::Unknown*, qormediatypes::TickTime> byIdentity;
};
Positions& Instance() {
    // Built on the first call; C++ makes this initialization thread-safe.
    static Positions p;
    return p;
}
}  // namespace

void SetSequencePlayerPosition(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime t) {
    // A null sequence is ignored, so it never gets an entry.
    if (!sequence) return;
    auto& p = Instance();
    std::lock_guard guard(p.lock);
    p.byIdentity[sequence.Identity()] = t;
}

qormediatypes::TickTime GetSequencePlayerPosition(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    auto& p = Instance();
    std::lock_guard guard(p.lock);
    // Looked up with find because operator[] would insert an entry for a sequence that has none.
    auto it = p.byIdentity.find(sequence.Identity());
    return it == p.byIdentity.end() ? qormediatypes::kTime_Invalid : it->second;
}

}  // namespace QV::SequenceActions
