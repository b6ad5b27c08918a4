#pragma once
#include "HostExport.h"
#include "qorcore/utility/ImmutableString.h"

namespace RUV {

// The part of a handler view that holds its keyboard-shortcut context. Applying it makes that
// context the one whose shortcuts are live.
class HOST_API HandlerViewBase {
public:
    explicit HandlerViewBase(qorcore::utility::ImmutableString context) : mContext(std::move(context)) {}
    virtual ~HandlerViewBase();

    const qorcore::utility::ImmutableString& GetShortcutContext() const noexcept { return mContext; }
    virtual void ApplyKeyboardShortcutContext();
    virtual HandlerViewBase& GetHandlerViewBase() { return *this; }

    // The context applied last in this process (empty before any).
    static qorcore::utility::ImmutableString GetAppliedShortcutContext();
    static void ResetAppliedShortcutContext();

private:
    qorcore::utility::ImmutableString mContext;
};

}  // namespace RUV
