#pragma once
#include "HostExport.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// The edit queries and actions of a sequence, named by role (move, removal, trim, slip, slide,
// roll, transition trim and slide). The sequence answers it through its SequenceEditor base.
class HOST_API ISequenceEditor : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B001B, 0x0001, 0x0000, 0x534551454449544Full);
};

}  // namespace TK
