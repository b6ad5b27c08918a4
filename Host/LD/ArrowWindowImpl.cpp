/*
 * Draws the arrow as a seven-point polygon in a view that a WorkflowOverlay places on a top-level
 * window. Showing or moving it stores the point and direction; Place then turns them into a screen
 * box for the overlay. The view keeps no copy of the direction but asks its owner while painting,
 * so both values are set before the box is placed.
 */
#include "LD/ArrowWindowImpl.h"
#include <algorithm>
#include <vector>
#include "LD/WorkflowOverlay.h"
#include "ZAF/ColorManager.h"
#include "ZAF/DC.h"
#include "ZAF/GDIObjectID.h"
#include "ZAF/SubView.h"

namespace LD {

namespace {
const ZAF::Color kOutline{40, 40, 40, 255};
}  // namespace

// Draws the arrow pointing down (direction 1) or left (2) with its tip on the box's edge.
class ArrowWindowImpl::View : public ZAF::SubView {
public:
    explicit View(const ArrowWindowImpl& owner) : mOwner(owner) { SetTransparentToMouse(true); }
    void PaintSelf(ZAF::DC& dc) override {
        const int w = GetSize().width;
        const int h = GetSize().height;
        std::vector<ZAF::Point> shape;
        if (mOwner.GetDirection() == kDirectionLeft) {
            // The points start at the tip and run round the outline. A 34 by 22 box gives a head
            // 17 long with its tip at (0, 11) and a shaft from y 5 to y 16.
            const int head = w / 2;
            shape = {{0, h / 2}, {head, 0}, {head, h / 4}, {w - 1, h / 4}, {w - 1, h - 1 - h / 4}, {head, h - 1 - h / 4}, {head, h - 1}};
        } else {
            const int head = h / 2;
            shape = {{w / 2, h - 1}, {0, h - 1 - head}, {w / 4, h - 1 - head}, {w / 4, 0}, {w - 1 - w / 4, 0}, {w - 1 - w / 4, h - 1 - head}, {w - 1, h - 1 - head}};
        }
        const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
        dc.FillPolygon(shape, ZAF::Color{c.red, c.green, c.blue, 255});
        // The first point is repeated so that the outline's last edge closes.
        shape.push_back(shape.front());
        dc.DrawPolyline(shape, kOutline);
    }

private:
    const ArrowWindowImpl& mOwner;
};

ArrowWindowImpl::ArrowWindowImpl() : mOverlay(std::make_unique<WorkflowOverlay>(std::make_unique<View>(*this))) {}

ArrowWindowImpl::~ArrowWindowImpl() = default;

ZAF::Rect ArrowWindowImpl::GetScreenBounds() const {
    ZAF::Rect box = mDirection == kDirectionLeft ? ZAF::Rect::FromXYWH(mPoint.x, mPoint.y - kWidth / 2, kLength, kWidth)
                                                 : ZAF::Rect::FromXYWH(mPoint.x - kWidth / 2, mPoint.y - kLength, kWidth, kLength);
    // Kept inside its window: an arrow at the window's top edge comes down over its target.
    const ZAF::Rect window = WorkflowOverlay::WindowRectAt(mPoint);
    if (window.Width() > 0) {
        // When the box fits the window, at most one term is non-zero: a box from -24 to 10 in a
        // window starting at 0 moves by 24.
        const int dx = std::max(0, window.left - box.left) - std::max(0, box.right - window.right);
        const int dy = std::max(0, window.top - box.top) - std::max(0, box.bottom - window.bottom);
        box = ZAF::Rect::FromXYWH(box.left + dx, box.top + dy, box.Width(), box.Height());
    }
    return box;
}

void ArrowWindowImpl::Place() {
    ++mPlacements;
    mOverlay->Place(GetScreenBounds());
}

void ArrowWindowImpl::ShowArrowWindow(const ZAF::Point& screenPoint, int direction) {
    mPoint = screenPoint;
    mDirection = direction == kDirectionLeft ? kDirectionLeft : kDirectionDown;
    mShown = true;
    Place();
}

void ArrowWindowImpl::ShowArrowWindow() { ShowArrowWindow(mPoint, mDirection); }

void ArrowWindowImpl::PositionArrowWindow(const ZAF::Point& screenPoint, int direction, bool show) {
    // A hidden arrow only remembers its place. ShowArrowWindow without arguments uses it later and
    // turns any direction but 2 into 1.
    if (!mShown && !show) {
        mPoint = screenPoint;
        mDirection = direction;
        return;
    }
    ShowArrowWindow(screenPoint, direction);
}

void ArrowWindowImpl::HideArrowWindow() {
    mShown = false;
    mOverlay->Remove();
}

}  // namespace LD
