#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "HostExport.h"

namespace XW {

// Decoded PCM audio: per channel its samples as signed 16-bit values.
struct PcmAudio {
    std::uint32_t sampleRate = 0;
    std::vector<std::vector<std::int16_t>> channels;
    std::size_t FrameCount() const noexcept { return channels.empty() ? 0 : channels.front().size(); }
};

// Reads RIFF/WAVE files of integer PCM (8, 16, 24 or 32 bits, also in the extensible format)
// and of 32-bit float PCM. Anything else, and every malformed header (missing or truncated
// chunks, sizes beyond the file, a block alignment that does not match the format, no
// channels, a zero rate), is refused with a reason; nothing is read past the data.
class HOST_API WavReader {
public:
    // True and the audio when the bytes are a readable WAV file; false and a reason otherwise.
    static bool Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& audio, std::string& error);
    static bool DecodeFile(const std::string& path, PcmAudio& audio, std::string& error);
};

}  // namespace XW
