// What the track area draws over its rows: the playhead line and the in/out range on the
// dividers under the targeted rows.
#include <algorithm>
#include "TK/ISequence.h"
#include "TimelineColors.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackScrollBar.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"

namespace Vantrel {

namespace {
ZAF::Color ColorOf(std::int32_t id) {
    const auto c = GetTimelineColor(id);
    return ZAF::Color{c.red, c.green, c.blue, 255};
}
}  // namespace

std::int32_t TrackViewArea::GetCTIColumn() const {
    return static_cast<std::int32_t>(mHeaderWidth) + TrackAreaTimeScale::TimeToPixels(mCTI - mViewStart, mTimePerPixel);
}

float TrackViewArea::GetClipRegionHalfWidth() const {
    return static_cast<float>(GetSize().width - static_cast<std::int32_t>(mHeaderWidth) - ScrollBarWidth()) * 0.5f;
}

void TrackViewArea::PaintCTIOverlay(ZAF::DC& dc) {
    if (mTimePerPixel == 0.0 || !IsCTIVisible() || !dc.IsValid()) return;
    const ZAF::Rect client = ClientRect();
    const std::int32_t right = client.left + client.Width() - ScrollBarWidth();
    const std::int32_t x = GetCTIColumn();
    SetPaintedCTI(mCTI, x);
    // The split-clip button needs the framework's split-clip images, which this framework does
    // not carry; the line is drawn alone.
    if (x >= static_cast<std::int32_t>(mHeaderWidth) && x < right)
        dc.FillRect(ZAF::Rect::FromXYWH(x, client.top, 1, client.Height()), ColorOf(5033));
}

void TrackViewArea::RedrawCTILine(std::int32_t /*unused*/) {
    if (!IsShown() || !IsCTIVisible()) return;
    if (!mVideoTracksPainted && mVideoStack.GetSize().height != 0) return;
    if (mTimePerPixel == 0.0) return;
    std::int32_t x = GetCTIColumn();
    mPaintedCTITime = mCTI;
    if (mPlaybackDrawingMode) x = static_cast<std::int32_t>(mHeaderWidth) + static_cast<std::int32_t>(GetClipRegionHalfWidth());
    mPaintedCTIX = x;
    const ZAF::Rect client = ClientRect();
    const std::int32_t right = client.left + client.Width() - ScrollBarWidth();
    if (mPlaybackDrawingMode || x < static_cast<std::int32_t>(mHeaderWidth) || x >= right) return;
    ZAF::DC dc = GetDC();
    if (dc.IsValid()) dc.FillRect(ZAF::Rect::FromXYWH(x, client.top, 1, client.Height()), ColorOf(5033));
}

bool TrackViewArea::GetInOutDivider(TrackContentView* view, std::vector<DividerPart>& parts, std::int32_t& y) const {
    parts.clear();
    if (!view || !view->GetTrackView() || !view->IsCreated()) return false;
    TrackView* row = view->GetTrackView();
    TrackTypeViewArea* stack = row->GetTrackTypeViewArea();
    if (!stack) return false;
    // The row's bottom pixel row, in area coordinates.
    const ZAF::Point origin = ClientToWindow(ZAF::Point{0, 0});
    y = view->ClientToWindow(ZAF::Point{0, view->GetSize().height - 1}).y - origin.y;
    const ZAF::Rect stackRect = stack->GetBoundsInTrackViewArea();
    if (y < stackRect.top || y >= stackRect.bottom) return false;
    const std::int32_t left = static_cast<std::int32_t>(mHeaderWidth);
    const std::int32_t right = GetSize().width - ScrollBarWidth();
    if (right <= left) return false;
    bool marked = row->IsTargeted() && !row->UsesKeyframeDisplay();
    if (!marked) {
        std::int32_t index = 0;
        bool upper = false;
        const TrackView* below = stack->FindTrackViewAtY(y + 1 - stackRect.top, index, upper);
        marked = below && below != row && below->IsTargeted() && !below->UsesKeyframeDisplay();
    }
    bool counts = false;
    std::int32_t xin = 0, xout = 0;
    if (mSequence) {
        const TickTime in = mSequence->GetInPoint();
        const TickTime out = mSequence->GetOutPoint();
        if (in != qormediatypes::kTime_Invalid && out != qormediatypes::kTime_Invalid) {
            xin = left + TrackAreaTimeScale::TimeToPixels(in - mViewStart, mTimePerPixel);
            xout = left + TrackAreaTimeScale::TimeToPixels(out - mViewStart, mTimePerPixel);
            counts = xout > left && xin < right;
        }
    }
    if (marked && counts) {
        const std::int32_t a = std::clamp(xin, left, right);
        const std::int32_t b = std::clamp(xout, left, right);
        if (a > left) parts.push_back({left, a, 5001});
        if (b > a) parts.push_back({a, b, 5028});
        if (right > b) parts.push_back({b, right, 5001});
    } else {
        parts.push_back({left, right, 5001});
    }
    return true;
}

void TrackViewArea::DrawInOutRange(TrackContentView* view) {
    std::vector<DividerPart> parts;
    std::int32_t y = 0;
    if (!GetInOutDivider(view, parts, y)) return;
    ZAF::DC dc = GetDC();
    if (!dc.IsValid()) return;
    for (const DividerPart& part : parts) dc.FillRect(ZAF::Rect{part.left, y, part.right, y + 1}, ColorOf(part.colorID));
}

void TrackViewArea::DrawInOutBackground() {
    if (!mSequence) return;
    for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
        std::int32_t index = -1;
        if (!GetTargetedTrack(type, index)) continue;
        TrackView* row = mVideoStack.FindTrackView(type == TK::kMediaType_Video ? 1 : 2, index);
        if (!row || !row->GetContentView()) continue;
        if (type == TK::kMediaType_Audio && row->UsesKeyframeDisplay()) continue;
        row->GetContentView()->RedrawInOutRange();
    }
}

void TrackViewArea::RedrawTrackItem(std::int32_t /*unused*/, std::int64_t trackIndex, qorcore::classref::InterfaceRef<TK::ITrackItem> item) {
    mVideoStack.RedrawTrackItem(static_cast<std::int32_t>(trackIndex), std::move(item));
}

}  // namespace Vantrel
