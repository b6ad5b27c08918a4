/*
 * Keeps decoded audio in memory as blocks of float samples under a byte budget. A lookup first
 * takes in finished decodes, then answers from the maps or starts a worker and comes back empty,
 * so the caller has to ask again later. The worker decodes the whole file, cuts it into blocks and
 * leaves them in mArrivals under a mutex; TakeArrivals moves them into the maps. Those maps have
 * no lock, so lookups belong on the UI loop's thread.
 */
#include "XW/DecodedAudioCache.h"
#include <algorithm>
#include "XW/WavReader.h"
#include "YM/MediaDecoder.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"

namespace XW {

namespace {

constexpr int kDecodeRate = 48000;

// Insertion and removal both use this sum, so mBytes stays right as long as a stored block keeps
// its size.
std::size_t BlockBytes(const DecodedAudioBlock& b) { return b.samples.size() * sizeof(float) + sizeof(DecodedAudioBlock); }

bool EndsWithWav(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".wav";
}

}  // namespace

DecodedAudioCache& DecodedAudioCache::Instance() {
    static DecodedAudioCache cache;
    return cache;
}

bool DecodedAudioCache::FindInfo(const std::string& path, DecodedAudioInfo& info) {
    TakeArrivals();
    const auto it = mInfos.find(path);
    if (it != mInfos.end()) {
        info = it->second;
        return true;
    }
    StartDecoding(path, 0);
    return false;
}

std::shared_ptr<const DecodedAudioBlock> DecodedAudioCache::FindBlock(const std::string& path, std::int64_t index) {
    TakeArrivals();
    const auto info = mInfos.find(path);
    // For a known file, a failure or an index outside it is a final no and starts nothing. For an
    // unknown file, null only means not yet.
    if (info != mInfos.end() && (info->second.failed || index < 0 || index * kBlockFrames >= info->second.frames)) return nullptr;
    const auto it = mBlocks.find(Key{path, index});
    if (it == mBlocks.end()) {
        StartDecoding(path, index);
        return nullptr;
    }
    // Marks the block as the latest used; splice moves the list node itself, so the stored
    // iterator stays valid.
    mUse.splice(mUse.begin(), mUse, it->second.use);
    return it->second.block;
}

void DecodedAudioCache::StartDecoding(const std::string& path, std::int64_t index) {
    // One decode per path at a time: while it runs, requests for other blocks of the file start
    // nothing.
    if (!mDecoding.insert(path).second) return;
    const std::uint64_t generation = mGeneration;
    // A file's blocks from the asked one on, as many as half the budget holds, so that one
    // long file cannot push out all the others.
    const std::size_t share = mBudget / 2;
    qorcore::threads::WorkerPool::Instance().Submit([this, path, index, generation, share] {
        Arrival arrival;
        arrival.generation = generation;
        arrival.path = path;
        PcmAudio audio;
        std::string reason;
        const bool ok = EndsWithWav(path) ? WavReader::DecodeFile(path, audio, reason)
                                          : YM::MediaDecoder::DecodeAudio(path, kDecodeRate, audio, reason);
        if (!ok || audio.channels.empty() || audio.sampleRate == 0) {
            arrival.info.failed = true;
        } else {
            arrival.info.sampleRate = audio.sampleRate;
            arrival.info.channels = static_cast<std::uint32_t>(audio.channels.size());
            arrival.info.frames = static_cast<std::int64_t>(audio.FrameCount());
            const std::int64_t count = (arrival.info.frames + kBlockFrames - 1) / kBlockFrames;
            std::size_t bytes = 0;
            for (std::int64_t n = 0; n < count; ++n) {
                // Starts at the asked block and wraps round: with 5 blocks and index 3 the order
                // is 3, 4, 0, 1, 2. A file without frames skips the loop, so the clamp never gets
                // an upper bound of -1.
                const std::int64_t b = (std::clamp<std::int64_t>(index, 0, count - 1) + n) % count;
                auto block = std::make_shared<DecodedAudioBlock>();
                const std::int64_t first = b * kBlockFrames;
                block->channels = arrival.info.channels;
                block->frames = static_cast<std::size_t>(std::min(kBlockFrames, arrival.info.frames - first));
                block->samples.resize(block->frames * block->channels);
                for (std::uint32_t c = 0; c < block->channels; ++c) {
                    const std::int16_t* from = audio.channels[c].data() + first;
                    // Channels lie one after another, not interleaved: channel c starts at c *
                    // frames.
                    float* to = block->samples.data() + c * block->frames;
                    for (std::size_t i = 0; i < block->frames; ++i) to[i] = static_cast<float>(from[i]) * (1.0f / 32768.0f);
                }
                bytes += BlockBytes(*block);
                // The first block goes in whatever its size; later ones stop at the share.
                if (n > 0 && bytes > share) break;
                arrival.blocks.emplace_back(b, std::move(block));
            }
        }
        {
            std::lock_guard lock(mArrivalMutex);
            mArrivals.push_back(std::move(arrival));
        }
        qorcore::loop::UILoop::Instance().Post([this] { TakeArrivals(); });
    });
}

void DecodedAudioCache::TakeArrivals() {
    std::vector<Arrival> arrivals;
    {
        std::lock_guard lock(mArrivalMutex);
        arrivals.swap(mArrivals);
    }
    for (Arrival& a : arrivals) {
        // A decode begun before Clear carries an old generation and is dropped. Its path stays in
        // mDecoding, since a newer decode of the same file may be running.
        if (a.generation != mGeneration) continue;
        mDecoding.erase(a.path);
        mInfos[a.path] = a.info;
        for (auto& [index, block] : a.blocks) Insert(Key{a.path, index}, std::move(block));
    }
}

void DecodedAudioCache::Insert(const Key& key, std::shared_ptr<const DecodedAudioBlock> block) {
    const auto old = mBlocks.find(key);
    if (old != mBlocks.end()) {
        // The replaced block's bytes and use entry go first, or they would be counted twice.
        mBytes -= BlockBytes(*old->second.block);
        mUse.erase(old->second.use);
        mBlocks.erase(old);
    }
    mBytes += BlockBytes(*block);
    mUse.push_front(key);
    mBlocks.emplace(key, Entry{std::move(block), mUse.begin()});
    Evict();
}

void DecodedAudioCache::Evict() {
    // The newest block stays even when it alone passes the budget.
    while (mBytes > mBudget && mBlocks.size() > 1) {
        const Key last = mUse.back();
        mUse.pop_back();
        // mUse and mBlocks hold the same keys, so the least recently used one is found here.
        const auto it = mBlocks.find(last);
        mBytes -= BlockBytes(*it->second.block);
        mBlocks.erase(it);
    }
}

void DecodedAudioCache::SetBudgetBytes(std::size_t bytes) {
    mBudget = bytes;
    // A smaller budget takes effect at once, but decodes already submitted keep the share they
    // started with.
    Evict();
}

void DecodedAudioCache::Clear() {
    {
        std::lock_guard lock(mArrivalMutex);
        mArrivals.clear();
    }
    ++mGeneration;
    mBlocks.clear();
    mUse.clear();
    mInfos.clear();
    mDecoding.clear();
    mBytes = 0;
}

}  // namespace XW
