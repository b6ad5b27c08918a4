#include "XW/AudioWaveformGenerator.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <numbers>
#include "HostPolicy.h"
#include "XW/AudioWaveformBuffer.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

namespace XW {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

bool EndsWithWav(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".wav";
}

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

std::uint64_t HashText(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The sample index of a media time at a rate (floored).
std::int64_t SampleAt(TickTime t, TickTime mediaStart, std::uint32_t rate) {
    const __int128 num = static_cast<__int128>((t - mediaStart).GetTicks()) * rate;
    __int128 q = num / TickTime::kTicksPerSecond;
    if (num % TickTime::kTicksPerSecond != 0 && num < 0) --q;
    return static_cast<std::int64_t>(q);
}

std::int16_t ToSample(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); }

}  // namespace

AudioWaveformGenerator::AudioWaveformGenerator(std::string mediaReference, TickTime mediaStart)
    : mReference(std::move(mediaReference)), mMediaStart(mediaStart), mIsWav(EndsWithWav(mReference)),
      mSeed(Mix(HashText(mReference))) {}

std::uint32_t AudioWaveformGenerator::GetChannelCount() const {
    if (mIsWav && mLoad == Load::kLoaded) return static_cast<std::uint32_t>(mAudio.channels.size());
    return host::policy::kGeneratedWaveformChannels;
}

void AudioWaveformGenerator::CreateBuffer(InterfaceRef<IAudioWaveformBuffer>& out, std::uint32_t entryCount,
                                          const qorcore::utility::ImmutableString& station) {
    if (entryCount == 0) {
        out = nullptr;
        return;
    }
    out = InterfaceRef<IAudioWaveformBuffer>(new AudioWaveformBuffer(entryCount, GetChannelCount(), station));
}

bool AudioWaveformGenerator::LoadAudio() {
    if (mLoad == Load::kNotYet) {
        // A WAV file that is not there stands for media this host cannot read: it gets the
        // generated signal too. One that is there but malformed fails.
        if (mIsWav && !std::ifstream(mReference, std::ios::binary)) mIsWav = false;
        if (!mIsWav) {
            mLoad = Load::kLoaded;
        } else {
            std::string error;
            mLoad = WavReader::DecodeFile(mReference, mAudio, error) ? Load::kLoaded : Load::kFailed;
        }
    }
    return mLoad == Load::kLoaded;
}

bool AudioWaveformGenerator::ComputePeaks(TickTime start, TickTime end, std::uint32_t count,
                                          std::vector<std::vector<std::uint32_t>>& channels, bool& barForm) {
    if (!LoadAudio() || count == 0) return false;
    const std::uint32_t rate = mIsWav ? mAudio.sampleRate : host::policy::kGeneratedWaveformRate;
    const std::uint32_t channelCount = GetChannelCount();
    const std::int64_t s0 = SampleAt(start, mMediaStart, rate);
    const std::int64_t s1 = std::max(SampleAt(end, mMediaStart, rate), s0);
    barForm = (s1 - s0) >= 2 * static_cast<std::int64_t>(count);
    channels.assign(channelCount, std::vector<std::uint32_t>(count, 0));
    // Samples looked at per entry: the file's own up to 64; the generated tone, smooth, 16.
    const std::int64_t kMaxProbes = mIsWav ? 64 : 16;
    for (std::uint32_t c = 0; c < channelCount; ++c) {
        auto sample = [&](std::int64_t i) -> std::int16_t {
            if (mIsWav) {
                const auto& data = mAudio.channels[c];
                return (i >= 0 && i < static_cast<std::int64_t>(data.size())) ? data[static_cast<std::size_t>(i)] : 0;
            }
            if (i < 0) return 0;
            // A tone under an envelope that changes every quarter second.
            const std::uint64_t chSeed = mSeed ^ (0x9e3779b97f4a7c15ull * (c + 1));
            const std::int64_t segment = i / (rate / 4);
            const double frac = static_cast<double>(i % (rate / 4)) / (rate / 4);
            auto level = [&](std::int64_t s) { return 0.1 + 0.85 * static_cast<double>(Mix(chSeed + static_cast<std::uint64_t>(s)) % 1000) / 1000.0; };
            const double smooth = frac * frac * (3.0 - 2.0 * frac);
            const double env = level(segment) * (1.0 - smooth) + level(segment + 1) * smooth;
            const double phase = static_cast<double>(chSeed % 628) / 100.0;
            const double t = static_cast<double>(i) / rate;
            const double v = 0.7 * std::sin(2.0 * std::numbers::pi * 220.0 * t) + 0.3 * std::sin(2.0 * std::numbers::pi * 331.0 * t + phase);
            return ToSample(env * v);
        };
        for (std::uint32_t e = 0; e < count; ++e) {
            const std::int64_t a = s0 + static_cast<std::int64_t>((static_cast<__int128>(s1 - s0) * e) / count);
            const std::int64_t b = std::max(a + 1, s0 + static_cast<std::int64_t>((static_cast<__int128>(s1 - s0) * (e + 1)) / count));
            const std::int64_t step = std::max<std::int64_t>(1, (b - a) / kMaxProbes);
            std::int16_t hi = sample(a), lo = hi;
            for (std::int64_t i = a + step; i < b; i += step) {
                const std::int16_t s = sample(i);
                hi = std::max(hi, s);
                lo = std::min(lo, s);
            }
            channels[c][e] = PackWaveformEntry(hi, lo);
        }
    }
    return true;
}

void AudioWaveformGenerator::Keep(const Key& key, Result result) {
    if (mResults.emplace(key, std::move(result)).second) mResultOrder.push_back(key);
    while (mResultOrder.size() > host::policy::kWaveformRangesKept) {
        mResults.erase(mResultOrder.front());
        mResultOrder.pop_front();
    }
}

void AudioWaveformGenerator::Generate(TickTime start, TickTime end, InterfaceRef<IAudioWaveformBuffer> buffer,
                                      bool /*reserved1*/, bool /*reserved2*/) {
    auto* target = dynamic_cast<AudioWaveformBuffer*>(buffer.Get());
    if (target == nullptr) return;
    const Key key{start.GetTicks(), end.GetTicks(), target->GetEntryCount()};
    if (const auto found = mResults.find(key); found != mResults.end()) {
        if (found->second.failed)
            target->Fail();
        else
            target->Fill(found->second.channels, found->second.barForm);
        return;
    }
    if (mLoad == Load::kFailed) {
        target->Fail();
        return;
    }
    InterfaceRef<AudioWaveformGenerator> self(this);
    InterfaceRef<AudioWaveformBuffer> held(target);
    qorcore::loop::UILoop::Instance().Post([self, held, key, start, end] {
        if (held->IsCancelled()) return;
        Result result;
        result.failed = !self->ComputePeaks(start, end, std::get<2>(key), result.channels, result.barForm);
        if (result.failed)
            held->Fail();
        else
            held->Fill(result.channels, result.barForm);
        self->Keep(key, std::move(result));
        qorcore::messaging::BroadcastMessage(held->GetStation(), AudioWaveformUpdate(held->GetIdentity()));
    });
}

}  // namespace XW
