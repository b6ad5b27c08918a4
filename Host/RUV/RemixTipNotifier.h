#pragma once
#include <cstddef>
#include <vector>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Messaging.h"

namespace RUV {

// The host's side of the remix tip: it follows a sequence and, when a music clip lands on its
// background track while remixing on trim is on (JIV::Remix::kRemixMusicClipsOnTrim, absent:
// on), asks for the tip: RUV::ShowRemixToolTipMessage on the project's station, once for the
// change that brought it. A music clip is an audio clip of ordinary media or a remix. Clips
// that were there when it began, and clips that come back by undo or redo, do not count.
class HOST_API RemixTipNotifier : public qorcore::messaging::Listener {
public:
    explicit RemixTipNotifier(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    ~RemixTipNotifier() override;
    RemixTipNotifier(const RemixTipNotifier&) = delete;
    RemixTipNotifier& operator=(const RemixTipNotifier&) = delete;

    void ReceiveMessage(const qorcore::messaging::Message& message) override;
    // How many times it asked for the tip.
    std::size_t GetRequestCount() const noexcept { return mRequests; }

private:
    // Notes the background track's music clips; answers whether one of them is new.
    bool NoteMusicClips();

    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    std::vector<qorcore::classref::InterfaceRef<TK::ITrackItem>> mSeen;
    std::size_t mRequests = 0;
};

}  // namespace RUV
