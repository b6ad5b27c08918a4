/*
 * Holds the outcome of one waveform request: the packed entries of its channels, plus flags for
 * bar form, failure and cancellation. A buffer starts with a filled count of 0 and as many empty
 * channels as asked for; Fill or Fail then settles it. Cancel only sets a flag, which the producer
 * has to check before filling. The fields have no lock, so a buffer is to be used on one thread at
 * a time.
 */
#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "XW/IAudioWaveformBuffer.h"
#include "qorcore/utility/ImmutableString.h"

namespace XW {

// The host's waveform buffer: made empty by a generator, filled once.
class HOST_API AudioWaveformBuffer : public qorcore::classref::RefCounted<IAudioWaveformBuffer> {
public:
    AudioWaveformBuffer(std::uint32_t entryCount, std::uint32_t channelCount, qorcore::utility::ImmutableString station);

    std::uint32_t GetIdentity() const override { return mIdentity; }
    std::uint32_t GetEntryCount() const override { return mEntryCount; }
    std::uint32_t GetFilledEntryCount() const override { return mFilled; }
    const std::vector<std::vector<std::uint32_t>>& GetChannelEntries() const override { return mChannels; }
    bool IsBarForm() const override { return mBarForm; }
    bool HasFailed() const override { return mFailed; }
    void Cancel() override { mCancelled = true; }
    bool IsCancelled() const override { return mCancelled; }

    const qorcore::utility::ImmutableString& GetStation() const noexcept { return mStation; }
    // Takes the entries of every channel (each entryCount long) and marks the buffer filled.
    void Fill(std::vector<std::vector<std::uint32_t>> channels, bool barForm);
    // Leaves the entries and the filled count as they are, so a buffer that fails before any fill
    // still reports 0 filled entries.
    void Fail() noexcept { mFailed = true; }

private:
    std::uint32_t mIdentity;
    std::uint32_t mEntryCount;
    std::uint32_t mFilled = 0;
    std::vector<std::vector<std::uint32_t>> mChannels;
    bool mBarForm = false;
    bool mFailed = false;
    bool mCancelled = false;
    qorcore::utility::ImmutableString mStation;
};

}  // namespace XW
