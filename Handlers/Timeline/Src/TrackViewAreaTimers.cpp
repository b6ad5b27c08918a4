// The track area's periodic timer: rest time, leaving the clip region, and edge auto-scroll.
#include <algorithm>
#include "EditorController.h"
#include "ParewayEditor.h"
#include "QV/ParewayManager.h"
#include "TrackView.h"
#include "QV/SequencePointActions.h"
#include "TimelineToolManager.h"
#include "TimelineView.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackViewArea.h"
#include "VisibleRangeControl.h"
#include "ZAF/MousePosition.h"
#include "qorui/utility/ModKeys.h"
#include "qorui/utility/MouseButtonState.h"

namespace Vantrel {

using qormediatypes::TickTime;

namespace {

// Added to the rest time at each tick, so that time is in real milliseconds only if the timer runs
// at this period.
constexpr std::uint32_t kTickMilliseconds = 200;
constexpr std::int32_t kInnerInset = 5;
constexpr std::int32_t kAutoScrollFactor = 6;
constexpr std::int32_t kPlayheadInset = 4;
// Compared with the current tool; it has nothing to do with the timer id of the same value in
// TimerNotifySelf.
constexpr std::uint32_t kToolSlip = 500;

}  // namespace

bool TrackViewArea::TimerNotifySelf(std::uint32_t id) {
    // Timer 500 (the drop's insert preview) and 201 (the guided highlight) belong to their own
    // features; every other id is the periodic tick.
    if (id == kLodestepTimerID) OnLodestepTimer();
    else if (id == 500) RestTimerTick();
    else PeriodicTick();
    return true;
}

// Splits each tick three ways: pointer inside the clip region, where hover and tool tips are
// handled; outside with no operation running, where they are cleared; and outside during an
// operation, which scrolls.
void TrackViewArea::PeriodicTick() {
    if (!mSequence || !IsCreated()) return;
    mRestTime += kTickMilliseconds;
    const bool busy = IsMouseOperationInProgress();
    const ZAF::Point p = ScreenToClient(ZAF::GetGlobalMousePosition());
    const ZAF::Rect client = ClientRect();
    const std::int32_t header = static_cast<std::int32_t>(mHeaderWidth);
    const std::int32_t left = client.left + header + kInnerInset;
    // For a client area starting at 0 and 1020 wide, with headers of 200 and a scroll bar of 20,
    // left is 205 and width is 790, so columns 205 to 994 are inside.
    const std::int32_t width = client.left + client.Width() - ScrollBarWidth() - kInnerInset - left;
    const bool inside = width >= 1 && client.Height() >= 1 && left <= p.x && p.x < left + width && client.top <= p.y &&
                        p.y < client.top + client.Height();
    const bool dragKind = mEditorController && mEditorController->GetDragAndDropEditor().GetDragKind() != 0;
    if (inside) {
        // A drag must have been inside once before it may scroll. One that comes in from outside
        // would otherwise move the view while still crossing the edge; AutoScrollTick checks this
        // flag.
        if (busy && !mDragAutoScrollArmed && dragKind) mDragAutoScrollArmed = true;
        if (!busy && qorui::utility::GetCurrentMouseButtonState() == 0) UpdateHoverSections(p, true);
        // Any movement since the last tick starts the rest time again, so a tip appears only over
        // a still pointer.
        if (p != mLastMousePoint) {
            mLastMousePoint = p;
            mRestTime = 0;
            ClearToolTip(false);
            return;
        }
        const std::int32_t buttons = qorui::utility::GetCurrentMouseButtonState();
        if (busy || buttons == 1 || buttons == 4) {
            mRestTime = 0;
            ClearToolTip(false);
            return;
        }
        ZAF::Point q = p;
        TrackContentView* hit = HitTestContentView(q);
        const std::uint8_t keys = qorui::utility::GetCurrentModKeys();
        constexpr std::uint8_t kKeyBits = ZAF::kModifierShift | ZAF::kModifierControl | ZAF::kModifierAlt;
        // Only the three key bits are replaced; other bits in mHoverModifiers are kept.
        mHoverModifiers = static_cast<std::uint8_t>((mHoverModifiers & ~kKeyBits) | (keys & kKeyBits));
        // After a rest the clip-info tool tip; a long rest removes whatever tip is up.
        if (mRestTime <= 800) return;
        // Counting from 0 in steps of 200, the tip may first appear at the fifth tick, at 1000,
        // and is taken down at 5000.
        if (mRestTime < 5000) {
            if (!mTimelineTooltipShown && !mHoverTooltipShown) ShowClipInfoTooltip(q, mHoverModifiers, hit);
        } else if (mTimelineTooltipShown || mHoverTooltipShown) {
            ClearToolTip(false);
        }
        return;
    }
    if (!busy) {
        UpdateHoverSections(p, false);
        // Tests one pixel right of the headers at the pointer's height, which tells whether there
        // is a row beside a pointer that is over the header. In that case the status text stays.
        ZAF::Point rowPoint{header + 1, p.y};
        TrackContentView* hit = HitTestContentView(rowPoint);
        const bool inHeader = hit != nullptr && header >= 1 && client.Height() > 0 && client.left <= p.x &&
                              p.x < client.left + header && client.top <= p.y && p.y < client.top + client.Height();
        if (!inHeader && mTimelineView) mTimelineView->ClearStatusText();
        ClearToolTip(false);
        return;
    }
    AutoScrollTick(p, left, width);
}

void TrackViewArea::UpdateHoverSections(const ZAF::Point& p, bool inside) {
    if (!ParewayEditor::HasInstance()) return;
    const auto editor = ParewayEditor::GetInstance();
    ZAF::Point q = p;
    // Outside the clip region there is no view, so the call goes on to the part that removes the
    // outline.
    TrackContentView* view = inside ? HitTestContentView(q) : nullptr;
    TrackView* row = view ? view->GetTrackView() : nullptr;
    if (row && QV::Pareway::GetParewayManagerInstance()->IsParewayModeOn()) {
        editor->UpdateHoverSections(q, row->GetTrackTypeViewArea(), 0, view);
        return;
    }
    // Off the rows, or out of best-scenes mode: no outline.
    if (const auto item = editor->GetHoverItem()) {
        // The row is looked up from the hovered item, as the pointer may no longer be over it.
        TrackView* hovered = mVideoStack.FindTrackView(1, item->GetTrackIndex());
        editor->ClearHoverSection(hovered ? hovered->GetContentView() : nullptr);
    }
}

// Moves the view by one step per tick while an operation is held outside the clip region, faster
// the further out the pointer is.
void TrackViewArea::AutoScrollTick(const ZAF::Point& p, std::int32_t left, std::int32_t width) {
    mLastMousePoint = p;
    mRestTime = 0;
    ClearToolTip(false);
    if (mAutoScrollSuppressed || !mEditorController) return;
    if (mEditorController->GetToolManager().GetTool() == kToolSlip) return;
    if (!mDragAutoScrollArmed && mEditorController->GetDragAndDropEditor().GetDragKind() != 0) return;
    const std::int32_t s = ScrollBarWidth();
    std::int32_t overshoot = 0;
    // The distance is capped at the scroll bar's width. With a width of 20, a pointer 8 pixels out
    // scrolls 6 x 8 = 48 pixels per tick, and one 50 pixels out scrolls 120. A pointer that is
    // only above or below gives 0.
    if (p.x < left) overshoot = std::max(p.x - left, -s);
    if (p.x > left + width) overshoot = std::min(p.x - left - width, s);
    const std::int32_t delta = kAutoScrollFactor * overshoot;
    if (delta == 0) return;
    const TickTime start = mViewStart + TrackAreaTimeScale::PixelsToTime(delta, mTimePerPixel);
    VisibleRangeControl* range = mEditorController->GetToolManager().GetVisibleRangeControl();
    if (range == nullptr) return;
    TickTime constrained = start;
    range->ConstrainVisibleBaseTime(start, mTimePerPixel, constrained);
    // At the end of the allowed range the constrained start equals the present one, and neither
    // the view nor the playhead moves.
    if (constrained == mViewStart) return;
    range->SetVisibleBaseTime(constrained, mTimePerPixel, true);
    if (!IsEditingWithTool160()) return;
    // A playhead drag follows the scroll, 4 pixels inside the edge the view moved towards.
    const TickTime inset = TrackAreaTimeScale::PixelsToTime(kPlayheadInset, mTimePerPixel);
    TickTime position;
    if (delta > 0) {
        const float span = static_cast<float>(GetSize().width - ScrollBarWidth() - static_cast<std::int32_t>(mHeaderWidth));
        // Worked out from the new start, not from mViewStart, so that the playhead lands inside
        // the range just scrolled to.
        position = constrained + TrackAreaTimeScale::PixelsToTime(span, mTimePerPixel) - inset;
    } else {
        // At time zero the inset is dropped; otherwise the playhead could not be dragged to the
        // very start.
        position = constrained > qormediatypes::kTime_Zero ? constrained + inset : qormediatypes::kTime_Zero;
    }
    QV::SequenceActions::SetSequencePlayerPosition(mSequence, position);
}

}  // namespace Vantrel
