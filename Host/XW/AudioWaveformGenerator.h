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

// The waveform generator of one piece of media. Its file is decoded on first use (WAV by the
// host's reader, any other audio or video file by FFmpeg's libraries) on a worker thread, and its
// peaks are real; a file that is missing or cannot be decoded fails every request, with its
// reason kept. Media without a file gets a generated signal seeded by its media reference: a
// tone under a slowly varying envelope, the same for every request of the same times, computed
// on a worker too.
class HOST_API AudioWaveformGenerator : public qorcore::classref::RefCounted<IAudioWaveformGenerator> {
public:
    // mediaStart: the media time of the first sample.
    AudioWaveformGenerator(std::string mediaReference, qormediatypes::TickTime mediaStart);
    ~AudioWaveformGenerator() override;

    void CreateBuffer(qorcore::classref::InterfaceRef<IAudioWaveformBuffer>& out, std::uint32_t entryCount,
                      const qorcore::utility::ImmutableString& station) override;
    void Generate(qormediatypes::TickTime start, qormediatypes::TickTime end,
                  qorcore::classref::InterfaceRef<IAudioWaveformBuffer> buffer, bool reserved1, bool reserved2) override;
    std::uint32_t GetChannelCount() const override;

    // Whether the peaks come from a file (rather than the generated signal).
    bool ReadsFile() const noexcept;
    // Why the file could not be read (empty while it could, or before it was read).
    std::string GetFailure() const;
    // The peaks of [start, end) over count entries, computed now on this thread (false when the
    // media fails).
    bool ComputePeaks(qormediatypes::TickTime start, qormediatypes::TickTime end, std::uint32_t count,
                      std::vector<std::vector<std::uint32_t>>& channels, bool& barForm);

    struct Source;

private:
    struct Result {
        bool failed = false;
        bool barForm = false;
        std::vector<std::vector<std::uint32_t>> channels;
    };
    using Key = std::tuple<std::int64_t, std::int64_t, std::uint32_t>;
    void Keep(const Key& key, Result result);
    void Finish(std::uint64_t job, Result result);

    std::shared_ptr<Source> mSource;
    std::map<Key, Result> mResults;
    std::deque<Key> mResultOrder;
    // Requests computing on a worker, by job: their buffers and keys wait here on the UI thread.
    struct Pending {
        qorcore::classref::InterfaceRef<IAudioWaveformBuffer> buffer;
        Key key;
    };
    std::map<std::uint64_t, Pending> mPending;
    std::uint64_t mNextJob = 1;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace XW
