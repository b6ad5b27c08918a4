/*
 * Measures the mix just behind the player's position, on demand. The value getters call Measure,
 * which mixes one update interval through AudioMixer and keeps the results until the position
 * changes. mMeasuredAt is the key of that cache; setting it to the invalid time forces a new
 * measurement. Level and peak are in squared amplitude, while the clip value is a plain amplitude
 * held until it is reset.
 */
#include "TK/AudioMeter.h"
#include <algorithm>
#include <cmath>
#include "TK/AudioMixer.h"
#include "TK/IAudioTrack.h"
#include "TK/Sequence.h"
#include "TK/Track.h"
#include "YM/PlaybackEngine.h"

namespace TK {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// An unknown type gives 0, which leaves the meter without channels, and its getters then return 0.
std::uint32_t ChannelCountOfType(std::int32_t channelType) noexcept {
    switch (channelType) {
        case kChannelType_Mono: return 1;
        case kChannelType_Stereo: return 2;
        case kChannelType_FivePointOne: return 6;
        case kChannelType_ThirtyTwo: return 32;
        case kChannelType_Four: return 4;
        case kChannelType_Eight: return 8;
        default: return 0;
    }
}

namespace {

constexpr std::int64_t kTicksPerFrame = TickTime::kTicksPerSecond / AudioMixer::kMixRate;

InterfaceRef<YM::IPlayer> EngineOf(const Track* track) {
    const Sequence* sequence = track ? track->GetSequenceObject() : nullptr;
    return sequence ? YM::PlaybackEngine::Find(sequence) : InterfaceRef<YM::IPlayer>();
}

}  // namespace

InterfaceRef<AudioMeter> AudioMeter::Create(Track* track) { return InterfaceRef<AudioMeter>(new AudioMeter(track)); }

void AudioMeter::SetUpdateInterval(TickTime interval) {
    // At least one frame of the mix, at most a second.
    mInterval = TickTime(std::clamp<std::int64_t>(interval.GetTicks(), kTicksPerFrame, TickTime::kTicksPerSecond));
    // The kept values belong to the old interval, so they must not be reused at the same position.
    mMeasuredAt = qormediatypes::kTime_Invalid;
}

void AudioMeter::SetMeterOn(bool on) {
    if (on == mOn) return;
    mOn = on;
    mMeasuredAt = qormediatypes::kTime_Invalid;
    if (!on) return;
    const auto engine = EngineOf(mTrack);
    // Asks for the audio around the position as soon as the meter is on, ahead of the first
    // measurement. Without an engine the position is taken as zero.
    Prefetch(engine ? engine->GetCurrentTime() : TickTime(0));
}

std::uint32_t AudioMeter::GetChannelCount() const { return mTrack ? ChannelCountOfType(mTrack->GetState().channelType) : 0; }

// Reaches one interval back, which the next measurement needs, and kPrefetchMs ahead for those
// that follow.
void AudioMeter::Prefetch(TickTime at) const {
    const Sequence* sequence = mTrack ? mTrack->GetSequenceObject() : nullptr;
    if (!sequence) return;
    AudioMixer::Prefetch(*sequence, TickTime(at.GetTicks() - mInterval.GetTicks()),
                         TickTime(at.GetTicks() + kPrefetchMs * (TickTime::kTicksPerSecond / 1000)));
}

void AudioMeter::Measure() {
    const std::uint32_t channels = GetChannelCount();
    // A changed channel count discards the held clip values too, since they can no longer be
    // matched to channels.
    if (mLevel.size() != channels) {
        mLevel.assign(channels, 0.0f);
        mPeak.assign(channels, 0.0f);
        mClip.assign(channels, 0.0f);
        mMeasuredAt = qormediatypes::kTime_Invalid;
    }
    const auto engine = EngineOf(mTrack);
    const std::uint32_t state = engine ? engine->GetState() : YM::kPlayerState_Stopped;
    const bool moving = state == YM::kPlayerState_Playing || state == YM::kPlayerState_Recording;
    // A missing engine counts as stopped, so past this block the engine, the track and its
    // sequence are all known to exist.
    if (!mOn || !moving) {
        // Nothing plays: silence, with the clip hold kept.
        std::fill(mLevel.begin(), mLevel.end(), 0.0f);
        std::fill(mPeak.begin(), mPeak.end(), 0.0f);
        mMeasuredAt = qormediatypes::kTime_Invalid;
        return;
    }
    const TickTime at = engine->GetCurrentTime();
    // Reading level, peak and clip for several channels at one position thus costs a single mix.
    if (at == mMeasuredAt) return;
    mMeasuredAt = at;
    const auto frames = static_cast<std::uint32_t>(mInterval.GetTicks() / kTicksPerFrame);
    // The window is a whole number of mix frames and ends at the position.
    AudioMixer::Mix(*mTrack->GetSequenceObject(), TickTime(at.GetTicks() - frames * kTicksPerFrame), frames, channels, mMix);
    for (std::uint32_t c = 0; c < channels; ++c) {
        double sum = 0.0;
        float peak = 0.0f;
        for (const float s : mMix[c]) {
            // Squaring drops the sign, so one maximum covers both directions. Samples 0.5 and -0.5
            // give a level of 0.25 (the mean square), a peak of 0.25 and, through the root, a clip
            // value of 0.5.
            const float sq = s * s;
            sum += sq;
            peak = std::max(peak, sq);
        }
        mLevel[c] = frames ? static_cast<float>(sum / frames) : 0.0f;
        mPeak[c] = peak;
        mClip[c] = std::max(mClip[c], std::sqrt(peak));
    }
    Prefetch(at);
}

float AudioMeter::GetLevelValue(std::uint32_t channel) {
    Measure();
    return channel < mLevel.size() ? mLevel[channel] : 0.0f;
}

float AudioMeter::GetPeakValue(std::uint32_t channel) {
    Measure();
    return channel < mPeak.size() ? mPeak[channel] : 0.0f;
}

float AudioMeter::GetClipValue(std::uint32_t channel) {
    Measure();
    return channel < mClip.size() ? mClip[channel] : 0.0f;
}

void AudioMeter::ResetClip() { std::fill(mClip.begin(), mClip.end(), 0.0f); }

}  // namespace TK
