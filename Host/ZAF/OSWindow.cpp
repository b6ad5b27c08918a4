#include "ZAF/OSWindow.h"

namespace ZAF {

OSWindow::OSWindow(SubView* parent) : SubView(parent) {}

bool OSWindow::Create(std::string_view name, SubView* parent, const Rect& bounds, bool doubleBuffered, bool visible) {
    if (IsCreated()) return false;
    if (parent != GetParent() && !SetParent(parent)) return false;
    SetName(std::string(name));
    SetDoubleBuffered(doubleBuffered);
    return SubView::Create(bounds, visible);
}

}  // namespace ZAF

namespace ZAF {

void OSWindow::EnableWindow(bool enable) {
    if (enable == mEnabled) return;
    mEnabled = enable;
    Invalidate();
}

}  // namespace ZAF
