#pragma once
#include "HostExport.h"
#include "RL/ParamValue.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/Utf16String.h"

namespace RL {

// The display control of a parameter: converts its stored value for display and gives the
// value's text and unit. It also holds the parameter's current value, the one playback uses now
// (shown units): a written value is heard at once and enters the model at the end of the change,
// as one undo step (on a keyframe at the playhead when the parameter has keyframes).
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

    // The current value in shown units: the value written since the last end of change, else the
    // model's value at the playhead.
    virtual double GetCurrentValue() const = 0;
    // Writes the current value; a non-finite value is ignored, a value equal to the model's at the
    // playhead (with nothing written before) changes nothing.
    virtual void SetCurrentValue(const ParamValue<double>& value) = 0;
    void SetCurrentValue(const ParamValue<float>& value) { SetCurrentValue(ParamValue<double>{value.value}); }
    void SetCurrentValue(const ParamValue<bool>& value) { SetCurrentValue(ParamValue<double>{value.value ? 1.0 : 0.0}); }
    // Puts the written value into the model as one undo step; false when nothing was written or
    // the model refused it.
    virtual bool EndChange() = 0;
};

}  // namespace RL
