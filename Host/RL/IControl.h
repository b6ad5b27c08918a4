#pragma once
#include "HostExport.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/Utf16String.h"

namespace RL {

// The display control of a parameter: converts its stored value for display and gives the
// value's text and unit.
class HOST_API IControl : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x524C0003, 0x0001, 0x0000, 0x434F4E54524F4C31ull);
    // The stored value as shown.
    virtual double ToDisplay(double value) const = 0;
    virtual double FromDisplay(double shown) const = 0;
    // The text of a shown value (without the unit).
    virtual Utf16String GetDisplayText(double shown) const = 0;
    virtual Utf16String GetUnitText() const = 0;
};

}  // namespace RL
