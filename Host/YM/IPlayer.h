#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/TickTime.h"

namespace YM {

// Player states as the playback engine reports them.
enum PlayerState : std::uint32_t {
    kPlayerState_Playing = 1,
    kPlayerState_Recording = 2,
    kPlayerState_Scrubbing = 3,
    kPlayerState_Stopping = 4,
    kPlayerState_Stopped = 5,
};

// Kinds of YM::PlayerPositionChangedMessage.
enum PositionChangeKind : std::uint32_t {
    kPositionChange_Playback = 1,  // the position moved because the player plays
    kPositionChange_Set = 5,       // the position was set (a jump or a step)
};

// The playback engine of one sequence. Every query answers from the engine itself, never
// from messages, so a caller that blocks the UI thread still sees the state change.
class HOST_API IPlayer : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0001, 0x0001, 0x0000, 0x504C415945520001ull);

    virtual std::uint32_t GetPlayerID() const = 0;
    virtual std::uint32_t GetState() = 0;
    virtual qormediatypes::TickTime GetCurrentTime() = 0;
    virtual void SetCurrentTime(qormediatypes::TickTime time) = 0;
    virtual void Play() = 0;
    virtual void Record() = 0;
    // Asks the engine to stop; the state reads kPlayerState_Stopped once it has.
    virtual void Stop() = 0;
    virtual void SetScrubbing(bool scrubbing) = 0;
    // Makes this the player that the transport controls and the monitor follow.
    virtual void Activate() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetPreviewRenderSetting(std::uint32_t codec, bool maximumBitDepth) = 0;
    // The station of the player's messages.
    virtual qorcore::utility::ImmutableString GetStationName() const = 0;
};

}  // namespace YM
