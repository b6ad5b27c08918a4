#include "TK/ComponentChain.h"
#include "HostPolicy.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<Component> Component::Create(Utf16String displayName, Utf16String matchName,
                                          std::vector<InterfaceRef<ComponentParam>> params) {
    return InterfaceRef<Component>(new Component(std::move(displayName), std::move(matchName), std::move(params)));
}

InterfaceRef<IComponentParam> Component::GetParam(std::size_t index) const {
    if (index >= mParams.size()) return {};
    return InterfaceRef<IComponentParam>(mParams[index]);
}

InterfaceRef<ComponentChain> ComponentChain::Create(std::vector<InterfaceRef<Component>> components) {
    return InterfaceRef<ComponentChain>(new ComponentChain(std::move(components)));
}

InterfaceRef<IComponent> ComponentChain::GetComponent(std::size_t index) const {
    if (index >= mComponents.size()) return {};
    return InterfaceRef<IComponent>(mComponents[index]);
}

void ComponentChain::SetActive(std::size_t component, std::size_t param) {
    if (component >= mComponents.size()) return;
    mActiveComponent = component;
    mActiveParam = param;
}

ParamInfo OpacityParamInfo() {
    return ParamInfo{kParamKind_Double, u"Opacity", host::policy::kOpacityMinimum, host::policy::kOpacityMaximum, false, u"%", 1.0, 0.0};
}

ParamInfo ClipVolumeParamInfo() {
    return ParamInfo{kParamKind_Double, u"Volume", host::policy::kClipVolumeMinimumDb, host::policy::kClipVolumeMaximumDb, false,
                     u" dB", 1.0, 0.0};
}

ParamInfo TrackFaderParamInfo() {
    return ParamInfo{kParamKind_Double, u"Volume", host::policy::kTrackFaderMinimumDb, host::policy::kTrackFaderMaximumDb, false,
                     u" dB", 1.0, 0.0};
}

ParamInfo MasterVolumeParamInfo() {
    // Linear gain, 1 at 0 dB, the top of the master fader.
    return ParamInfo{kParamKind_Double, u"Volume", 0.0, host::policy::kMasterVolumeMaximumGain, false, u"", 1.0, 0.0};
}

ParamInfo TimeRemappingParamInfo() {
    // Speed is shown in percent of normal speed.
    return ParamInfo{kParamKind_TimeRemapping, u"Speed", 0.0, 0.0, false, u"%", 100.0, 0.0};
}

}  // namespace TK
