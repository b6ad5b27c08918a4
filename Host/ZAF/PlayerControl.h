#pragma once
#include "HostExport.h"

namespace ZAF {

// The transport controls of the application.
class HOST_API PlayerControl {
public:
    // Asks every player of the process to stop. Stopping takes effect on the players' own clock.
    static void StopAllPlayers();
    // How many times StopAllPlayers was called (tests).
    static unsigned StopAllPlayersCount();
};

}  // namespace ZAF
