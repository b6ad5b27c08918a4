/*
 * Defines the messages that tell listeners about a player's state and position, as plain values
 * that the sender fills in before posting.
 */
#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"
#include "qormediatypes/TickTime.h"

namespace YM {

// The player messages, posted on the player's station; each carries the player's id.
struct HOST_API PlayerIsPlayingMessage : qorcore::messaging::MessageImpl<PlayerIsPlayingMessage> {
    std::uint32_t playerID = 0;
};
struct HOST_API PlayerIsRecordingMessage : qorcore::messaging::MessageImpl<PlayerIsRecordingMessage> {
    std::uint32_t playerID = 0;
};
struct HOST_API PlayerIsStoppedMessage : qorcore::messaging::MessageImpl<PlayerIsStoppedMessage> {
    std::uint32_t playerID = 0;
};
struct HOST_API PlayerStoppedScrubbingMessage : qorcore::messaging::MessageImpl<PlayerStoppedScrubbingMessage> {
    std::uint32_t playerID = 0;
};
struct HOST_API PlayerDroppedFrameMessage : qorcore::messaging::MessageImpl<PlayerDroppedFrameMessage> {
    std::uint32_t playerID = 0;
};
struct HOST_API PlayerPositionChangedMessage : qorcore::messaging::MessageImpl<PlayerPositionChangedMessage> {
    std::uint32_t playerID = 0;
    // After a call to SetCurrentTime this is the time that was set; on a timer tick it is the
    // position worked out at that tick.
    qormediatypes::TickTime time;
    // Tells those two apart: kPositionChange_Set or kPositionChange_Playback.
    std::uint32_t kind = 0;  // PositionChangeKind
};

}  // namespace YM
