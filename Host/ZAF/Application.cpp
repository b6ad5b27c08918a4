#include "ZAF/Application.h"

namespace ZAF {

WULApplication& WULApplication::Instance() {
    static WULApplication instance;
    return instance;
}

void WULApplication::Reset() noexcept {
    mMode = 0;
    mMaySetCursor = true;
    mAcceptsAutomation = true;
    mContextualControlCount = 0;
}

}  // namespace ZAF
