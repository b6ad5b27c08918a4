/*
 * Makes modules that carry just a display name, handed out as interface references.
 */
#include "YM/TransitionModule.h"

namespace YM {

qorcore::classref::InterfaceRef<ITransitionModule> TransitionModule::Create(Utf16String displayName) {
    return qorcore::classref::InterfaceRef<ITransitionModule>(new TransitionModule(std::move(displayName)));
}

}  // namespace YM
