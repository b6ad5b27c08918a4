#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/IAudioMeter.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

class Track;

// The meter of a track (the master's: it measures the sequence's mix). It measures when asked,
// once for each new player position.
class HOST_API AudioMeter : public qorcore::classref::RefCounted<IAudioMeter> {
public:
    static qorcore::classref::InterfaceRef<AudioMeter> Create(Track* track);

    void SetUpdateInterval(qormediatypes::TickTime interval) override;
    qormediatypes::TickTime GetUpdateInterval() const override { return mInterval; }
    void SetMeterOn(bool on) override;
    bool IsMeterOn() const override { return mOn; }
    std::uint32_t GetChannelCount() const override;
    float GetLevelValue(std::uint32_t channel) override;
    float GetPeakValue(std::uint32_t channel) override;
    float GetClipValue(std::uint32_t channel) override;
    void ResetClip() override;

    // The track goes away: the meter reads silence from then on.
    void Detach() noexcept { mTrack = nullptr; }
    // How long the measurement ahead of the position is fetched from the decoded-audio cache.
    static constexpr std::int64_t kPrefetchMs = 2000;

private:
    explicit AudioMeter(Track* track) : mTrack(track) {}
    void Measure();
    void Prefetch(qormediatypes::TickTime at) const;

    Track* mTrack;  // not owned
    qormediatypes::TickTime mInterval{7620480000};
    bool mOn = false;
    qormediatypes::TickTime mMeasuredAt = qormediatypes::kTime_Invalid;
    std::vector<float> mLevel, mPeak, mClip;
    std::vector<std::vector<float>> mMix;
};

}  // namespace TK
