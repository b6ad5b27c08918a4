/*
 * Makes a preset by moving the given name and effects into it.
 */
#include "TK/IFilterPreset.h"

namespace TK {

qorcore::classref::InterfaceRef<IFilterPreset> FilterPreset::Create(Utf16String name, ClipEffectList effects) {
    return qorcore::classref::InterfaceRef<IFilterPreset>(new FilterPreset(std::move(name), std::move(effects)));
}

}  // namespace TK
