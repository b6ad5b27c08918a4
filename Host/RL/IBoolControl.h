#pragma once
#include "HostExport.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace RL {

// A switch of the media back end (a track's output, for one): a value that is written, then
// applied; applying is what changes the model.
class HOST_API IBoolControl : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x524C0004, 0x0001, 0x0000, 0x53574954434831ull);
    virtual bool GetBoolValue() const = 0;
    virtual void SetBoolValue(bool value) = 0;
    // Applies the written value; false when nothing changed.
    virtual bool Apply() = 0;
};

}  // namespace RL
