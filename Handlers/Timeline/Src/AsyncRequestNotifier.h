#pragma once
#include "qorcore/messaging/Listener.h"

namespace Vantrel {

// The media request cache's listener: idle messages, render completions and waveform updates
// reach the cache through it. It joins the idle station when made and leaves every station
// when destroyed.
class AsyncRequestNotifier : public qorcore::messaging::Listener {
public:
    AsyncRequestNotifier();
    ~AsyncRequestNotifier() override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;
};

}  // namespace Vantrel
