#pragma once
#include <string>
#include "HostExport.h"

namespace LD {

// The workflow's info window beside the panels: a heading, a text and its Back and Next
// buttons. The host draws none of it; the state is kept for the host program and tests.
class HOST_API InfoWindow {
public:
    void SetHeading(const std::u16string& heading) { mHeading = heading; }
    void SetText(const std::u16string& text) { mText = text; }
    void EnableBackButton(bool enabled) { mBackEnabled = enabled; }
    void SetNextButtonState(bool enabled, bool visible) {
        mNextEnabled = enabled;
        mNextVisible = visible;
    }
    const std::u16string& GetHeading() const noexcept { return mHeading; }
    const std::u16string& GetText() const noexcept { return mText; }
    bool IsBackButtonEnabled() const noexcept { return mBackEnabled; }
    bool IsNextButtonEnabled() const noexcept { return mNextEnabled; }
    bool IsNextButtonVisible() const noexcept { return mNextVisible; }
    void Reset() { *this = InfoWindow{}; }

private:
    std::u16string mHeading;
    std::u16string mText;
    bool mBackEnabled = false;
    bool mNextEnabled = false;
    bool mNextVisible = false;
};

// The arrow the workflow points at a control with.
class HOST_API ArrowWindowImpl {
public:
    bool IsShown() const noexcept { return mShown; }
    void ShowArrowWindow() { mShown = true; }
    void HideArrowWindow() { mShown = false; }

private:
    bool mShown = false;
};

}  // namespace LD
