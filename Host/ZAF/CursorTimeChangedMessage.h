#pragma once
#include "qorcore/messaging/Message.h"
#include "qormediatypes/TickTime.h"

namespace ZAF {

// The station on which the time under the pointer is announced while it moves over the tracks.
inline constexpr const char* kStation_CursorTime = "kel.cursortime";

// The time under the pointer (the sequence's zero point included) and whether the panel counts
// in audio units.
class CursorTimeChangedMessage : public qorcore::messaging::MessageImpl<CursorTimeChangedMessage> {
public:
    CursorTimeChangedMessage(qormediatypes::TickTime time, bool audioUnits) : mTime(time), mAudioUnits(audioUnits) {}
    qormediatypes::TickTime GetTime() const noexcept { return mTime; }
    bool GetAudioUnits() const noexcept { return mAudioUnits; }

private:
    qormediatypes::TickTime mTime;
    bool mAudioUnits;
};

}  // namespace ZAF
