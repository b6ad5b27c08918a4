/*
 * Holds the single application object, built on first use, and can put its settings back to their
 * starting values.
 */
#include "ZAF/Application.h"
#include "ZAF/Commander.h"

namespace ZAF {

WULApplication& WULApplication::Instance() {
    static WULApplication instance;
    return instance;
}

Commander* WULApplication::GetCommandTarget() const { return Commander::GetTarget(); }

void WULApplication::Reset() noexcept {
    mMode = 0;
    mMaySetCursor = true;
    mAcceptsAutomation = true;
    mVetoAutoKeyer = false;
    mContextualControlCount = 0;
}

}  // namespace ZAF
