#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/Unknown.h"

namespace TK {

// The speed keyframes of a clip whose speed changes over time. A clip without them does not
// answer this interface.
class HOST_API ITimeRemapping : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0012, 0x0009, 0x0000, 0x54494D4552454D50ull);
    // The times of the speed keyframes in [start, end].
    virtual std::vector<TickTime> GetSpeedKeyframes(TickTime start, TickTime end) const = 0;
};

}  // namespace TK
