#pragma once
#include <memory>
#include "HostExport.h"
#include "ZAF/Rect.h"
#include "ZAF/SubView.h"

namespace LD {

// A workflow window drawn over the panels: a child of the top-level window that holds a screen
// point, last among its children so that it paints over the rest, and always given input while
// a workflow restricts it. When that window goes away the overlay is made again on the next
// placement.
class HOST_API WorkflowOverlay {
public:
    explicit WorkflowOverlay(std::unique_ptr<ZAF::SubView> view);
    ~WorkflowOverlay();
    WorkflowOverlay(const WorkflowOverlay&) = delete;
    WorkflowOverlay& operator=(const WorkflowOverlay&) = delete;

    // Places the view at the screen rectangle, on the window under its centre (else the first
    // shown window). False when no window is shown.
    bool Place(const ZAF::Rect& screenBounds);
    // Takes the view off its window.
    void Remove();
    bool IsPlaced() const;
    ZAF::SubView& View() { return *mView; }
    const ZAF::SubView& View() const { return *mView; }
    // The client rectangle of the window the view is (or would be) on, in screen coordinates.
    static ZAF::Rect WindowRectAt(const ZAF::Point& screen);

private:
    std::unique_ptr<ZAF::SubView> mView;
};

}  // namespace LD
