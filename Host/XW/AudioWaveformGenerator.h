#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include "HostExport.h"
#include "XW/IAudioWaveformGenerator.h"
#include "XW/WavReader.h"

namespace XW {

// The waveform generator of one piece of media. A WAV file is decoded on first use and its
// peaks are real; a WAV file that is there but cannot be read as WAV fails every request. Media
// that is not WAV, or has no file, gets a generated signal seeded by its media reference: a tone
// under a slowly varying envelope, the same for every request of the same times.
class HOST_API AudioWaveformGenerator : public qorcore::classref::RefCounted<IAudioWaveformGenerator> {
public:
    // mediaStart: the media time of the first sample.
    AudioWaveformGenerator(std::string mediaReference, qormediatypes::TickTime mediaStart);

    void CreateBuffer(qorcore::classref::InterfaceRef<IAudioWaveformBuffer>& out, std::uint32_t entryCount,
                      const qorcore::utility::ImmutableString& station) override;
    void Generate(qormediatypes::TickTime start, qormediatypes::TickTime end,
                  qorcore::classref::InterfaceRef<IAudioWaveformBuffer> buffer, bool reserved1, bool reserved2) override;
    std::uint32_t GetChannelCount() const override;

    // Whether the media is read as WAV (real peaks); known once the media was first read.
    bool IsWav() const noexcept { return mIsWav; }
    // The peaks of [start, end) over count entries, computed now (false when the media fails).
    bool ComputePeaks(qormediatypes::TickTime start, qormediatypes::TickTime end, std::uint32_t count,
                      std::vector<std::vector<std::uint32_t>>& channels, bool& barForm);

private:
    struct Result {
        bool failed = false;
        bool barForm = false;
        std::vector<std::vector<std::uint32_t>> channels;
    };
    using Key = std::tuple<std::int64_t, std::int64_t, std::uint32_t>;
    bool LoadAudio();
    void Keep(const Key& key, Result result);

    std::string mReference;
    qormediatypes::TickTime mMediaStart;
    bool mIsWav = false;
    enum class Load { kNotYet, kLoaded, kFailed } mLoad = Load::kNotYet;
    std::uint64_t mSeed = 0;
    PcmAudio mAudio;
    std::map<Key, Result> mResults;
    std::deque<Key> mResultOrder;
};

}  // namespace XW
