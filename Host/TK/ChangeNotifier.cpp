/*
 * Note broadcasts at once while mDepth is zero; otherwise it queues the message and indexes it by
 * owner and message type, until the EndBatch that closes the outermost batch flushes the queue.
 */
#include "TK/ChangeNotifier.h"
#include "qorcore/messaging/Messaging.h"

namespace TK {

ChangeNotifier& ChangeNotifier::Instance() {
    static ChangeNotifier instance;
    return instance;
}

void ChangeNotifier::BeginBatch() { ++mDepth; }

void ChangeNotifier::EndBatch() {
    // A surplus EndBatch leaves the depth at zero rather than below it.
    if (mDepth > 0 && --mDepth == 0) Flush();
}

void ChangeNotifier::Note(const qorcore::utility::ImmutableString& station, const qorcore::classref::Unknown* owner,
                          std::unique_ptr<qorcore::messaging::Message> message, MergeFunction merge) {
    if (mDepth == 0) {
        qorcore::messaging::BroadcastMessage(station, *message);
        return;
    }
    const auto key = std::make_pair(static_cast<const void*>(owner), message->GetMessageID());
    auto found = mIndex.find(key);
    if (found != mIndex.end()) {
        // Without merge the first message stands and the newer one is destroyed on return.
        if (merge) merge(*mPending[found->second].message, *message);
        return;
    }
    mIndex.emplace(key, mPending.size());
    mPending.push_back(Pending{station, owner, std::move(message)});
}

void ChangeNotifier::Flush() {
    // Listeners may change the model again; those changes broadcast on their own.
    std::vector<Pending> pending;
    pending.swap(mPending);
    // The index holds positions in the queue, so both are emptied together.
    mIndex.clear();
    for (auto& p : pending) qorcore::messaging::BroadcastMessage(p.station, *p.message);
}

}  // namespace TK
