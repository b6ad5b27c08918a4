/*
 * Turns a time range of media into packed high and low sample values per entry, from a decoded
 * file or, when the path is empty, from a computed tone. Generate answers from kept results if it
 * can; otherwise it notes the request in mPending, lets a worker run Source::Peaks and has the
 * result posted to the UI loop, where Finish fills the buffer, keeps the result and broadcasts the
 * update. The Source is shared with the worker and guarded by its mutex; the pending and kept maps
 * have no lock and belong to the UI thread.
 */
#include "XW/AudioWaveformGenerator.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <mutex>
#include <numbers>
#include "HostPolicy.h"
#include "XW/AudioWaveformBuffer.h"
#include "YM/MediaDecoder.h"
#include "qorcore/threads/WorkerPool.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

namespace XW {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// Compares the last four characters without regard to case, so "A.WAV" counts; the unsigned char
// keeps bytes above 127 valid for tolower.
bool EndsWithWav(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".wav";
}

// Spreads the input bits over the whole word, so neighbouring seeds and segment numbers give
// levels that look unrelated. An input of 0 stays 0.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

// Takes in one byte at a time, xor before multiply. The result depends on the text alone, so a
// media reference gives the same signal in every run.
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
    // The product of ticks and rate can pass 64 bits, hence the wider type.
    const __int128 num = static_cast<__int128>((t - mediaStart).GetTicks()) * rate;
    __int128 q = num / TickTime::kTicksPerSecond;
    // Integer division rounds toward zero, so a time before the media start needs one step down:
    // -1.5 samples divides to -1 and becomes -2.
    if (num % TickTime::kTicksPerSecond != 0 && num < 0) --q;
    return static_cast<std::int64_t>(q);
}

// Clamping comes first, so the result stays within -32767 to 32767 and the cast cannot overflow.
std::int16_t ToSample(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); }

}  // namespace

// The media of a generator, shared with the worker that reads it.
struct AudioWaveformGenerator::Source {
    std::string path;
    TickTime mediaStart;
    std::uint64_t seed = 0;
    std::mutex mutex;
    enum class Load { kNotYet, kLoaded, kFailed } load = Load::kNotYet;
    PcmAudio audio;
    std::string failure;

    bool ReadsFile() const { return !path.empty(); }
    // Reads the file once (under the lock).
    bool Loaded() {
        if (load == Load::kNotYet) {
            std::string reason;
            bool ok;
            if (!ReadsFile()) ok = true;
            else if (!std::ifstream(path, std::ios::binary)) ok = false, reason = "the media file is missing";
            else if (EndsWithWav(path)) ok = WavReader::DecodeFile(path, audio, reason);
            else ok = YM::MediaDecoder::DecodeAudio(path, host::policy::kDecodedWaveformRate, audio, reason);
            // Either outcome is final: a file that failed is not tried again by this source.
            load = ok ? Load::kLoaded : Load::kFailed;
            failure = ok ? std::string() : reason;
        }
        return load == Load::kLoaded;
    }
    // Call with the mutex held. Until a file is loaded this gives the policy's count, so the
    // number can change after decoding; Fill then replaces the buffer's channels with the real
    // ones.
    std::uint32_t Channels() const {
        return ReadsFile() && load == Load::kLoaded ? static_cast<std::uint32_t>(audio.channels.size()) : host::policy::kGeneratedWaveformChannels;
    }
    bool Peaks(TickTime start, TickTime end, std::uint32_t count, std::vector<std::vector<std::uint32_t>>& channels, bool& barForm);
};

AudioWaveformGenerator::AudioWaveformGenerator(std::string mediaReference, TickTime mediaStart) : mSource(std::make_shared<Source>()) {
    mSource->path = std::move(mediaReference);
    mSource->mediaStart = mediaStart;
    mSource->seed = Mix(HashText(mSource->path));
}

// A result still on its way finds the flag false or gone and leaves this object alone.
AudioWaveformGenerator::~AudioWaveformGenerator() { *mAlive = false; }

bool AudioWaveformGenerator::ReadsFile() const noexcept { return mSource->ReadsFile(); }

std::string AudioWaveformGenerator::GetFailure() const {
    std::lock_guard lock(mSource->mutex);
    return mSource->failure;
}

std::uint32_t AudioWaveformGenerator::GetChannelCount() const {
    std::lock_guard lock(mSource->mutex);
    return mSource->Channels();
}

void AudioWaveformGenerator::CreateBuffer(InterfaceRef<IAudioWaveformBuffer>& out, std::uint32_t entryCount,
                                          const qorcore::utility::ImmutableString& station) {
    if (entryCount == 0) {
        out = nullptr;
        return;
    }
    out = InterfaceRef<IAudioWaveformBuffer>(new AudioWaveformBuffer(entryCount, GetChannelCount(), station));
}

bool AudioWaveformGenerator::ComputePeaks(TickTime start, TickTime end, std::uint32_t count,
                                          std::vector<std::vector<std::uint32_t>>& channels, bool& barForm) {
    return mSource->Peaks(start, end, count, channels, barForm);
}

bool AudioWaveformGenerator::Source::Peaks(TickTime start, TickTime end, std::uint32_t count,
                                           std::vector<std::vector<std::uint32_t>>& channels, bool& barForm) {
    // Held through decoding and computing, so a second worker on the same source waits and then
    // finds the audio loaded.
    std::lock_guard lock(mutex);
    if (!Loaded() || count == 0) return false;
    const bool real = ReadsFile();
    const std::uint32_t rate = real ? audio.sampleRate : host::policy::kGeneratedWaveformRate;
    if (rate == 0) return false;
    const std::uint32_t channelCount = Channels();
    const std::int64_t s0 = SampleAt(start, mediaStart, rate);
    // An end before the start becomes an empty range, not a negative one.
    const std::int64_t s1 = std::max(SampleAt(end, mediaStart, rate), s0);
    // Bar form begins at two samples per entry: over 500 entries, 1000 samples are bar form and
    // 999 are not.
    barForm = (s1 - s0) >= 2 * static_cast<std::int64_t>(count);
    channels.assign(channelCount, std::vector<std::uint32_t>(count, 0));
    // Samples looked at per entry: the file's own up to 64; the generated tone, smooth, 16.
    const std::int64_t kMaxProbes = real ? 64 : 16;
    for (std::uint32_t c = 0; c < channelCount; ++c) {
        auto sample = [&](std::int64_t i) -> std::int16_t {
            if (real) {
                const auto& data = audio.channels[c];
                return (i >= 0 && i < static_cast<std::int64_t>(data.size())) ? data[static_cast<std::size_t>(i)] : 0;
            }
            if (i < 0) return 0;
            // A tone under an envelope that changes every quarter second.
            const std::uint64_t chSeed = seed ^ (0x9e3779b97f4a7c15ull * (c + 1));
            // At a rate of 48000 a segment is 12000 samples, so sample 15000 lies in segment 1
            // with frac 0.25, and smooth comes to 0.15625.
            const std::int64_t segment = i / (rate / 4);
            const double frac = static_cast<double>(i % (rate / 4)) / (rate / 4);
            // Levels run from 0.1 to just under 0.95. Blending a segment's level into the next
            // one's keeps the envelope free of jumps at segment edges.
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
            // Every entry covers at least one sample, even when there are fewer samples than
            // entries: 3 samples over 6 entries start at offsets 0, 0, 1, 1, 2, 2.
            const std::int64_t b = std::max(a + 1, s0 + static_cast<std::int64_t>((static_cast<__int128>(s1 - s0) * (e + 1)) / count));
            // The division rounds down: 6400 file samples give step 100 and 64 reads, while 100
            // samples give step 1 and are all read.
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
    // A key already kept holds its first result and its place, so the queue lists each key once.
    // The oldest stored goes first, however recently it was used.
    if (mResults.emplace(key, std::move(result)).second) mResultOrder.push_back(key);
    while (mResultOrder.size() > host::policy::kWaveformRangesKept) {
        mResults.erase(mResultOrder.front());
        mResultOrder.pop_front();
    }
}

void AudioWaveformGenerator::Generate(TickTime start, TickTime end, InterfaceRef<IAudioWaveformBuffer> buffer,
                                      bool /*reserved1*/, bool /*reserved2*/) {
    // Only the host's own buffer type can be filled; null or another type is ignored, with no
    // message.
    auto* target = dynamic_cast<AudioWaveformBuffer*>(buffer.Get());
    if (target == nullptr) return;
    const Key key{start.GetTicks(), end.GetTicks(), target->GetEntryCount()};
    // A kept answer settles the buffer before this call returns and broadcasts nothing, so the
    // caller has to look at the buffer afterwards.
    if (const auto found = mResults.find(key); found != mResults.end()) {
        if (found->second.failed)
            target->Fail();
        else
            target->Fill(found->second.channels, found->second.barForm);
        return;
    }
    {
        std::lock_guard lock(mSource->mutex);
        if (mSource->load == Source::Load::kFailed) {
            target->Fail();
            return;
        }
    }
    const std::uint64_t job = mNextJob++;
    // Holds a reference to the buffer until Finish takes the request out.
    mPending.emplace(job, Pending{buffer, key});
    auto compute = [source = mSource, start, end, count = target->GetEntryCount()] {
        Result result;
        result.failed = !source->Peaks(start, end, count, result.channels, result.barForm);
        return result;
    };
    // The file's peaks and the generated signal alike are computed on a worker. The job holds the
    // shared media only; the result comes back to the UI thread by the loop.
    std::weak_ptr<bool> alive = mAlive;
    // The worker only passes this pointer along; it is used in the posted call, after the alive
    // check.
    AudioWaveformGenerator* self = this;
    qorcore::threads::WorkerPool::Instance().Submit([self, alive, job, compute] {
        auto result = std::make_shared<Result>(compute());
        qorcore::loop::UILoop::Instance().Post([self, alive, job, result] {
            const auto living = alive.lock();
            if (living && *living) self->Finish(job, std::move(*result));
        });
    });
}

void AudioWaveformGenerator::Finish(std::uint64_t job, Result result) {
    const auto pending = mPending.find(job);
    if (pending == mPending.end()) return;
    const InterfaceRef<IAudioWaveformBuffer> buffer = pending->second.buffer;
    const Key key = pending->second.key;
    mPending.erase(pending);
    auto* held = dynamic_cast<AudioWaveformBuffer*>(buffer.Get());
    // A cancelled request ends here: no fill, no message, and its result is not kept.
    if (!held || held->IsCancelled()) return;
    if (result.failed)
        held->Fail();
    else
        held->Fill(result.channels, result.barForm);
    // Comes after the fill, because the result is moved away here. Failures are kept as well, so
    // the same range fails at once the next time.
    Keep(key, std::move(result));
    qorcore::messaging::BroadcastMessage(held->GetStation(), AudioWaveformUpdate(held->GetIdentity()));
}

}  // namespace XW
