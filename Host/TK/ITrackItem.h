#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

class ITrack;

// An item of a track: a gap (empty item), a clip or a transition. Gaps are made on demand
// between clips; the gap after the last clip ends at kTime_Max.
class HOST_API ITrackItem : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0010, 0x0001, 0x0000, 0x5452414B4954454Dull);
    virtual TrackItemType GetType() const = 0;
    virtual MediaType GetMediaType() const = 0;
    // The index of its track in the track group of its media type; -1 when it is on no track.
    virtual std::int32_t GetTrackIndex() const = 0;
    virtual TickTime GetStart() const = 0;
    virtual TickTime GetEnd() const = 0;
    TickTime GetDuration() const { return GetEnd() - GetStart(); }
    // Its track; empty when it is on none.
    virtual qorcore::classref::InterfaceRef<ITrack> GetTrack() const = 0;
};

}  // namespace TK
