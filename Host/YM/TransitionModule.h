#pragma once
#include "HostExport.h"
#include "YM/ITransitionModule.h"
#include "qorcore/classref/InterfaceRef.h"

namespace YM {

// A transition effect known by its name (the host's effect library stands behind it).
class HOST_API TransitionModule : public qorcore::classref::RefCounted<ITransitionModule> {
public:
    static qorcore::classref::InterfaceRef<ITransitionModule> Create(Utf16String displayName);
    Utf16String GetDisplayName() const override { return mName; }

private:
    explicit TransitionModule(Utf16String name) : mName(std::move(name)) {}
    Utf16String mName;
};

}  // namespace YM
