#pragma once
#include <cstdint>
#include "HostExport.h"
#include "XW/IAudioWaveformBuffer.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/TickTime.h"

namespace XW {

// Computes the waveform of one piece of media. Generating is asynchronous: a range computed
// before fills the buffer at once; any other is computed by a task of the UI loop, which then
// fills the buffer and broadcasts AudioWaveformUpdate on the buffer's station.
class HOST_API IAudioWaveformGenerator : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x58570001, 0x0001, 0x0000, 0x5741564547454E52ull);
    // A new, empty buffer of entryCount entries whose updates are announced on station; empty
    // when entryCount is 0.
    virtual void CreateBuffer(qorcore::classref::InterfaceRef<IAudioWaveformBuffer>& out, std::uint32_t entryCount,
                              const qorcore::utility::ImmutableString& station) = 0;
    // Fills the buffer with the peaks of the media times [start, end), spread evenly over its
    // entries. The two flags are reserved and must be false.
    virtual void Generate(qormediatypes::TickTime start, qormediatypes::TickTime end,
                          qorcore::classref::InterfaceRef<IAudioWaveformBuffer> buffer, bool reserved1, bool reserved2) = 0;
    virtual std::uint32_t GetChannelCount() const = 0;
};

// A buffer has been filled (or has failed).
class HOST_API AudioWaveformUpdate : public qorcore::messaging::MessageImpl<AudioWaveformUpdate> {
public:
    explicit AudioWaveformUpdate(std::uint32_t identity = 0) : bufferIdentity(identity) {}
    std::uint32_t bufferIdentity;
};

}  // namespace XW
