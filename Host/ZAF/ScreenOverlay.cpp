#include "ZAF/ScreenOverlay.h"
#include "ZAF/ActiveView.h"

namespace ZAF {

namespace {

SubView* WindowAt(const Point& screen) {
    SubView* first = nullptr;
    for (SubView* w : SubView::GetTopLevelWindows()) {
        if (!w->IsShown()) continue;
        if (first == nullptr) first = w;
        if (w->ClientRect().Contains(w->ScreenToClient(screen))) return w;
    }
    return first;
}

}  // namespace

ScreenOverlay::ScreenOverlay(std::unique_ptr<SubView> view, bool workflowWindow)
    : mView(std::move(view)), mWorkflowWindow(workflowWindow) {}

ScreenOverlay::~ScreenOverlay() { Remove(); }

Rect ScreenOverlay::WindowRectAt(const Point& screen) {
    SubView* window = WindowAt(screen);
    return window ? window->ClientToScreen(window->ClientRect()) : Rect{};
}

bool ScreenOverlay::Place(const Rect& screenBounds) {
    SubView* window = WindowAt(Point{(screenBounds.left + screenBounds.right) / 2, (screenBounds.top + screenBounds.bottom) / 2});
    if (window == nullptr) {
        Remove();
        return false;
    }
    const Rect bounds = window->ScreenToClient(screenBounds);
    if (mView->IsCreated() && mView->GetParent() == window && window->GetChildren().back() == mView.get()) {
        mView->Invalidate();
        mView->SetBounds(bounds);
        mView->Invalidate();
        return true;
    }
    Remove();
    mView->SetParent(window);
    mView->Create(bounds, true);
    if (mWorkflowWindow) ActiveView::AddWorkflowWindow(mView.get());
    return true;
}

void ScreenOverlay::Remove() {
    if (mWorkflowWindow) ActiveView::RemoveWorkflowWindow(mView.get());
    if (mView->IsCreated()) {
        mView->Invalidate();
        mView->Destroy();
    }
    mView->SetParent(nullptr);
}

bool ScreenOverlay::IsPlaced() const { return mView->IsCreated() && mView->GetParent() != nullptr; }

}  // namespace ZAF
