#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/classref/Unknown.h"
#include "qormediatypes/TickTime.h"

namespace TK {

// The level meter of an audio track in the back end. While it is on and the sequence's player
// plays, it measures each channel over the update interval ending at the player's position:
// level is the mean square of the samples, peak the largest square, clip the largest magnitude,
// held until it is reset. A stopped player reads as silence (the clip stays held).
class HOST_API IAudioMeter : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0050, 0x0001, 0x0000, 0x4155444D45544552ull);
    virtual void SetUpdateInterval(qormediatypes::TickTime interval) = 0;
    virtual qormediatypes::TickTime GetUpdateInterval() const = 0;
    virtual void SetMeterOn(bool on) = 0;
    virtual bool IsMeterOn() const = 0;
    virtual std::uint32_t GetChannelCount() const = 0;
    virtual float GetLevelValue(std::uint32_t channel) = 0;
    virtual float GetPeakValue(std::uint32_t channel) = 0;
    virtual float GetClipValue(std::uint32_t channel) = 0;
    virtual void ResetClip() = 0;
};

}  // namespace TK
