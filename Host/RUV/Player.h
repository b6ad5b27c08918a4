#pragma once
#include <cstdint>
#include <memory>
#include "HostExport.h"
#include "YM/IPlayer.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/TickTime.h"

namespace RUV {

// A handle on a playback engine, held by shared pointer. Several players may share one engine
// (every player of a sequence does), so they agree on position and state.
class HOST_API Player {
public:
    explicit Player(qorcore::classref::InterfaceRef<YM::IPlayer> engine);
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    qorcore::classref::InterfaceRef<YM::IPlayer> GetIPlayer() const { return mEngine; }
    // The station of the engine's messages (YM::PlayerIsPlayingMessage and the others).
    qorcore::utility::ImmutableString GetStationID() const;
    std::uint32_t GetPlayerID() const;

    std::uint32_t GetState() const;
    bool IsStopped() const;
    qormediatypes::TickTime GetCurrentPosition() const;
    void SetPosition(qormediatypes::TickTime time);
    // Moves the position by delta (negative steps back), never before zero.
    void Step(qormediatypes::TickTime delta);

    void StartPlayback();
    void StopPlayback();
    // The play commands of the transport: 'Play' toggles playing, 'Stop' stops; with a step,
    // a stopped player first moves by it. Returns whether the command was one of these.
    bool HandlePlayCommand(std::uint32_t commandID, qormediatypes::TickTime step);

    void EnterScrubMode();
    void LeaveScrubMode();
    bool IsRecordEnabled() const { return mRecordEnabled; }
    void SetRecordEnabled(bool enabled) { mRecordEnabled = enabled; }

private:
    qorcore::classref::InterfaceRef<YM::IPlayer> mEngine;
    bool mRecordEnabled = false;
};

}  // namespace RUV
