#pragma once
#include "HostExport.h"
#include "YM/ITransitionModule.h"
#include "qorcore/classref/GUID.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"

namespace YM {

// The factories that make the transitions of a media type out of transition modules: the panel
// asks one for a module's transition and then for its name (error dialogs name the transition),
// or for the module of a match name (the default transitions of the preferences).
inline constexpr qorcore::classref::GUID kVideoTransitionFactoryClassID =
    qorcore::classref::MakeGUID(0xE051DEFB, 0xE6DB, 0x4085, 0xB9342673A966733Cull);
inline constexpr qorcore::classref::GUID kAudioTransitionFactoryClassID =
    qorcore::classref::MakeGUID(0x32956449, 0xA667, 0x4DAD, 0xAF2A35011A808D74ull);

class HOST_API ITransition : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0002, 0x0001, 0x0000, 0x5452414E53495449ull);
    virtual Utf16String GetName() const = 0;
};

class HOST_API IVideoTransitionFactory : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0003, 0x0001, 0x0000, 0x5654524E46414354ull);
    // Empty for an empty module.
    virtual qorcore::classref::InterfaceRef<ITransition> GetTransition(
        const qorcore::classref::InterfaceRef<ITransitionModule>& module) const = 0;
    // The module of the video transition of that match name; empty for a name it does not know.
    virtual qorcore::classref::InterfaceRef<ITransitionModule> GetTransitionModule(
        const qorcore::utility::ImmutableString& matchName) const = 0;
};

class HOST_API IAudioTransitionFactory : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0004, 0x0001, 0x0000, 0x4154524E46414354ull);
    virtual qorcore::classref::InterfaceRef<ITransition> GetTransition(
        const qorcore::classref::InterfaceRef<ITransitionModule>& module) const = 0;
    virtual qorcore::classref::InterfaceRef<ITransitionModule> GetTransitionModule(
        const qorcore::utility::ImmutableString& matchName) const = 0;
};

// Whether the effect library's audio transitions have one of that display name ("Constant
// Power", "Constant Gain").
HOST_API bool IsAudioTransitionName(const Utf16String& displayName);

// Registers both factories with the class factory (again only after they were taken away).
HOST_API void RegisterTransitionFactories();

}  // namespace YM
