#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/ClipEffect.h"
#include "TK/ComponentParam.h"
#include "TK/IComponentParam.h"

namespace TK {

// A component of the model: a name and its parameters.
class HOST_API Component : public qorcore::classref::RefCounted<IComponent> {
public:
    static qorcore::classref::InterfaceRef<Component> Create(Utf16String displayName, Utf16String matchName,
                                                             std::vector<qorcore::classref::InterfaceRef<ComponentParam>> params);
    Utf16String GetDisplayName() const override { return mDisplayName; }
    Utf16String GetMatchName() const override { return mMatchName; }
    std::size_t GetParamCount() const override { return mParams.size(); }
    qorcore::classref::InterfaceRef<IComponentParam> GetParam(std::size_t index) const override;

private:
    Component(Utf16String d, Utf16String m, std::vector<qorcore::classref::InterfaceRef<ComponentParam>> p)
        : mDisplayName(std::move(d)), mMatchName(std::move(m)), mParams(std::move(p)) {}
    Utf16String mDisplayName;
    Utf16String mMatchName;
    std::vector<qorcore::classref::InterfaceRef<ComponentParam>> mParams;
};

// The components of one owner. The active component starts at the first.
class HOST_API ComponentChain : public qorcore::classref::RefCounted<IComponentChain> {
public:
    static qorcore::classref::InterfaceRef<ComponentChain> Create(std::vector<qorcore::classref::InterfaceRef<Component>> components);
    std::size_t GetComponentCount() const override { return mComponents.size(); }
    qorcore::classref::InterfaceRef<IComponent> GetComponent(std::size_t index) const override;
    std::size_t GetActiveComponentIndex() const override { return mActiveComponent; }
    std::size_t GetActiveParamIndex() const override { return mActiveParam; }
    void SetActive(std::size_t component, std::size_t param) override;
    // The components from index `from` on become these. The active choice stays when it lies
    // before them, or moves to the one of them with its match name and parameter (the one at its
    // place first); otherwise the first component's first parameter is active.
    void ReplaceComponentsFrom(std::size_t from, std::vector<qorcore::classref::InterfaceRef<Component>> components);

private:
    explicit ComponentChain(std::vector<qorcore::classref::InterfaceRef<Component>> c) : mComponents(std::move(c)) {}
    std::vector<qorcore::classref::InterfaceRef<Component>> mComponents;
    std::size_t mActiveComponent = 0;
    std::size_t mActiveParam = 0;
};

// The infos of the fixed parameters: opacity in percent, clip volume and track fader in dB,
// time remapping in media seconds.
HOST_API ParamInfo OpacityParamInfo();
HOST_API ParamInfo ClipVolumeParamInfo();
HOST_API ParamInfo TrackFaderParamInfo();
// The master track's volume, stored as linear gain (1.0 = 0 dB).
HOST_API ParamInfo MasterVolumeParamInfo();
HOST_API ParamInfo TimeRemappingParamInfo();
// The info of an applied effect's parameter: its name and the range its band spans (the
// library's range for the parameters of the host's effects, else 0 to 100 widened to take the
// value).
HOST_API ParamInfo EffectParamInfo(const ClipEffectParam& param);

}  // namespace TK
