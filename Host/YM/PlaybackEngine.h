#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "YM/IPlayer.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/loop/UILoop.h"

namespace YM {

// The playback engine: one per sequence, shared by every player made for that sequence.
// It runs on the UI loop's clock: while playing, its position is the start position plus the
// time elapsed on the loop's clock, and a timer posts position messages. A stop request takes
// effect after the stop latency, measured on the same clock.
class HOST_API PlaybackEngine : public qorcore::classref::RefCounted<IPlayer> {
public:
    // The engine of the object (a sequence), made on first use; it keeps a reference to it.
    static qorcore::classref::InterfaceRef<IPlayer> ForObject(const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& object);
    // The engine of the object when one lives, else empty.
    static qorcore::classref::InterfaceRef<IPlayer> Find(const qorcore::classref::Unknown* object);
    // Every living engine.
    static std::vector<qorcore::classref::InterfaceRef<IPlayer>> All();

    // How long a stop request takes to reach the stopped state (tests and the host set it).
    static void SetStopLatencyMs(std::uint32_t ms);
    static std::uint32_t GetStopLatencyMs();

    std::uint32_t GetPlayerID() const override { return mID; }
    std::uint32_t GetState() override;
    qormediatypes::TickTime GetCurrentTime() override;
    void SetCurrentTime(qormediatypes::TickTime time) override;
    void Play() override;
    void Record() override;
    void Stop() override;
    void SetScrubbing(bool scrubbing) override;
    void Activate() override;
    bool IsActive() const override;
    void SetPreviewRenderSetting(std::uint32_t codec, bool maximumBitDepth) override;
    qorcore::utility::ImmutableString GetStationName() const override { return mStation; }

    const qorcore::classref::Unknown* Object() const noexcept { return mObject.Identity(); }
    std::uint32_t PreviewCodec() const noexcept { return mCodec; }
    bool PreviewMaximumBitDepth() const noexcept { return mMaximumBitDepth; }

    ~PlaybackEngine() override;

private:
    explicit PlaybackEngine(qorcore::classref::InterfaceRef<qorcore::classref::Unknown> object);
    void Start(std::uint32_t state);
    // Completes a due stop; true when the engine is stopped now.
    bool SettleStop();
    void OnTick();
    qormediatypes::TickTime PositionAt(std::int64_t nowMs) const;

    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> mObject;
    std::uint32_t mID;
    qorcore::utility::ImmutableString mStation;
    std::uint32_t mState = kPlayerState_Stopped;
    qormediatypes::TickTime mPosition;  // while stopped; the start position while moving
    std::int64_t mStartMs = 0;
    std::int64_t mStopDueMs = 0;
    qorcore::loop::UILoop::TimerID mTimer = 0;
    std::uint32_t mCodec = 0;
    bool mMaximumBitDepth = false;
};

}  // namespace YM
