#pragma once
#include "HostExport.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/Utf16String.h"

namespace YM {

// A transition effect that can be put on a cut: the model names the transition after it.
class HOST_API ITransitionModule : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0001, 0x0001, 0x0000, 0x5452414E4D4F4455ull);
    virtual Utf16String GetDisplayName() const = 0;
};

}  // namespace YM
