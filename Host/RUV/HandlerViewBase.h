#pragma once
#include <string>
#include "HostExport.h"

namespace RUV {

// What every handler view keeps: the name of its keyboard-shortcut context.
class HOST_API HandlerViewBase {
public:
    explicit HandlerViewBase(std::string shortcutContext) : mShortcutContext(std::move(shortcutContext)) {}
    virtual ~HandlerViewBase() = default;
    const std::string& GetShortcutContext() const noexcept { return mShortcutContext; }

private:
    std::string mShortcutContext;
};

}  // namespace RUV
