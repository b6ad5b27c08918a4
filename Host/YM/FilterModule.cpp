/*
 * Makes a filter module on the heap and hands it out through its interface.
 */
#include "YM/IFilterModule.h"

namespace YM {

qorcore::classref::InterfaceRef<IFilterModule> FilterModule::Create(TK::ClipEffect effect, const TK::MediaType& type) {
    return qorcore::classref::InterfaceRef<IFilterModule>(new FilterModule(std::move(effect), type));
}

}  // namespace YM
