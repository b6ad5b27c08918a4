#pragma once
#include "HostExport.h"
#include "TK/ClipEffect.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace YM {

// An effect of the effect library: what a clip receives when the effect is applied to it.
class HOST_API IFilterModule : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0005, 0x0001, 0x0000, 0x46494C544D4F4455ull);
    // The effect with its default parameter values.
    virtual TK::ClipEffect GetEffect() const = 0;
    // The media type of the clips it applies to.
    virtual TK::MediaType GetMediaType() const = 0;
};

class HOST_API FilterModule : public qorcore::classref::RefCounted<IFilterModule> {
public:
    static qorcore::classref::InterfaceRef<IFilterModule> Create(TK::ClipEffect effect,
                                                                 const TK::MediaType& type = TK::kMediaType_Video);
    TK::ClipEffect GetEffect() const override { return mEffect; }
    TK::MediaType GetMediaType() const override { return mType; }

private:
    FilterModule(TK::ClipEffect effect, const TK::MediaType& type) : mEffect(std::move(effect)), mType(type) {}
    TK::ClipEffect mEffect;
    TK::MediaType mType;
};

}  // namespace YM
