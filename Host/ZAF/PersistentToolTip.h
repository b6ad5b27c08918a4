#pragma once
#include <memory>
#include "HostExport.h"
#include "ZAF/Point.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

class SubView;

// A tool tip that stays up until it is destroyed: a small box with a text at a screen point,
// drawn above every other view of the window it was created on. The text, the location and the multi-line switch persist
// across Destroy and Create.
class HOST_API PersistentToolTip {
public:
    // The end-of-line marker of multi-line texts.
    static constexpr char16_t endOfLine = u'\n';

    explicit PersistentToolTip(SubView* parent);
    ~PersistentToolTip();
    PersistentToolTip(const PersistentToolTip&) = delete;
    PersistentToolTip& operator=(const PersistentToolTip&) = delete;

    // Shows the box on the window of view; false when the view has no window.
    bool Create(SubView* view);
    void Destroy();
    bool IsCreated() const noexcept { return mBox != nullptr; }
    void SetLocation(const Point& screenPoint);
    void SetMultiLine(bool multiLine);
    void SetText(const Utf16String& text);

    Point GetLocation() const noexcept { return mLocation; }
    bool IsMultiLine() const noexcept { return mMultiLine; }
    const Utf16String& GetText() const noexcept { return mText; }

private:
    class Box;
    void Place();

    SubView* mParent;
    std::unique_ptr<Box> mBox;
    Point mLocation{0, 0};
    bool mMultiLine = false;
    Utf16String mText;
};

}  // namespace ZAF
