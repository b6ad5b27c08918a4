#include "PreviewBarArea.h"
#include <cmath>
#include "TimelineColors.h"
#include "TimelineView.h"

namespace Vantrel {

PreviewBarArea::PreviewBarArea(TimelineView* parent) : ZAF::SubView(parent) {}

PreviewBarArea::~PreviewBarArea() = default;

void PreviewBarArea::SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    mSequence = sequence;
    Invalidate();
}

void PreviewBarArea::SetContentWidth(std::int32_t width) {
    if (width != mContentWidth) mContentWidth = width;
}

void PreviewBarArea::SetVisibleRange(qormediatypes::TickTime base, double timePerPixel, bool redraw, bool) {
    mBase = base;
    mTimePerPixel = timePerPixel;
    if (redraw) {
        SetRefreshState(3);
        Invalidate();
    }
}

void PreviewBarArea::MoveCTI() {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return;
    const double x = (mCTITime - mBase).GetSeconds() / mTimePerPixel;
    if (x < -2.0 || x > GetSize().width + 2.0) return;
    const int column = static_cast<int>(x);
    InvalidateRect(ZAF::Rect{column - 1, 0, column + 2, GetSize().height});
}

void PreviewBarArea::PaintSelf(ZAF::DC& dc) {
    const auto c = GetTimelineColor(5032);
    dc.FillRect(ClientRect(), ZAF::Color{c.red, c.green, c.blue, 255});
}

}  // namespace Vantrel
