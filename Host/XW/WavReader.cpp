/*
 * Turns the bytes of a RIFF/WAVE file into 16-bit samples, one vector per channel. DecodeFile
 * loads the whole file and passes it to Decode, which walks the chunks, checks the format and only
 * then writes the audio, sample by sample through SampleToInt16. The copying loop has no checks of
 * its own and relies on the earlier ones for its offsets. A refusal returns false with a reason
 * and leaves the caller's audio as it was.
 */
#include "XW/WavReader.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include "HostPolicy.h"

namespace XW {

namespace {

std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint16_t kMaxChannels = 32;

// Wider samples keep their two high bytes, truncated rather than rounded: 24-bit 0x123456 becomes
// 0x1234. 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0
// and 255 becomes 32512.
std::int16_t SampleToInt16(const std::uint8_t* p, std::uint16_t bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::uint32_t w = U32(p);
        std::memcpy(&f, &w, sizeof f);
        // NaN would pass through the clamp and leave lround without a meaningful result, so
        // samples that are not finite become silence.
        if (!std::isfinite(f)) return 0;
        f = std::clamp(f, -1.0f, 1.0f);
        return static_cast<std::int16_t>(std::lround(f * 32767.0f));
    }
    switch (bits) {
        case 8: return static_cast<std::int16_t>((static_cast<int>(p[0]) - 128) << 8);
        case 16: return static_cast<std::int16_t>(U16(p));
        case 24: return static_cast<std::int16_t>(U16(p + 1));
        default: return static_cast<std::int16_t>(U16(p + 2));
    }
}

}  // namespace

bool WavReader::Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& audio, std::string& error) {
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // The format and data chunks may come in either order, and a repeated one replaces the
    // earlier. Fewer than 8 bytes left at the end are ignored.
    while (pos + 8 <= size) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint64_t chunkSize = U32(chunk + 4);
        // The loop condition keeps this subtraction from going below zero; adding to pos instead
        // could overflow where size_t is 32 bits.
        if (chunkSize > size - pos - 8) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) {
                error = "the format chunk is too short";
                return false;
            }
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            blockAlign = U16(chunk + 20);
            bits = U16(chunk + 22);
            if (format == kFormatExtensible) {
                if (chunkSize < 40) {
                    error = "the extensible format chunk is too short";
                    return false;
                }
                format = U16(chunk + 8 + 24);  // the sub-format's first two bytes name the coding
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = static_cast<std::size_t>(chunkSize);
        }
        // Chunks are padded to an even length: one of 5 bytes advances pos by 8 + 5 + 1 = 14. If
        // the last pad byte is missing, pos ends one past size and the loop stops.
        pos += 8 + static_cast<std::size_t>(chunkSize) + (chunkSize & 1);
    }
    if (!haveFormat) {
        error = "no format chunk";
        return false;
    }
    if (data == nullptr) {
        error = "no data chunk";
        return false;
    }
    const bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat) {
        error = "the samples are not PCM";
        return false;
    }
    if (channels == 0 || channels > kMaxChannels) {
        error = "the channel count is out of range";
        return false;
    }
    if (rate == 0) {
        error = "the sample rate is zero";
        return false;
    }
    if ((isFloat && bits != 32) || (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        error = "unsupported sample size";
        return false;
    }
    // After the checks above a match also means that blockAlign is not zero, which the division
    // below needs.
    if (blockAlign != channels * (bits / 8)) {
        error = "the block alignment does not match the format";
        return false;
    }
    // An incomplete last frame is dropped: 10 bytes at a block alignment of 4 give 2 frames. An
    // empty data chunk gives 0 frames and still succeeds.
    const std::size_t frames = dataSize / blockAlign;
    audio.sampleRate = rate;
    audio.channels.assign(channels, std::vector<std::int16_t>(frames));
    const std::size_t bytesPerSample = bits / 8;
    for (std::size_t f = 0; f < frames; ++f) {
        const std::uint8_t* frame = data + f * blockAlign;
        for (std::uint16_t c = 0; c < channels; ++c) audio.channels[c][f] = SampleToInt16(frame + c * bytesPerSample, bits, isFloat);
    }
    return true;
}

bool WavReader::DecodeFile(const std::string& path, PcmAudio& audio, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "the file cannot be opened";
        return false;
    }
    const std::streamoff length = in.tellg();
    // The file was opened at its end, so tellg gives its length, or -1 on failure, which is
    // refused here too.
    if (length < 0 || static_cast<std::uint64_t>(length) > host::policy::kMaxWavFileBytes) {
        error = "the file is too large";
        return false;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), length)) {
        error = "the file cannot be read";
        return false;
    }
    return Decode(bytes, audio, error);
}

}  // namespace XW
