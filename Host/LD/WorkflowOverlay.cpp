/*
 * Hosts one view as a child of a top-level window chosen by a screen point. Place moves the view
 * if it is already that window's last child, and otherwise removes it and creates it anew. The
 * view object lives as long as the overlay; only its created state, its parent and its
 * registration with ActiveView come and go.
 */
#include "LD/WorkflowOverlay.h"
#include "ZAF/ActiveView.h"

namespace LD {

namespace {

// Falls back to the first shown window when none contains the point; the result is null only when
// no window is shown.
ZAF::SubView* WindowAt(const ZAF::Point& screen) {
    ZAF::SubView* first = nullptr;
    for (ZAF::SubView* w : ZAF::SubView::GetTopLevelWindows()) {
        if (!w->IsShown()) continue;
        if (first == nullptr) first = w;
        if (w->ClientRect().Contains(w->ScreenToClient(screen))) return w;
    }
    return first;
}

}  // namespace

WorkflowOverlay::WorkflowOverlay(std::unique_ptr<ZAF::SubView> view) : mView(std::move(view)) {
    mView->SetName("workflow window");
}

WorkflowOverlay::~WorkflowOverlay() { Remove(); }

ZAF::Rect WorkflowOverlay::WindowRectAt(const ZAF::Point& screen) {
    ZAF::SubView* window = WindowAt(screen);
    return window ? window->ClientToScreen(window->ClientRect()) : ZAF::Rect{};
}

bool WorkflowOverlay::Place(const ZAF::Rect& screenBounds) {
    ZAF::SubView* window = WindowAt(ZAF::Point{(screenBounds.left + screenBounds.right) / 2,
                                               (screenBounds.top + screenBounds.bottom) / 2});
    if (window == nullptr) {
        Remove();
        return false;
    }
    const ZAF::Rect bounds = window->ScreenToClient(screenBounds);
    if (mView->IsCreated() && mView->GetParent() == window && window->GetChildren().back() == mView.get()) {
        // Invalidated before and after the move, so that both the old and the new area are
        // repainted.
        mView->Invalidate();
        mView->SetBounds(bounds);
        mView->Invalidate();
        return true;
    }
    Remove();
    mView->SetParent(window);
    mView->Create(bounds, true);
    ZAF::ActiveView::AddWorkflowWindow(mView.get());
    return true;
}

// Also runs when nothing is placed, from the destructor or a first Place, hence the IsCreated
// test.
void WorkflowOverlay::Remove() {
    ZAF::ActiveView::RemoveWorkflowWindow(mView.get());
    if (mView->IsCreated()) {
        mView->Invalidate();
        mView->Destroy();
    }
    mView->SetParent(nullptr);
}

bool WorkflowOverlay::IsPlaced() const { return mView->IsCreated() && mView->GetParent() != nullptr; }

}  // namespace LD
