// The track area's mouse input: the events that fall on the area itself go to the editor
// controller with the content view under them; the zoom and selection rubber bands.
#include <algorithm>
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "TimelineView.h"
#include "TrackColorIDs.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/Application.h"
#include "ZAF/MousePosition.h"

namespace Vantrel {

namespace {
// The colour of the rubber bands.
constexpr std::int32_t kColorMarquee = 5046;
// The guided-workflow step during which the area's horizontal scroll events do nothing.
constexpr std::uint32_t kGuidedStillStep = 1755;
}  // namespace

// The result is the client rectangle less the header column on the left and the scroll bar on the
// right. With a client 0 to 1000 wide, a header of 200 and a bar of 16, it runs from 200 to 984.
// When nothing is left between the two, or the client has no height, an empty rectangle comes
// back, so callers test IsEmpty before they use the edges.
ZAF::Rect TrackViewArea::GetClipRegion() const {
    const ZAF::Rect client = ClientRect();
    const std::int32_t left = client.left + static_cast<std::int32_t>(mHeaderWidth);
    const std::int32_t right = client.left + client.Width() - ScrollBarWidth();
    if (right <= left || client.Height() <= 0) return ZAF::Rect{};
    return ZAF::Rect{left, client.top, right, client.bottom};
}

// The point is both input and output. On a hit it is rewritten from area coordinates to the
// content view's own; on every null return it is left as it came. A caller that gets null
// therefore still holds area coordinates, and one that needs the original point must pass a copy.
TrackContentView* TrackViewArea::HitTestContentView(ZAF::Point& p) {
    const ZAF::Rect clip = GetClipRegion();
    if (clip.IsEmpty() || !clip.Contains(p)) return nullptr;
    const ZAF::Rect stack = mVideoStack.GetBoundsInTrackViewArea();
    if (stack.IsEmpty() || !stack.Contains(p)) return nullptr;
    std::int32_t trackIndex = -1;
    bool upperHalf = false;
    TrackView* row = mVideoStack.FindTrackViewAtY(p.y - stack.top, trackIndex, upperHalf);
    if (row == nullptr || trackIndex < 0 || row->GetContentView() == nullptr) return nullptr;
    const ZAF::Rect layout = row->GetLayoutRect();
    // The vertical sum equals the distance from the stack's top less (stack height - layout.top -
    // row height), so layout.top counts here from the foot of the stack upwards. With a stack 300
    // high and a row 60 high whose layout.top is 40, the row begins 200 below the stack's top, and
    // a point 210 below it becomes 210 + 40 + (60 - 300) = 10 in the row.
    p = ZAF::Point{p.x - stack.left - static_cast<std::int32_t>(mHeaderWidth) - layout.left,
                   (p.y - stack.top) + layout.top + (layout.Height() - stack.Height())};
    return row->GetContentView();
}

// The hit test rewrites its argument, so it works on a copy of the event's point. The controller
// gets content view coordinates together with a view, or area coordinates together with null, and
// its answer is returned as the event's result. The other three mouse handlers follow the same
// pattern.
bool TrackViewArea::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    TrackContentView* view = HitTestContentView(q);
    return mEditorController->LeftButtonDown(q, mods, view);
}

bool TrackViewArea::LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    TrackContentView* view = HitTestContentView(q);
    return mEditorController->LeftButtonDoubleClick(q, mods, view);
}

bool TrackViewArea::RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    TrackContentView* view = HitTestContentView(q);
    return mEditorController->RightButtonDown(q, mods, view);
}

bool TrackViewArea::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    ZAF::Point q = p;
    TrackContentView* view = HitTestContentView(q);
    return mEditorController->MouseMove(q, mods, view, nullptr);
}

// Inside the clip region the cursor is left alone and the result is true. Anywhere else, such as
// over the header column or the scroll bar, or when the region is empty, the selection tool's
// cursor is set and the result is false.
bool TrackViewArea::SetCursorSelf() {
    if (!ZAF::WULApplication::Instance().MaySetCursor()) return false;
    const ZAF::Point p = ScreenToClient(ZAF::GetGlobalMousePosition());
    const ZAF::Rect clip = GetClipRegion();
    if (!clip.IsEmpty() && clip.Contains(p)) return true;
    TimelineToolManager& tools = mEditorController->GetToolManager();
    tools.SetCursor(tools.GetCursorForCode(TimelineToolManager::kToolSelection));
    return false;
}

// The result is true on every path, so a scroll that is ignored for lack of a timeline view or
// because of the guided step still counts as handled.
bool TrackViewArea::HorizontalScrollSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int delta) {
    if (mTimelineView == nullptr) return true;
    // The guided step that shows the tracks at rest takes no scrolling.
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (workflow != nullptr && workflow->IsActive() && workflow->GetWorkflowStepID() == kGuidedStillStep) return true;
    mTimelineView->HorizontalScroll(p, mods, delta);
    return true;
}

// ---- rubber bands

void TrackViewArea::InvalidateForMarquee() {
    SetRefreshState(kRefreshPartial);
    Invalidate();
}

void TrackViewArea::DrawMarqueeOutline(ZAF::DC& dc) const {
    // A band without width or height is not drawn, so one that has just started, with anchor and
    // current at the same point, stays invisible until it has moved on both axes.
    if (!mMarquee.active || mMarquee.anchor.x == mMarquee.current.x || mMarquee.anchor.y == mMarquee.current.y) return;
    const ZAF::Rect clip = GetClipRegion();
    if (clip.IsEmpty()) return;
    const std::int32_t x0 = std::min(mMarquee.anchor.x, mMarquee.current.x);
    const std::int32_t x1 = std::max(mMarquee.anchor.x, mMarquee.current.x);
    const std::int32_t y0 = std::min(mMarquee.anchor.y, mMarquee.current.y);
    const std::int32_t y1 = std::max(mMarquee.anchor.y, mMarquee.current.y);
    const std::int32_t left = std::max(x0, clip.left);
    // Here right is the last pixel drawn, not one past it, hence the - 1 on the clip edge and the
    // + 1 in each fill. With a clip from 200 to 984 and a band from 150 to 400, the top and bottom
    // lines fill 200 to 401, the side at 150 is dropped and the side at 400 is drawn.
    const std::int32_t right = std::min(x1, clip.right - 1);
    // A band that lies wholly over the header ends here: from 50 to 120 with a clip starting at
    // 200, left is 200 and right is 120.
    if (right < left) return;
    const ZAF::Color color = TrackColor(kColorMarquee);
    dc.FillRect(ZAF::Rect{left, y0, right + 1, y0 + 1}, color);
    dc.FillRect(ZAF::Rect{left, y1, right + 1, y1 + 1}, color);
    // A side cut off by the header column or the scroll bar is left out.
    if (x0 >= clip.left && x0 < clip.right) dc.FillRect(ZAF::Rect{x0, y0, x0 + 1, y1 + 1}, color);
    if (x1 >= clip.left && x1 < clip.right) dc.FillRect(ZAF::Rect{x1, y0, x1 + 1, y1 + 1}, color);
}

// Over the rows: the playhead and its overlays, a rubber band or tracking line in progress, and
// the edit feedback where this paint covered it.
void TrackViewArea::AddendumPaintSelf(ZAF::DC& dc) {
    PaintCTIOverlay(dc);
    DrawMarqueeOutline(dc);
    DrawTrackingLine(dc);
    RepairEditFeedback(dc);
}

// A start during a running band is ignored, so the first anchor and modifiers hold until the band
// ends.
void TrackViewArea::StartMarquee(const ZAF::Point& p, std::uint8_t modifiers) {
    if (mMarquee.active) return;
    mMarquee = Marquee{true, p, p};
    mMarqueeModifiers = modifiers;
    InvalidateForMarquee();
}

void TrackViewArea::ContinueMarquee(const ZAF::Point& p) {
    if (!mMarquee.active || p == mMarquee.current) return;
    InvalidateForMarquee();
    mMarquee.current = p;
    InvalidateForMarquee();
}

void TrackViewArea::EndMarquee() {
    if (!mMarquee.active) return;
    mMarquee.active = false;
    InvalidateForMarquee();
}

// The selection editor may refuse the band, and active is set only once it has accepted. After a
// refusal the continue and end calls return at once and nothing is drawn, although the anchor and
// modifiers have already been replaced.
void TrackViewArea::StartSelectionMarquee(const ZAF::Point& p, std::uint8_t modifiers, std::int32_t value) {
    if (mMarquee.active) return;
    mMarquee.anchor = p;
    mMarqueeModifiers = modifiers;
    if (!mEditorController->GetSelectionEditor().BeginMarquee(p, modifiers, value)) return;
    mMarquee.current = p;
    mMarquee.active = true;
    InvalidateForMarquee();
}

// The value a carries the key modifiers as a plain integer. A call with an unchanged point returns
// early, so a change of modifiers reaches the selection editor only with the next movement.
void TrackViewArea::ContinueSelectionMarquee(const ZAF::Point& p, std::int32_t a, std::int32_t b) {
    if (!mMarquee.active || p == mMarquee.current) return;
    InvalidateForMarquee();
    mMarquee.current = p;
    mEditorController->GetSelectionEditor().UpdateMarquee(mMarquee.current, static_cast<ZAF::KeyModifiers>(a), b);
    InvalidateForMarquee();
}

// The band closes at the last point stored by the start or continue call, not at the point passed
// in. The editor is told before active is cleared, and a second end call does nothing.
void TrackViewArea::EndSelectionMarquee(const ZAF::Point& /*ignored*/, std::int32_t a, std::int32_t b) {
    if (!mMarquee.active) return;
    mEditorController->GetSelectionEditor().EndMarquee(mMarquee.current, static_cast<ZAF::KeyModifiers>(a), b);
    mMarquee.active = false;
    InvalidateForMarquee();
}

// ---- hand-ons of the controller

void TrackViewArea::RedrawTrackItem(const TK::MediaType& mediaType, std::int32_t trackIndex, ItemRef item) {
    // Any media type other than audio is looked up as a video row. If no row has that kind and
    // index, nothing is redrawn.
    const std::uint32_t kind = mediaType == TK::kMediaType_Audio ? TrackTypeViewArea::kKindAudio : TrackTypeViewArea::kKindVideo;
    if (TrackView* row = mVideoStack.FindTrackView(kind, trackIndex)) row->RedrawItem(item);
}

}  // namespace Vantrel
