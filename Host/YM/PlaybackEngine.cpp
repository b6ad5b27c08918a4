/*
 * Works out a player's position from the UI loop's clock: a start position and start time are
 * stored, and PositionAt adds the time elapsed since. Stop on a moving engine only sets a due
 * time; SettleStop completes it, and because the getters call it as well as the timer, a late tick
 * does not delay what callers see. Changes are posted as messages on the engine's own station. A
 * shared registry finds the living engine of an object and remembers the active one.
 */
#include "YM/PlaybackEngine.h"
#include <algorithm>
#include <atomic>
#include <map>
#include "HostPolicy.h"
#include "YM/PlayerMessages.h"
#include "qorcore/messaging/Messaging.h"

namespace YM {
namespace {

using qorcore::classref::InterfaceRef;
using qorcore::classref::Unknown;
using qormediatypes::TickTime;

// The engine pointers hold no reference: the constructor enters an engine and the destructor
// removes it. Nothing here is locked, so engines belong on one thread.
struct Registry {
    std::map<const Unknown*, PlaybackEngine*> engines;
    PlaybackEngine* active = nullptr;
    std::uint32_t stopLatencyMs = host::policy::kPlayerStopLatencyMs;
    std::uint32_t nextID = 1;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

constexpr std::int64_t kTicksPerMs = TickTime::kTicksPerSecond / 1000;

std::int64_t Now() { return qorcore::loop::UILoop::Instance().NowMs(); }

template <class M>
void PostPlayerMessage(const qorcore::utility::ImmutableString& station, M message) {
    qorcore::messaging::PostMessageToUIThread(station, message, true);
}

}  // namespace

// Looks for a living engine first, since a second one for the same object would take over its
// registry entry.
InterfaceRef<IPlayer> PlaybackEngine::ForObject(const InterfaceRef<Unknown>& object) {
    if (!object) return {};
    if (auto found = Find(object.Identity())) return found;
    return InterfaceRef<IPlayer>(new PlaybackEngine(object));
}

InterfaceRef<IPlayer> PlaybackEngine::Find(const Unknown* object) {
    auto& engines = GetRegistry().engines;
    auto it = engines.find(object);
    return it == engines.end() ? InterfaceRef<IPlayer>() : InterfaceRef<IPlayer>(it->second);
}

std::vector<InterfaceRef<IPlayer>> PlaybackEngine::All() {
    std::vector<InterfaceRef<IPlayer>> all;
    for (auto& [object, engine] : GetRegistry().engines) all.emplace_back(engine);
    return all;
}

void PlaybackEngine::SetStopLatencyMs(std::uint32_t ms) { GetRegistry().stopLatencyMs = ms; }
std::uint32_t PlaybackEngine::GetStopLatencyMs() { return GetRegistry().stopLatencyMs; }

PlaybackEngine::PlaybackEngine(InterfaceRef<Unknown> object)
    : mObject(std::move(object)),
      mID(GetRegistry().nextID++),
      mStation(qorcore::messaging::RegisterUniqueStation("ym.player")) {
    // The parameter has been moved from, so the key is read from the member. The reference held
    // there keeps the object alive as long as its entry.
    GetRegistry().engines[mObject.Identity()] = this;
}

PlaybackEngine::~PlaybackEngine() {
    // The timer's callback holds a bare pointer to this engine, so it must not outlive it.
    if (mTimer) qorcore::loop::UILoop::Instance().KillTimer(mTimer);
    auto& registry = GetRegistry();
    registry.engines.erase(mObject.Identity());
    if (registry.active == this) registry.active = nullptr;
    qorcore::messaging::DisposeStation(mStation);
}

// While stopping, the clock is capped at the due time. Started from zero at 1000 ms with a stop
// due at 1250, a call at 1300 gives 250 ms worth of ticks, not 300.
TickTime PlaybackEngine::PositionAt(std::int64_t nowMs) const {
    if (mState == kPlayerState_Stopped || mState == kPlayerState_Scrubbing) return mPosition;
    const std::int64_t until = mState == kPlayerState_Stopping ? std::min(nowMs, mStopDueMs) : nowMs;
    return mPosition + TickTime((until - mStartMs) * kTicksPerMs);
}

bool PlaybackEngine::SettleStop() {
    if (mState != kPlayerState_Stopping) return mState == kPlayerState_Stopped;
    if (Now() < mStopDueMs) return false;
    // Must come before the state changes, because PositionAt returns the old stored position once
    // the state is stopped.
    mPosition = PositionAt(mStopDueMs);
    mState = kPlayerState_Stopped;
    if (mTimer) {
        qorcore::loop::UILoop::Instance().KillTimer(mTimer);
        mTimer = 0;
    }
    PlayerIsStoppedMessage stopped;
    stopped.playerID = mID;
    PostPlayerMessage(mStation, stopped);
    return true;
}

std::uint32_t PlaybackEngine::GetState() {
    SettleStop();
    return mState;
}

TickTime PlaybackEngine::GetCurrentTime() {
    SettleStop();
    return PositionAt(Now());
}

void PlaybackEngine::SetCurrentTime(TickTime time) {
    SettleStop();
    mPosition = time;
    // Restarting the clock lets a moving engine run on from the new time: set to T at 3000 ms, it
    // reads T plus 500 ms at 3500.
    mStartMs = Now();
    PlayerPositionChangedMessage moved;
    moved.playerID = mID;
    moved.time = time;
    moved.kind = kPositionChange_Set;
    PostPlayerMessage(mStation, moved);
}

void PlaybackEngine::Start(std::uint32_t state) {
    SettleStop();
    if (mState == state) return;
    // Taken under the old state, so a running engine that changes state goes on from where it is.
    // Starting during a pending stop replaces that state and so calls the stop off.
    mPosition = PositionAt(Now());
    mStartMs = Now();
    mState = state;
    if (!mTimer) mTimer = qorcore::loop::UILoop::Instance().SetTimer(host::policy::kPlayerTickMs, [this] { OnTick(); });
    if (state == kPlayerState_Recording) {
        PlayerIsRecordingMessage recording;
        recording.playerID = mID;
        PostPlayerMessage(mStation, recording);
    } else {
        PlayerIsPlayingMessage playing;
        playing.playerID = mID;
        PostPlayerMessage(mStation, playing);
    }
}

void PlaybackEngine::Play() { Start(kPlayerState_Playing); }
void PlaybackEngine::Record() { Start(kPlayerState_Recording); }

void PlaybackEngine::Stop() {
    // A second request while stopping does not match here, so it cannot push the due time back.
    if (mState == kPlayerState_Playing || mState == kPlayerState_Recording) {
        mState = kPlayerState_Stopping;
        mStopDueMs = Now() + GetRegistry().stopLatencyMs;
    } else if (mState == kPlayerState_Scrubbing) {
        mState = kPlayerState_Stopped;
    }
    // With a latency of zero the stop is already due and completes within this call.
    SettleStop();
}

void PlaybackEngine::SetScrubbing(bool scrubbing) {
    if (scrubbing) {
        // Scrubbing begins only from the stopped state; a moving engine ignores the request.
        if (mState != kPlayerState_Stopped) return;
        mState = kPlayerState_Scrubbing;
    } else if (mState == kPlayerState_Scrubbing) {
        mState = kPlayerState_Stopped;
        PlayerStoppedScrubbingMessage done;
        done.playerID = mID;
        PostPlayerMessage(mStation, done);
    }
}

void PlaybackEngine::OnTick() {
    // When the stop completes here, its message has been posted and the timer killed, so no
    // position message follows.
    if (SettleStop()) return;
    PlayerPositionChangedMessage moved;
    moved.playerID = mID;
    moved.time = PositionAt(Now());
    moved.kind = kPositionChange_Playback;
    PostPlayerMessage(mStation, moved);
}

void PlaybackEngine::Activate() { GetRegistry().active = this; }
bool PlaybackEngine::IsActive() const { return GetRegistry().active == this; }

void PlaybackEngine::SetPreviewRenderSetting(std::uint32_t codec, bool maximumBitDepth) {
    mCodec = codec;
    mMaximumBitDepth = maximumBitDepth;
}

}  // namespace YM
