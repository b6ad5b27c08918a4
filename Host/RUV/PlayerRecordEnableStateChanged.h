#pragma once
#include "qorcore/messaging/Message.h"

namespace RUV {

// On a player's station: narration recording was switched on or off for the player.
struct PlayerRecordEnableStateChanged : qorcore::messaging::MessageImpl<PlayerRecordEnableStateChanged> {
    bool recordEnabled = false;
};

}  // namespace RUV
