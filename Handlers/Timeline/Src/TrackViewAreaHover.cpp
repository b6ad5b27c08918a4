// The track area's periodic tick: the pointer's rest time, the clip-info tool tip after a rest,
// clearing status and tool tips when the pointer leaves the clip region, and the edge
// auto-scroll of a mouse operation.
#include "DragAndDropEditor.h"
#include "EditorController.h"
#include "Notifier.h"
#include "QV/SequencePointActions.h"
#include "TimelineView.h"
#include "TrackViewArea.h"
#include "Win/Win.h"
#include "ZAF/Application.h"
#include "ZAF/MousePosition.h"
#include "ZAF/ScrollBar.h"
#include "qorui/utility/MouseButtonState.h"

namespace Vantrel {

namespace {
// The top bit of the returned state tells that the key is down now; the other bits are ignored.
bool KeyDown(int virtualKey) { return (static_cast<std::uint16_t>(GetAsyncKeyState(virtualKey)) & 0x8000u) != 0; }
}  // namespace

// Handles only its own timer and returns false for other IDs. Each tick ends in one of three ways:
// pointer inside, pointer outside and idle, or pointer outside during a mouse operation, which
// scrolls.
bool TrackViewArea::TimerNotifySelf(std::uint32_t id) {
    if (id != mTimerID) return false;
    // Views of this framework are always enabled.
    if (!ZAF::WULApplication::Instance().IsForeground() || !mSequence) return true;
    // Each tick adds 200 and movement resets it to 0. In the background or without a sequence the
    // count stands still.
    mRestTime += 200;
    const bool busy = IsMouseOperationInProgress();
    const ZAF::Point p = ScreenToClient(ZAF::GetGlobalMousePosition());
    const ZAF::Rect client = ClientRect();
    const std::int32_t scrollBar = ZAF::ScrollBar::GetDefaultSize();
    // The region is five pixels narrower on each side. With a client of 1000 at 0, a header of 200
    // and a scroll bar of 17, left is 205 and width 1000 - 17 - 5 - 205 = 773.
    const std::int32_t left = client.left + static_cast<std::int32_t>(mHeaderWidth) + 5;
    const std::int32_t width = client.left + client.Width() - scrollBar - 5 - left;
    const bool inside = width >= 1 && client.Height() >= 1 && p.x >= left && p.x < left + width && p.y >= client.top &&
                        p.y < client.top + client.Height();
    DragAndDropEditor& drops = mEditorController->GetDragAndDropEditor();
    if (inside) {
        // A drag that came from outside must have been inside once before the edge scrolls;
        // AutoScrollTowards checks this flag.
        if (busy && !mDragAutoScrollArmed && drops.GetDragKind() != 0) mDragAutoScrollArmed = true;
        if (p != mLastMousePoint) {
            mLastMousePoint = p;
            mRestTime = 0;
            ClearToolTip(false);
            return true;
        }
        const std::int32_t buttons = qorui::utility::GetCurrentMouseButtonState();
        // A running operation or a reported button state of 1 or 4 is not a rest, even if the
        // pointer does not move.
        if (busy || buttons == 1 || buttons == 4) {
            mRestTime = 0;
            ClearToolTip(false);
            return true;
        }
        ZAF::Point q = p;
        TrackContentView* hit = HitTestContentView(q);
        std::uint8_t keys = 0;
        if (KeyDown(16)) keys |= 0x02;
        if (KeyDown(17)) keys |= 0x04;
        if (KeyDown(18)) keys |= 0x10;
        // Replaces just the three key bits, 0x02 + 0x04 + 0x10 = 0x16, and keeps the others: 0x09
        // with Shift held becomes 0x0B.
        mHoverModifiers = static_cast<std::uint8_t>((mHoverModifiers & ~0x16u) | keys);
        // This host has no best-scenes hover sections.
        if (mRestTime <= 800) return true;
        // Counting from a reset, the tip comes at the fifth tick, at 1000, since 800 is not yet
        // enough, and it is taken away at 5000.
        if (mRestTime < 5000) {
            if (!mTimelineTooltipShown && !mHoverTooltipShown) ShowClipInfoTooltip(q, mHoverModifiers, hit);
        } else if (mTimelineTooltipShown || mHoverTooltipShown) {
            ClearToolTip(false);
        }
        return true;
    }
    if (!busy) {
        // Probes one pixel beyond the header at the pointer's height to find out whether there is
        // a row beside it. The status text stays only while the pointer is over the header of such
        // a row.
        ZAF::Point row{static_cast<std::int32_t>(mHeaderWidth) + 1, p.y};
        TrackContentView* hit = HitTestContentView(row);
        const bool inHeader = hit != nullptr && mHeaderWidth >= 1 && client.Height() > 0 && p.x >= client.left &&
                              p.x < client.left + static_cast<std::int32_t>(mHeaderWidth) && p.y >= client.top &&
                              p.y < client.top + client.Height();
        if (!inHeader) ClearStatusText();
        ClearToolTip(false);
        return true;
    }
    mLastMousePoint = p;
    mRestTime = 0;
    ClearToolTip(false);
    // Runs on every tick, so scrolling goes on while the pointer is held still outside.
    AutoScrollTowards(p, left, width, scrollBar);
    return true;
}

// Scrolls the view by a step that grows with the distance past the edge. A pointer above or below
// the region gives no overshoot and no scrolling.
void TrackViewArea::AutoScrollTowards(const ZAF::Point& p, std::int32_t left, std::int32_t width, std::int32_t scrollBar) {
    if (mAutoScrollSuppressed || GetTool() == 500) return;
    if (!mDragAutoScrollArmed && mEditorController->GetDragAndDropEditor().GetDragKind() != 0) return;
    std::int32_t overshoot = 0;
    if (p.x < left) overshoot = std::max(p.x - left, -scrollBar);
    else if (p.x > left + width) overshoot = std::min(p.x - left - width, scrollBar);
    // The overshoot is capped at the scroll bar size. With 17, a pointer 60 pixels past the right
    // edge gives 6 * 17 = 102 pixels per tick; 4 pixels past the left edge gives -24.
    const std::int32_t delta = 6 * overshoot;
    if (delta == 0 || mNotifier == nullptr) return;
    const double ticks = static_cast<double>(delta) * mTimePerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    const TickTime wanted = ticks == 0.0 ? mViewStart : mViewStart + TickTime(static_cast<std::int64_t>(ticks));
    TickTime start = wanted;
    mNotifier->ConstrainVisibleBaseTime(wanted, mTimePerPixel, start);
    // When the constraint returns the current start, the view is at its limit and neither it nor
    // the playhead moves.
    if (start == mViewStart) return;
    mNotifier->SetVisibleBaseTime(start, mTimePerPixel, true);
    if (!IsEditingWithTool160()) return;
    const auto pixels = [&](double n) {
        return TickTime(static_cast<std::int64_t>(n * mTimePerPixel * static_cast<double>(TickTime::kTicksPerSecond)));
    };
    TickTime position;
    if (delta > 0) {
        const float span = static_cast<float>(ClientRect().Width() - scrollBar - static_cast<std::int32_t>(mHeaderWidth));
        // The playhead is kept four pixels inside the edge being scrolled to. On the left it goes
        // to zero exactly once the view starts there.
        position = start + pixels(span) - pixels(4);
    } else {
        position = start > qormediatypes::kTime_Zero ? start + pixels(4) : qormediatypes::kTime_Zero;
    }
    QV::SequenceActions::SetSequencePlayerPosition(mSequence, position);
}

}  // namespace Vantrel
