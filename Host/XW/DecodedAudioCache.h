#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "HostExport.h"

namespace XW {

// What a decoded file holds: its rate, channels and length in frames; failed when it could not
// be read (it then plays as silence).
struct DecodedAudioInfo {
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
    std::int64_t frames = 0;
    bool failed = false;
};

// A run of kBlockFrames frames of a file (fewer at its end), samples as floats of full scale 1.0,
// channel after channel.
struct DecodedAudioBlock {
    std::uint32_t channels = 0;
    std::size_t frames = 0;
    std::vector<float> samples;
    const float* Channel(std::uint32_t c) const noexcept { return samples.data() + c * frames; }
};

// The decoded sound of media files for playback and metering, in blocks, bounded in bytes.
// A lookup answers what has arrived; a missing block answers null and its file is decoded on a
// worker thread (WAV by the host's reader, other files through FFmpeg at 48 kHz), reaching the
// cache through the UI loop. Lookups are for the UI thread; the oldest-used blocks go first.
class HOST_API DecodedAudioCache {
public:
    static constexpr std::int64_t kBlockFrames = 16384;

    static DecodedAudioCache& Instance();

    // The file's info once it has been read; false (and reading starts) before.
    bool FindInfo(const std::string& path, DecodedAudioInfo& info);
    // The block when decoded; null (and decoding starts) otherwise, or when the file failed.
    std::shared_ptr<const DecodedAudioBlock> FindBlock(const std::string& path, std::int64_t index);

    void SetBudgetBytes(std::size_t bytes);
    std::size_t GetBudgetBytes() const noexcept { return mBudget; }
    std::size_t GetBytesUsed() const noexcept { return mBytes; }
    // Drops every block, info and arrival (files decoding now are dropped when they arrive).
    void Clear();
    // Takes in what the workers have finished (the UI loop does it when they post).
    void TakeArrivals();

private:
    struct Arrival {
        std::uint64_t generation = 0;
        std::string path;
        DecodedAudioInfo info;
        std::vector<std::pair<std::int64_t, std::shared_ptr<const DecodedAudioBlock>>> blocks;
    };
    using Key = std::pair<std::string, std::int64_t>;
    void StartDecoding(const std::string& path, std::int64_t index);
    void Insert(const Key& key, std::shared_ptr<const DecodedAudioBlock> block);
    void Evict();

    std::size_t mBudget = std::size_t(96) << 20;
    std::size_t mBytes = 0;
    std::uint64_t mGeneration = 1;
    std::map<std::string, DecodedAudioInfo> mInfos;
    std::set<std::string> mDecoding;
    std::list<Key> mUse;  // most recently used first
    struct Entry {
        std::shared_ptr<const DecodedAudioBlock> block;
        std::list<Key>::iterator use;
    };
    std::map<Key, Entry> mBlocks;
    std::mutex mArrivalMutex;
    std::vector<Arrival> mArrivals;
};

}  // namespace XW
