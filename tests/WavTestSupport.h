/*
 * Writes the RIFF header from the frame count first, then calls the sample function once per frame
 * in rising order.
 */
#pragma once
// 16-bit 48 kHz WAV files written from a function of the frame index (full scale 1.0); every
// channel carries the same sample.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace testsupport {

inline constexpr std::uint32_t kWavRate = 48000;

inline void WriteWav(const std::string& path, std::uint32_t frames, const std::function<double(std::uint32_t)>& sample,
                     std::uint16_t channels = 1) {
    std::ofstream out(path, std::ios::binary);
    // Copies the value's bytes as they lie in memory, which matches the little-endian WAV format
    // only on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t frameBytes = 2u * channels;
    out.write("RIFF", 4);
    // 36 is the header after this field: 4 for WAVE, 24 for the format chunk and 8 for the data
    // chunk's heading.
    u32(36 + frames * frameBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(kWavRate);
    u32(kWavRate * frameBytes);
    u16(static_cast<std::uint16_t>(frameBytes));
    u16(16);
    out.write("data", 4);
    u32(frames * frameBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The top stops one step short of 1.0, because 32768 does not fit in 16 bits; -1.0 maps to
        // -32768 exactly.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(sample(i), -1.0, 32767.0 / 32768.0) * 32768.0));
        for (std::uint16_t c = 0; c < channels; ++c) out.write(reinterpret_cast<const char*>(&v), 2);
    }
}

}  // namespace testsupport
