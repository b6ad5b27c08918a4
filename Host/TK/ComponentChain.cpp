/*
 * Groups parameters into components and components into an ordered chain, and describes the range,
 * unit and display scale of the fixed and effect parameters. Components and chains are built
 * through Create, and a look-up past the end gives an empty reference. The chain can swap its tail
 * for new components while the ones before it stay the same objects, carrying the active choice
 * across where it can. The info functions share no state; a ComponentParam later clamps and shows
 * its values by what they return.
 */
#include "TK/ComponentChain.h"
#include <algorithm>
#include <iterator>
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

// A component index past the end leaves the earlier choice in place.
void ComponentChain::SetActive(std::size_t component, std::size_t param) {
    if (component >= mComponents.size()) return;
    mActiveComponent = component;
    mActiveParam = param;
}

void ComponentChain::ReplaceComponentsFrom(std::size_t from, std::vector<InterfaceRef<Component>> components) {
    from = std::min(from, mComponents.size());
    Utf16String activeMatch;
    // The match name is taken before the resize below drops the component it comes from.
    if (mActiveComponent >= from && mActiveComponent < mComponents.size()) activeMatch = mComponents[mActiveComponent]->GetMatchName();
    mComponents.resize(from);
    for (auto& c : components) mComponents.push_back(std::move(c));
    if (mActiveComponent < from) return;
    auto holds = [&](std::size_t i) {
        return i < mComponents.size() && mComponents[i]->GetMatchName() == activeMatch && mActiveParam < mComponents[i]->GetParamCount();
    };
    if (holds(mActiveComponent)) return;
    // The active parameter index is kept while the component is searched for. With from 2, active
    // component 3 and its match name now found only at 2, the choice moves to component 2 with the
    // same parameter.
    for (std::size_t i = from; i < mComponents.size(); ++i)
        if (holds(i)) {
            mActiveComponent = i;
            return;
        }
    mActiveComponent = mActiveParam = 0;
}

ParamInfo EffectParamInfo(const ClipEffectParam& param) {
    struct Range {
        const char* name;
        double minimum, maximum;
    };
    // The parameters of the host's effect library.
    static constexpr Range kRanges[] = {
        {"blurriness", 0, 100},  {"brightness", -100, 100}, {"contrast", -100, 100}, {"amount", 0, 100},
        {"radius", 0, 100},      {"intensity", 0, 10},      {"smoothness", 0, 100},  {"threshold", 0, 100},
        {"softness", 0, 100},    {"input_black", 0, 255},   {"input_white", 0, 255}, {"gamma", 0.1, 10},
        {"scale", 0, 400},       {"position_x", 0, 100},    {"position_y", 0, 100},  {"rotation", -360, 360},
        {"room", 0, 100},        {"bass", -24, 24},         {"treble", -24, 24},     {"reduction", 0, 100},
    };
    // The range for a name that the table does not list: 0 to 100, shown unscaled and without a
    // unit.
    ParamInfo info{kParamKind_Double, qorcore::utility::Utf8ToUtf16(param.name), 0.0, 100.0, false, u"", 1.0, 0.0};
    const auto known = std::find_if(std::begin(kRanges), std::end(kRanges), [&](const Range& r) { return param.name == r.name; });
    if (known != std::end(kRanges)) {
        info.minimum = known->minimum;
        info.maximum = known->maximum;
    }
    // A value outside the range widens it: the band never cuts what the clip holds.
    info.minimum = std::min(info.minimum, param.value);
    // A gamma of 12 gives the range 0.1 to 12; an unlisted parameter with value 250 and a keyframe
    // at -5 gets -5 to 250.
    info.maximum = std::max(info.maximum, param.value);
    for (const RL::Keyframe& k : param.keyframes) {
        info.minimum = std::min(info.minimum, k.value);
        info.maximum = std::max(info.maximum, k.value);
    }
    return info;
}

ParamInfo OpacityParamInfo() {
    return ParamInfo{kParamKind_Double, u"Opacity", host::policy::kOpacityMinimum, host::policy::kOpacityMaximum, false, u"%", 1.0, 0.0};
}

// The stored value is already in decibels, so the display scale stays 1.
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

// The scale of 100 shows a stored 0.5 as 50. The range of 0 to 0 is no limit:
// ComponentParam::Normalized leaves this kind unclamped.
ParamInfo TimeRemappingParamInfo() {
    // Speed is shown in percent of normal speed.
    return ParamInfo{kParamKind_TimeRemapping, u"Speed", 0.0, 0.0, false, u"%", 100.0, 0.0};
}

}  // namespace TK
