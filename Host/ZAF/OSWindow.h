#pragma once
#include <string_view>
#include "HostExport.h"
#include "ZAF/SubView.h"

namespace ZAF {

// A view with a window of its own: created by name under a parent window, or as a
// top-level window (no parent; bounds in screen coordinates) that owns a retained surface.
class HOST_API OSWindow : public SubView {
public:
    explicit OSWindow(SubView* parent = nullptr);

    // Creates the window under parent (moving the view there when it was made with
    // another), double-buffered or not, shown or hidden. False when it exists already or
    // the parent is not created.
    bool Create(std::string_view name, SubView* parent, const Rect& bounds, bool doubleBuffered = true,
                bool visible = true);
    using SubView::Create;
    // True while the window exists.
    bool HasWindow() const noexcept { return IsCreated(); }
    // A disabled window ignores the mouse (its handlers check); windows start enabled.
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const noexcept { return mEnabled; }

private:
    bool mEnabled = true;
};

}  // namespace ZAF
