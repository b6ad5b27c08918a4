#pragma once
#include <functional>
#include <memory>
#include <string>
#include "HostExport.h"
#include "ZAF/Rect.h"

namespace LD {

class WorkflowOverlay;

// The workflow's info window, drawn over the panels at the bottom right of the window: a
// heading, a text and its Back and Next buttons. A click on an enabled button runs the handler
// the manager set.
class HOST_API InfoWindow {
public:
    InfoWindow();
    ~InfoWindow();
    InfoWindow(const InfoWindow&) = delete;
    InfoWindow& operator=(const InfoWindow&) = delete;

    void SetHeading(const std::u16string& heading);
    void SetText(const std::u16string& text);
    void EnableBackButton(bool enabled);
    void SetNextButtonState(bool enabled, bool visible);
    const std::u16string& GetHeading() const noexcept { return mHeading; }
    const std::u16string& GetText() const noexcept { return mText; }
    bool IsBackButtonEnabled() const noexcept { return mBackEnabled; }
    bool IsNextButtonEnabled() const noexcept { return mNextEnabled; }
    bool IsNextButtonVisible() const noexcept { return mNextVisible; }
    // Texts and button states back to none.
    void Reset();

    // Shows the window over the window that holds the screen point; hides it.
    void Show(const ZAF::Point& screenPoint);
    void Hide();
    bool IsShown() const;
    // The window and its two buttons in screen coordinates (empty while hidden).
    ZAF::Rect GetScreenBounds() const;
    ZAF::Rect GetNextButtonScreenRect() const;
    ZAF::Rect GetBackButtonScreenRect() const;

    // What a click on Next and on Back does.
    void SetHandlers(std::function<void()> next, std::function<void()> back);

private:
    class View;
    friend class View;
    void Refresh();
    ZAF::Rect NextButtonRect() const;
    ZAF::Rect BackButtonRect() const;

    std::unique_ptr<WorkflowOverlay> mOverlay;
    std::u16string mHeading;
    std::u16string mText;
    bool mBackEnabled = false;
    bool mNextEnabled = false;
    bool mNextVisible = false;
    ZAF::Point mAnchor{0, 0};
    std::function<void()> mOnNext;
    std::function<void()> mOnBack;
};

}  // namespace LD
