#pragma once
#include <string>
#include "HostExport.h"
#include "RUV/HandlerViewBase.h"
#include "ZAF/WindowImpl.h"

namespace RUV {

// A window of a handler module that carries a keyboard-shortcut context.
class HOST_API HandlerView : public ZAF::WindowImpl, public HandlerViewBase {
public:
    HandlerView(ZAF::SubView* parent, std::string shortcutContext)
        : ZAF::WindowImpl(parent), HandlerViewBase(std::move(shortcutContext)) {}

    // Makes the view's shortcut context the one the keyboard follows.
    virtual void ApplyShortcutContext() { sCurrentContext = GetShortcutContext(); }
    virtual HandlerViewBase* GetHandlerViewBase() { return this; }
    // The context applied last (tests).
    static const std::string& CurrentShortcutContext() { return sCurrentContext; }

private:
    inline static std::string sCurrentContext;
};

}  // namespace RUV
