#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace qorcore::messaging {

// The base of every receiving class. A listener may join several stations; it receives
// every message broadcast on each through ReceiveMessage, and leaves them all when destroyed.
class HOST_API Listener {
public:
    Listener();
    // A copy is a new listener that has joined no station.
    Listener(const Listener&);
    Listener& operator=(const Listener&) { return *this; }
    virtual ~Listener();

    virtual void ReceiveMessage(const Message& message) = 0;

    std::uint64_t ListenerSerial() const noexcept { return mSerial; }

private:
    std::uint64_t mSerial;
};

}  // namespace qorcore::messaging
