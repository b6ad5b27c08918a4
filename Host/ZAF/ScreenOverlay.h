#pragma once
#include <memory>
#include "HostExport.h"
#include "ZAF/Rect.h"
#include "ZAF/SubView.h"

namespace ZAF {

// A view drawn over the panels: a child of the top-level window that holds a screen point,
// last among its children so that it paints over the rest (in the window and in its
// screenshots). When that window goes away the overlay is made again on the next placement.
// A workflow window also always takes input while a workflow restricts it.
class HOST_API ScreenOverlay {
public:
    ScreenOverlay(std::unique_ptr<SubView> view, bool workflowWindow);
    ~ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;

    // Places the view at the screen rectangle, on the window under its centre (else the first
    // shown window). False when no window is shown.
    bool Place(const Rect& screenBounds);
    // Takes the view off its window.
    void Remove();
    bool IsPlaced() const;
    SubView& View() { return *mView; }
    const SubView& View() const { return *mView; }
    // The client rectangle of the window the view is (or would be) on, in screen coordinates.
    static Rect WindowRectAt(const Point& screen);

private:
    std::unique_ptr<SubView> mView;
    bool mWorkflowWindow;
};

}  // namespace ZAF
