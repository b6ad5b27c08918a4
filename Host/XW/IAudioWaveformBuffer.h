#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace XW {

// A waveform being filled by a generator: per audio channel one 32-bit entry a pixel column,
// the upper peak (signed 16-bit) in the low half and the lower peak in the high half.
class HOST_API IAudioWaveformBuffer : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x58570001, 0x0002, 0x0000, 0x5741564542554646ull);
    // The number that the generator's update messages carry for this buffer.
    virtual std::uint32_t GetIdentity() const = 0;
    virtual std::uint32_t GetEntryCount() const = 0;
    virtual std::uint32_t GetFilledEntryCount() const = 0;
    virtual const std::vector<std::vector<std::uint32_t>>& GetChannelEntries() const = 0;
    // Whether the entries are drawn as bars (one per column) rather than as a line.
    virtual bool IsBarForm() const = 0;
    virtual bool HasFailed() const = 0;
    // Stops the filling: the generator leaves the buffer as it is and announces nothing more.
    virtual void Cancel() = 0;
    virtual bool IsCancelled() const = 0;
};

// Packs an entry from its two peaks.
inline constexpr std::uint32_t PackWaveformEntry(std::int16_t upper, std::int16_t lower) noexcept {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(upper)) |
           (static_cast<std::uint32_t>(static_cast<std::uint16_t>(lower)) << 16);
}
inline constexpr std::int16_t WaveformEntryUpper(std::uint32_t entry) noexcept {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(entry & 0xFFFFu));
}
inline constexpr std::int16_t WaveformEntryLower(std::uint32_t entry) noexcept {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(entry >> 16));
}

}  // namespace XW
