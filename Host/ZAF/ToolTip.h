#pragma once
#include "HostExport.h"
#include "ZAF/Point.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

class SubView;

// The one tool tip of the process: a small box of text drawn over a window, below and right
// of a point. Line breaks in the text ("\n" or "\r\n") start new lines.
class HOST_API ToolTip {
public:
    // Shows text over view's window at a point of view's client coordinates (replacing a
    // tip that is shown).
    static void Show(SubView& view, const Point& at, const Utf16String& text);
    static void Hide();
    // The text shown, empty when no tip is.
    static Utf16String ShownText();
};

}  // namespace ZAF
