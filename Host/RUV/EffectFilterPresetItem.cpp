/*
 * Turns a preset node into a one-element preset list, other kinds into none.
 */
#include "RUV/EffectFilterPresetItem.h"

namespace RUV {

std::vector<qorcore::classref::InterfaceRef<TK::IFilterPreset>> EffectFilterPresetItem::GetFilterPreset() const {
    if (!IsPresetItem()) return {};
    return {TK::FilterPreset::Create(mNode.name, mNode.effects)};
}

}  // namespace RUV
