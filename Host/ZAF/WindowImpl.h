#pragma once
#include "HostExport.h"
#include "ZAF/OSWindow.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

// The window class that application windows and panels derive from; also their
// commander (FindCommandStatus / ObeyCommand, through SubView).
class HOST_API WindowImpl : public OSWindow {
public:
    explicit WindowImpl(SubView* parent = nullptr);

    // The user or the host closes the window (EventInjector::Close); by default it is destroyed.
    virtual void OnClose();
    // The window became the active one (EventInjector::Activate).
    virtual void ActivateSelf() {}
    // The window's tool tip text (empty: none).
    void SetToolTipText(const Utf16String& text) { mToolTipText = text; }
    const Utf16String& GetToolTipText() const noexcept { return mToolTipText; }

private:
    Utf16String mToolTipText;
};

}  // namespace ZAF
