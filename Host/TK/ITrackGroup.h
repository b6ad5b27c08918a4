#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ITrack.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// The tracks of one media type of a sequence, by index.
class HOST_API ITrackGroup : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0017, 0x0001, 0x0000, 0x54524B47524F5550ull);
    virtual MediaType GetMediaType() const = 0;
    virtual std::int32_t GetTrackCount() const = 0;
    // Empty for an index out of range.
    virtual qorcore::classref::InterfaceRef<ITrack> GetTrack(std::int32_t index) const = 0;
};

}  // namespace TK
