#pragma once
#include "HostExport.h"
#include "TK/IClip.h"
#include "TK/IMasterClip.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

// The clip that a clip track item plays: its name, its clip and its master clip.
class HOST_API IChildClip : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0012, 0x0002, 0x0000, 0x4348494C44434C50ull);
    virtual Utf16String GetName() const = 0;
    virtual qorcore::classref::InterfaceRef<IClip> GetClip() const = 0;
    virtual qorcore::classref::InterfaceRef<IMasterClip> GetMasterClip() const = 0;
};

}  // namespace TK
