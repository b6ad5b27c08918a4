#pragma once
#include <memory>
#include "HostExport.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"

namespace LD {

class WorkflowOverlay;

// The arrow the workflow points at a control with, drawn over the panels. Its tip is at the
// screen point; direction 1: the point lies above the target (the arrow points down), 2: the
// point lies right of the target (the arrow points left). The pointer passes through it.
class HOST_API ArrowWindowImpl {
public:
    static constexpr int kDirectionDown = 1;
    static constexpr int kDirectionLeft = 2;
    // The arrow's length along its direction and its width across it, in pixels.
    static constexpr int kLength = 34;
    static constexpr int kWidth = 22;

    ArrowWindowImpl();
    ~ArrowWindowImpl();
    ArrowWindowImpl(const ArrowWindowImpl&) = delete;
    ArrowWindowImpl& operator=(const ArrowWindowImpl&) = delete;

    bool IsShown() const noexcept { return mShown; }
    void ShowArrowWindow(const ZAF::Point& screenPoint, int direction);
    // Shows the arrow again where it was last placed.
    void ShowArrowWindow();
    // Moves the arrow; shown (a hidden one is shown) when show is set.
    void PositionArrowWindow(const ZAF::Point& screenPoint, int direction, bool show);
    void HideArrowWindow();

    ZAF::Point GetPoint() const noexcept { return mPoint; }
    int GetDirection() const noexcept { return mDirection; }
    // How many times the arrow was placed (shown or moved) since it was made.
    unsigned GetPlacementCount() const noexcept { return mPlacements; }
    // The arrow's box in screen coordinates (kept inside the window it is drawn on).
    ZAF::Rect GetScreenBounds() const;

private:
    class View;
    void Place();

    std::unique_ptr<WorkflowOverlay> mOverlay;
    bool mShown = false;
    ZAF::Point mPoint{0, 0};
    int mDirection = kDirectionDown;
    unsigned mPlacements = 0;
};

}  // namespace LD
