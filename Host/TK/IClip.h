#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// The media side of a clip: the used part of its media (in and out in media time), its speed
// and direction.
class HOST_API IClip : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0012, 0x0001, 0x0000, 0x434C495000000001ull);
    virtual TickTime GetInPoint() const = 0;
    virtual TickTime GetOutPoint() const = 0;
    // 1.0 plays at normal speed; never 0 or negative (reverse is its own flag).
    virtual double GetSpeed() const = 0;
    virtual bool IsReversed() const = 0;
    virtual MediaType GetMediaType() const = 0;
    // Whether the media has a fixed end (stills have none).
    virtual bool HasFixedMediaEnd() const = 0;
    // The media times the clip may use: [media start, media end]; media end is kTime_Max
    // without a fixed end.
    virtual TickTime GetMediaStart() const = 0;
    virtual TickTime GetMediaEnd() const = 0;
    // Which audio stream of its media an audio clip plays (0 for the first).
    virtual std::int32_t GetAudioStreamIndex() const = 0;
};

}  // namespace TK
