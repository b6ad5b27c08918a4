#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IAudioMeter.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// Channel layouts of audio tracks: 0 mono, 1 stereo, 2 5.1, 3 32 channels, 4 four, 5 eight.
enum AudioChannelType : std::int32_t {
    kChannelType_Mono = 0,
    kChannelType_Stereo = 1,
    kChannelType_FivePointOne = 2,
    kChannelType_ThirtyTwo = 3,
    kChannelType_Four = 4,
    kChannelType_Eight = 5,
};

// The number of channels of a channel type; 0 for an unknown type.
HOST_API std::uint32_t ChannelCountOfType(std::int32_t channelType) noexcept;

// An audio track as the back end mixes it: its channel layout and its level meter.
class HOST_API IAudioTrack : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0050, 0x0002, 0x0000, 0x4155445452414B31ull);
    virtual std::int32_t GetChannelType() const = 0;
    virtual qorcore::classref::InterfaceRef<IAudioMeter> GetAudioMeter() const = 0;
};

}  // namespace TK
