// What the track area draws over its rows: the playhead line and the in/out range on the
// dividers under the targeted rows.
#include <algorithm>
#include "LD/LodestepManager.h"
#include "ResourceModule.h"
#include "TK/ISequence.h"
#include "ZAF/Bitmap.h"
#include "ZAF/ColorManager.h"
#include "ZAF/GDIObjectID.h"
#include "ZAF/MousePosition.h"
#include "qorui/utility/MouseButtonState.h"
#include "TimelineColors.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackScrollBar.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"

namespace Vantrel {

namespace {
// The alpha is set to 255 here, so lines drawn with these colours fully cover what is below them.
ZAF::Color ColorOf(std::int32_t id) {
    const auto c = GetTimelineColor(id);
    return ZAF::Color{c.red, c.green, c.blue, 255};
}
}  // namespace

// Not clipped to the clip region; both playhead painters test the column before they draw the
// line.
std::int32_t TrackViewArea::GetCTIColumn() const {
    return static_cast<std::int32_t>(mHeaderWidth) + TrackAreaTimeScale::TimeToPixels(mCTI - mViewStart, mTimePerPixel);
}

// Half the width between the headers and the scroll bar: an area 1020 wide with headers of 200 and
// a scroll bar of 20 gives 400.
float TrackViewArea::GetClipRegionHalfWidth() const {
    return static_cast<float>(GetSize().width - static_cast<std::int32_t>(mHeaderWidth) - ScrollBarWidth()) * 0.5f;
}

// Picks the look from the mouse position at the time of painting, so a hover or press shows up
// only when the button is repainted.
void TrackViewArea::PaintSplitClipButton(ZAF::DC& dc, std::int32_t x) {
    static const char* const kImages[3] = {"P_SplitClip_N.png", "P_SplitClip_R.png", "P_SplitClip_S.png"};
    const ZAF::Point p = ScreenToClient(ZAF::GetGlobalMousePosition());
    ZAF::Rect r;
    GetSplitClipIconRect(r, x);
    int image = 0;
    float opacity = 0.6f;
    // While a mouse operation is running the button keeps its normal, dimmed image, even with the
    // pointer over it.
    if (r.Width() > 0 && r.Height() > 0 && r.Contains(p) && !IsMouseOperationInProgress()) {
        image = qorui::utility::GetCurrentMouseButtonState() == 1 ? 2 : 1;
        opacity = 1.0f;
    }
    const ZAF::Bitmap bitmap = ZAF::Bitmap::GetBitmap(GetResourceModule(), qorcore::utility::ImmutableString(kImages[image]));
    dc.DrawImage(bitmap, r.TopLeft(), opacity);
    // The guided workflow's steps about the button frame it, pulsing from paint to paint.
    const LD::LodestepManager* lodestep = LD::LodestepManager::Instance();
    if (lodestep && lodestep->IsActive() && (lodestep->GetWorkflowStepID() == 1156 || lodestep->GetWorkflowStepID() == 1354) &&
        GetPaintHighlight()) {
        static constexpr float kOpacity[12] = {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.7f, 0.6f, 0.7f, 0.8f, 1.0f, 1.0f, 1.0f};
        // The phase is shared with PaintHighlight, which returns before using it for these two
        // steps, so the pulse is not advanced twice.
        if (mLodestepFramePhase >= 12) mLodestepFramePhase = 0;
        const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
        dc.FrameRect(ZAF::Rect{r.left - 10, r.top - 10, r.right + 10, r.bottom + 10}, ZAF::Color{c.red, c.green, c.blue, 255}, 5,
                     kOpacity[mLodestepFramePhase]);
        ++mLodestepFramePhase;
    }
}

void TrackViewArea::PaintCTIOverlay(ZAF::DC& dc) {
    // Without a time scale no column can be worked out.
    if (mTimePerPixel == 0.0 || !IsCTIVisible() || !dc.IsValid()) return;
    const ZAF::Rect client = ClientRect();
    const std::int32_t right = client.left + client.Width() - ScrollBarWidth();
    const std::int32_t x = GetCTIColumn();
    // The position is recorded even if the column turns out to lie outside the clip region and no
    // line is drawn.
    SetPaintedCTI(mCTI, x);
    // Drawn before the line, so that the line runs over the button.
    if (mShowSplitClipIcon) PaintSplitClipButton(dc, x);
    // The left bound is included and the right one is not: with headers of 200 and a scroll bar
    // starting at 1000, columns 200 to 999 get a line.
    if (x >= static_cast<std::int32_t>(mHeaderWidth) && x < right)
        dc.FillRect(ZAF::Rect::FromXYWH(x, client.top, 1, client.Height()), ColorOf(5033));
}

// Draws the line at once through its own device context, outside a paint pass, and keeps the
// painted time and column up to date.
void TrackViewArea::RedrawCTILine(std::int32_t /*unused*/) {
    if (!IsShown() || !IsCTIVisible()) return;
    // Waits until the rows have been painted, as they would otherwise cover the line. A stack of
    // zero height has no rows to wait for.
    if (!mVideoTracksPainted && mVideoStack.GetSize().height != 0) return;
    if (mTimePerPixel == 0.0) return;
    std::int32_t x = GetCTIColumn();
    mPaintedCTITime = mCTI;
    // In playback drawing mode the recorded column is the middle of the clip region, and the
    // method returns below without drawing.
    if (mPlaybackDrawingMode) x = static_cast<std::int32_t>(mHeaderWidth) + static_cast<std::int32_t>(GetClipRegionHalfWidth());
    mPaintedCTIX = x;
    const ZAF::Rect client = ClientRect();
    const std::int32_t right = client.left + client.Width() - ScrollBarWidth();
    if (mPlaybackDrawingMode || x < static_cast<std::int32_t>(mHeaderWidth) || x >= right) return;
    ZAF::DC dc = GetDC();
    if (dc.IsValid()) dc.FillRect(ZAF::Rect::FromXYWH(x, client.top, 1, client.Height()), ColorOf(5033));
}

// Splits the one-pixel line at the bottom of a row into coloured stretches. On success the parts
// cover the clip region from left to right without gaps; false means there is no divider to draw.
bool TrackViewArea::GetInOutDivider(TrackContentView* view, std::vector<DividerPart>& parts, std::int32_t& y) const {
    parts.clear();
    if (!view || !view->GetTrackView() || !view->IsCreated()) return false;
    TrackView* row = view->GetTrackView();
    TrackTypeViewArea* stack = row->GetTrackTypeViewArea();
    if (!stack) return false;
    // The row's bottom pixel row, in area coordinates.
    const ZAF::Point origin = ClientToWindow(ZAF::Point{0, 0});
    // Both points are in window coordinates, so taking away the area's origin gives a y within the
    // area. A row of height 60 at the area's top has its divider at y = 59.
    y = view->ClientToWindow(ZAF::Point{0, view->GetSize().height - 1}).y - origin.y;
    const ZAF::Rect stackRect = stack->GetBoundsInTrackViewArea();
    // A row scrolled partly out of its stack may have its bottom outside the stack's bounds, where
    // the divider would run over something else.
    if (y < stackRect.top || y >= stackRect.bottom) return false;
    const std::int32_t left = static_cast<std::int32_t>(mHeaderWidth);
    const std::int32_t right = GetSize().width - ScrollBarWidth();
    if (right <= left) return false;
    bool marked = row->IsTargeted() && !row->UsesKeyframeDisplay();
    if (!marked) {
        std::int32_t index = 0;
        bool upper = false;
        // The divider also belongs to the row beneath it, so that row is looked up one pixel
        // further down, relative to the stack's top. Either neighbour being targeted marks the
        // line.
        const TrackView* below = stack->FindTrackViewAtY(y + 1 - stackRect.top, index, upper);
        marked = below && below != row && below->IsTargeted() && !below->UsesKeyframeDisplay();
    }
    bool counts = false;
    std::int32_t xin = 0, xout = 0;
    if (mSequence) {
        const TickTime in = mSequence->GetInPoint();
        const TickTime out = mSequence->GetOutPoint();
        // Both points have to be set; with only one of them there is no range, and the divider
        // stays plain.
        if (in != qormediatypes::kTime_Invalid && out != qormediatypes::kTime_Invalid) {
            xin = left + TrackAreaTimeScale::TimeToPixels(in - mViewStart, mTimePerPixel);
            xout = left + TrackAreaTimeScale::TimeToPixels(out - mViewStart, mTimePerPixel);
            counts = xout > left && xin < right;
        }
    }
    if (marked && counts) {
        // With a region of 200 to 1000, an in point at 150 and an out point at 600, a is 200 and b
        // is 600. The first stretch is empty and dropped, leaving 200 to 600 in colour 5028 and
        // 600 to 1000 in 5001.
        const std::int32_t a = std::clamp(xin, left, right);
        const std::int32_t b = std::clamp(xout, left, right);
        if (a > left) parts.push_back({left, a, 5001});
        if (b > a) parts.push_back({a, b, 5028});
        if (right > b) parts.push_back({b, right, 5001});
    } else {
        // The plain colour is drawn over the full width, which also covers a range painted there
        // earlier.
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
        // Only the targeted row of each media type is redrawn; a type without a target, or a row
        // without a content view, is skipped.
        std::int32_t index = -1;
        if (!GetTargetedTrack(type, index)) continue;
        TrackView* row = mVideoStack.FindTrackView(type == TK::kMediaType_Video ? 1 : 2, index);
        if (!row || !row->GetContentView()) continue;
        if (type == TK::kMediaType_Audio && row->UsesKeyframeDisplay()) continue;
        row->GetContentView()->RedrawInOutRange();
    }
}

}  // namespace Vantrel
