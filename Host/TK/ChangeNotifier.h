#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>
#include "HostExport.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"

namespace TK {

// Collects the change messages of the model while an action runs (executed, undone or redone)
// and broadcasts each once when the outermost batch ends, in the order first noted. Outside a
// batch a noted message is broadcast at once.
class HOST_API ChangeNotifier {
public:
    static ChangeNotifier& Instance();

    void BeginBatch();
    void EndBatch();
    bool InBatch() const noexcept { return mDepth > 0; }

    // Notes a message about owner, broadcast on station (an owner broadcasts each message type
    // on one station). A second message of the same type about the same owner in one batch is
    // dropped, unless merge is given: then merge folds
    // the newer message into the one already noted.
    using MergeFunction = void (*)(qorcore::messaging::Message& noted, const qorcore::messaging::Message& newer);
    void Note(const qorcore::utility::ImmutableString& station, const qorcore::classref::Unknown* owner,
              std::unique_ptr<qorcore::messaging::Message> message, MergeFunction merge = nullptr);

private:
    struct Pending {
        qorcore::utility::ImmutableString station;
        const qorcore::classref::Unknown* owner;
        std::unique_ptr<qorcore::messaging::Message> message;
    };
    void Flush();

    int mDepth = 0;
    std::vector<Pending> mPending;
    // Where each (owner, message type) of the batch is in mPending.
    std::map<std::pair<const void*, std::uint64_t>, std::size_t> mIndex;
};

// Opens a batch for its lifetime.
class HOST_API ChangeBatch {
public:
    ChangeBatch() { ChangeNotifier::Instance().BeginBatch(); }
    ~ChangeBatch() { ChangeNotifier::Instance().EndBatch(); }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;
};

}  // namespace TK
