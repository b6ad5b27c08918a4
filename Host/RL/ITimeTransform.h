#pragma once
#include "HostExport.h"
#include "qorcore/classref/Unknown.h"
#include "qormediatypes/TickTime.h"

namespace RL {

// How a clip's own (parameter) time follows its place in the sequence: with offset = t − clip
// start, p = in + offset × speed, or out − offset × speed for a reversed clip. The reverse
// mapping inverts it. The flags are the host's and change nothing here.
class HOST_API ITimeTransform : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x524C0002, 0x0001, 0x0000, 0x54494D4554524E53ull);
    virtual qormediatypes::TickTime ForwardMap(qormediatypes::TickTime offset, bool flag) const = 0;
    virtual qormediatypes::TickTime ReverseMap(qormediatypes::TickTime paramTime, bool flag) const = 0;
};

}  // namespace RL
