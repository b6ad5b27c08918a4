/*
 * Passes transport calls on to the engine and keeps just the record flag itself. Position and
 * state are read from the engine on each call, so changes made through another player are seen at
 * once. The engine must not be null.
 */
#include "RUV/Player.h"
#include <utility>

namespace RUV {

using qormediatypes::TickTime;

Player::Player(qorcore::classref::InterfaceRef<YM::IPlayer> engine) : mEngine(std::move(engine)) {}
Player::~Player() = default;

qorcore::utility::ImmutableString Player::GetStationID() const { return mEngine->GetStationName(); }
std::uint32_t Player::GetPlayerID() const { return mEngine->GetPlayerID(); }
std::uint32_t Player::GetState() const { return mEngine->GetState(); }
bool Player::IsStopped() const { return GetState() == YM::kPlayerState_Stopped; }
TickTime Player::GetCurrentPosition() const { return mEngine->GetCurrentTime(); }
void Player::SetPosition(TickTime time) { mEngine->SetCurrentTime(time); }

void Player::Step(TickTime delta) {
    TickTime next = GetCurrentPosition() + delta;
    if (next < qormediatypes::kTime_Zero) next = qormediatypes::kTime_Zero;
    SetPosition(next);
}

void Player::StartPlayback() {
    // The flag is read at the start alone; changing it during playback takes effect at the next
    // start.
    if (mRecordEnabled)
        mEngine->Record();
    else
        mEngine->Play();
}

void Player::StopPlayback() { mEngine->Stop(); }

bool Player::HandlePlayCommand(std::uint32_t commandID, TickTime step) {
    // The first letter goes in the highest byte, so 'Play' is 0x506C6179.
    constexpr std::uint32_t kPlay = ('P' << 24) | ('l' << 16) | ('a' << 8) | 'y';
    constexpr std::uint32_t kStop = ('S' << 24) | ('t' << 16) | ('o' << 8) | 'p';
    if (commandID == kStop) {
        StopPlayback();
        return true;
    }
    if (commandID != kPlay) return false;
    // In any state but stopped, Play stops the engine and the step is ignored.
    if (!IsStopped()) {
        StopPlayback();
        return true;
    }
    // The step comes first so that playback starts from the moved position.
    if (step != qormediatypes::kTime_Zero) Step(step);
    StartPlayback();
    return true;
}

void Player::EnterScrubMode() { mEngine->SetScrubbing(true); }
void Player::LeaveScrubMode() { mEngine->SetScrubbing(false); }

}  // namespace RUV
