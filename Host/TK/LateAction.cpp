/*
 * Puts off building an action until it is executed.
 */
#include "TK/LateAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> LateAction::Create(Maker make) {
    return qorcore::classref::InterfaceRef<IAction>(new LateAction(std::move(make)));
}

bool LateAction::Execute() {
    // An empty maker or result makes Execute answer false.
    mAction = mMake ? mMake() : qorcore::classref::InterfaceRef<IAction>();
    return mAction && mAction->Execute();
}

}  // namespace TK
