#pragma once
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace KEL {

// The application's idle message goes out on this station once per idle round of the UI loop.
inline constexpr const char* kStation_Idle = "kel.idle";

// The application is idle. A receiver that has more idle work asks for another round.
struct HOST_API ApplicationIdleMessage : qorcore::messaging::MessageImpl<ApplicationIdleMessage> {
    void RequestMoreIdle() const noexcept { *moreWanted = true; }
    bool* moreWanted = nullptr;
};

// The repeat station: RepeatMessage goes out there while something repeats (a held button).
inline constexpr const char* kStation_Repeat = "kel.repeat";
struct HOST_API RepeatMessage : qorcore::messaging::MessageImpl<RepeatMessage> {};

// Makes the UI loop broadcast ApplicationIdleMessage on kStation_Idle on each idle round (again
// after the loop was reset). A round wants another while some receiver asked for more.
HOST_API void EnsureIdleMessages();

}  // namespace KEL
