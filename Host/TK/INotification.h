#pragma once
#include "HostExport.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/ImmutableString.h"

namespace TK {

// The station provider of a back-end object: its change messages are broadcast on this station.
class HOST_API INotification : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0002, 0x0001, 0x0000, 0x4E4F544946590001ull);
    virtual qorcore::utility::ImmutableString GetStationName() const = 0;
};

}  // namespace TK
