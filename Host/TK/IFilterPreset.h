#pragma once
#include "HostExport.h"
#include "TK/ClipEffect.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace TK {

// A saved effect setting: one or more effects with their parameter values. A movie look is a
// list of presets.
class HOST_API IFilterPreset : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0040, 0x0001, 0x0000, 0x46494C5450524553ull);
    virtual Utf16String GetName() const = 0;
    virtual ClipEffectList GetEffects() const = 0;
};

class HOST_API FilterPreset : public qorcore::classref::RefCounted<IFilterPreset> {
public:
    static qorcore::classref::InterfaceRef<IFilterPreset> Create(Utf16String name, ClipEffectList effects);
    Utf16String GetName() const override { return mName; }
    ClipEffectList GetEffects() const override { return mEffects; }

private:
    FilterPreset(Utf16String name, ClipEffectList effects) : mName(std::move(name)), mEffects(std::move(effects)) {}
    Utf16String mName;
    ClipEffectList mEffects;
};

}  // namespace TK
