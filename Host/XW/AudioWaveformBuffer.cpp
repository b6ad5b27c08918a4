/*
 * Gives each waveform buffer a number from a process-wide counter and later takes over its
 * finished entries.
 */
#include "XW/AudioWaveformBuffer.h"
#include <atomic>

namespace XW {

namespace {
std::atomic<std::uint32_t> gNextIdentity{1};
}

AudioWaveformBuffer::AudioWaveformBuffer(std::uint32_t entryCount, std::uint32_t channelCount,
                                         qorcore::utility::ImmutableString station)
    : mIdentity(gNextIdentity++), mEntryCount(entryCount), mChannels(channelCount), mStation(std::move(station)) {}

void AudioWaveformBuffer::Fill(std::vector<std::vector<std::uint32_t>> channels, bool barForm) {
    // Shorter channels are padded with 0 and longer ones cut, so each one matches mEntryCount.
    for (auto& c : channels) c.resize(mEntryCount, 0);
    mChannels = std::move(channels);
    mBarForm = barForm;
    mFilled = mEntryCount;
}

}  // namespace XW
