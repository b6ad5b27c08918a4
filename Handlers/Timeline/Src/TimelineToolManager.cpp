/*
 * Turns tool codes and modifier keys into cursors, and turns clicks and drags in the track area
 * into a new visible range. The zoom click, the hand drag and the zoom marquee read start time and
 * seconds per pixel from the video stack, work out a proposal, pass it through the range control's
 * constraint calls and hand the result to SetVisibleBaseTime. The two drags share the press point,
 * modifiers and start time, so the fields belong to whichever drag started last. A drag has to be
 * started first: the continue and end calls return at once while its active flag is off.
 */
#include "TimelineToolManager.h"
#include <algorithm>
#include <utility>
#include "TrackAreaTimeScale.h"
#include "TrackScrollBar.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "VisibleRangeControl.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qormediatypes::TickTime;
namespace Cursor = ZAF::Cursor;

namespace {

// pixels x seconds per pixel in ticks, truncated toward zero.
TickTime PixelTicks(double pixels, double secondsPerPixel) { return TrackAreaTimeScale::PixelsToTime(pixels, secondsPerPixel); }

}  // namespace

// The notifier-backed range control is built from the owner here, but GetVisibleRangeControl hands
// it out only once it is bound. The modifiers begin as the keys held at construction and are
// replaced when a drag starts.
TimelineToolManager::TimelineToolManager(TrackViewArea* owner)
    : mToolOwner(owner), mNotifierControl(owner), mDragModifiers(qorui::utility::GetCurrentModKeys()) {
    // GetCursorForCode indexes the table without a bounds check, so the table must be filled
    // before the first cursor lookup.
    InitCursorTable();
}

// An explicitly set control wins over the notifier-backed one. Null means there is nothing to
// scroll or zoom, and callers in this class give up quietly in that case.
VisibleRangeControl* TimelineToolManager::GetVisibleRangeControl() {
    if (mRangeControl != nullptr) return mRangeControl;
    return mNotifierControl.IsBound() ? &mNotifierControl : nullptr;
}

// The order here is the order of the enum in GetCursorForCode, which uses the enum values as
// positions. Insert, remove or move an entry in both places together, or the later codes show the
// wrong cursor. Position 0 must stay kInvalid because unknown codes fall back to it.
void TimelineToolManager::InitCursorTable() {
    mCursorTable = {Cursor::kInvalid,
                    Cursor::kDirectSelectAdd,
                    Cursor::kRubberbandMove,
                    Cursor::kTinyMarquee,
                    Cursor::kTalvenRazor,
                    Cursor::kMultiRazor,
                    Cursor::kZAFInsert,
                    Cursor::kInsertLimitedShift,
                    Cursor::kZAFOverlay,
                    Cursor::kLift,
                    Cursor::kExtract,
                    Cursor::kHand,
                    Cursor::kTLZoomIn,
                    Cursor::kTLZoomOut,
                    Cursor::kSelectRight,
                    Cursor::kMultiSelectRight,
                    Cursor::kSelectLeft,
                    Cursor::kMultiSelectLeft,
                    Cursor::kDirectControlPointSelect,
                    Cursor::kPen,
                    Cursor::kPenSelection,
                    Cursor::kPenAdd,
                    Cursor::kPenVerticalAdjust,
                    Cursor::kRateNA,
                    Cursor::kRazorNA,
                    Cursor::kRollNA,
                    Cursor::kSlideNA,
                    Cursor::kSlipNA,
                    Cursor::kRippleNA,
                    Cursor::kSplitterVerticalBig,
                    Cursor::kSplitterHorizontalBig,
                    Cursor::kRearrangeLeft,
                    Cursor::kRearrangeRight,
                    Cursor::kSingleTransitionStart,
                    Cursor::kSingleTransitionCenter,
                    Cursor::kSingleTransitionEnd,
                    Cursor::kDoubleTransitionStart,
                    Cursor::kDoubleTransitionCenter,
                    Cursor::kDoubleTransitionEnd,
                    Cursor::kDirectionHandleSelection,
                    Cursor::kEditAnchor,
                    Cursor::kTrimHead,
                    Cursor::kTrimTail};
    // Kept outside the table: it is the fallback for refused codes that have no cursor of their
    // own.
    mNotAllowedCursor = Cursor::kNo;
}

// Answers the tool in effect while a key is held without changing mTool, so releasing the key
// brings the plain tool back. Shift widens the two track selections and the razor, Alt turns zoom
// in into zoom out, and other tools ignore both keys.
std::uint32_t TimelineToolManager::GetToolVariant(ZAF::KeyModifiers modifiers) const noexcept {
    const bool shift = (modifiers & ZAF::kModifierShift) != 0;
    const bool alt = (modifiers & ZAF::kModifierAlt) != 0;
    switch (mTool) {
        case kToolTrackSelectForward: return shift ? kToolTrackSelectForwardAll : mTool;
        case kToolTrackSelectBackward: return shift ? kToolTrackSelectBackwardAll : mTool;
        case kToolRazor: return shift ? kToolRazorAllTracks : mTool;
        case kToolZoomIn: return alt ? kToolZoomOut : mTool;
        default: return mTool;
    }
}

// Resolves a code in two stages: a code carrying kNotAllowedFlag is answered by the first switch,
// and a plain code is translated to a table position by the second. For example 802 becomes
// position 3, kTinyMarquee, while an unlisted code becomes position 0, kInvalid.
TimelineToolManager::CursorID TimelineToolManager::GetCursorForCode(std::uint32_t code) const noexcept {
    // Positions in the cursor table.
    enum : std::size_t {
        kInvalid, kDirectSelectAdd, kRubberbandMove, kTinyMarquee, kTalvenRazor, kMultiRazor, kZAFInsert,
        kInsertLimitedShift, kZAFOverlay, kLift, kExtract, kHand, kTLZoomIn, kTLZoomOut, kSelectRight,
        kMultiSelectRight, kSelectLeft, kMultiSelectLeft, kDirectControlPointSelect, kPen, kPenSelection, kPenAdd,
        kPenVerticalAdjust, kRateNA, kRazorNA, kRollNA, kSlideNA, kSlipNA, kRippleNA, kSplitterVerticalBig,
        kSplitterHorizontalBig, kRearrangeLeft, kRearrangeRight, kSingleTransitionStart, kSingleTransitionCenter,
        kSingleTransitionEnd, kDoubleTransitionStart, kDoubleTransitionCenter, kDoubleTransitionEnd,
        kDirectionHandleSelection, kEditAnchor, kTrimHead, kTrimTail
    };
    // Both the cases and the default return, so a flagged code does not reach the second switch.
    // Code 700 with the flag gives the kRazorNA cursor, without it kTalvenRazor.
    if ((code & kNotAllowedFlag) != 0) {
        switch (code & ~kNotAllowedFlag) {
            case 140: case 141: return mCursorTable[kRateNA];
            case 300: case 301: return mCursorTable[kRollNA];
            case 400: case 401: return mCursorTable[kRippleNA];
            case 500: return mCursorTable[kSlipNA];
            case 600: return mCursorTable[kSlideNA];
            case 700: return mCursorTable[kRazorNA];
            case 1114: case 1115: case 1116: case 1117: return mCursorTable[kTrimHead];
            default: return mNotAllowedCursor;
        }
    }
    // Several codes may share a position: 101, 802 and 1103 use the small marquee, 160 and 1001
    // the horizontal splitter.
    std::size_t slot = kInvalid;
    switch (code) {
        case 101: slot = kTinyMarquee; break;
        case 110: slot = kDirectControlPointSelect; break;
        case 111: slot = kDirectionHandleSelection; break;
        case 112: slot = kEditAnchor; break;
        case 120: slot = kLift; break;
        case 121: slot = kExtract; break;
        case 122: slot = kZAFInsert; break;
        case 123: slot = kZAFOverlay; break;
        case 124: slot = kRearrangeLeft; break;
        case 125: slot = kRearrangeRight; break;
        case 126: slot = kInsertLimitedShift; break;
        case 150: slot = kSingleTransitionStart; break;
        case 151: slot = kSingleTransitionCenter; break;
        case 152: slot = kSingleTransitionEnd; break;
        case 153: slot = kDoubleTransitionStart; break;
        case 154: slot = kDoubleTransitionCenter; break;
        case 155: slot = kDoubleTransitionEnd; break;
        case 160: slot = kSplitterHorizontalBig; break;
        case 200: slot = kSelectRight; break;
        case 201: slot = kMultiSelectRight; break;
        case 202: slot = kSelectLeft; break;
        case 203: slot = kMultiSelectLeft; break;
        case 700: slot = kTalvenRazor; break;
        case 701: slot = kMultiRazor; break;
        case 800: slot = kTLZoomIn; break;
        case 801: slot = kTLZoomOut; break;
        case 802: slot = kTinyMarquee; break;
        case 900: slot = kHand; break;
        case 1000: slot = kSplitterVerticalBig; break;
        case 1001: slot = kSplitterHorizontalBig; break;
        case 1100: slot = kPen; break;
        case 1101: slot = kPenAdd; break;
        case 1102: slot = kPenSelection; break;
        case 1103: slot = kTinyMarquee; break;
        case 1104: slot = kPenVerticalAdjust; break;
        case 1105: slot = kDirectSelectAdd; break;
        case 1106: slot = kRubberbandMove; break;
        case 1107: slot = kTrimHead; break;
        case 1108: slot = kTrimTail; break;
        default: slot = kInvalid; break;
    }
    return mCursorTable[slot];
}

void TimelineToolManager::SetCursor(CursorID cursor) {
    mCurrentCursor = cursor;
    Cursor::Set(cursor);
}

// The pixels that show time: the stack's width less the track headers and the vertical scroll bar.
// With a width of 1000, headers of 200 and a bar of 16 this is 784. A very narrow panel can make
// it zero or negative, which callers must allow for.
std::int32_t TimelineToolManager::TimeAreaWidth() const {
    const TrackTypeViewArea& stack = (*mToolOwner->GetVideoTrackTypeViewArea());
    return stack.GetBoundsInTrackViewArea().Width() - stack.GetHeaderWidth() - TrackScrollBar::GetDefaultSize();
}

// Zooms by a factor of two and puts the clicked time in the middle of the view. With a start of 10
// s, 800 pixels at 0.01 s and a click at pixel 600, the clicked time is 16 s. Zooming in shrinks
// the span from 8 s to 4 s, so the start moves by 2 s for half the change plus 2 s for the click's
// distance from the middle. The new start is 14 s and its middle is 16 s.
void TimelineToolManager::ZoomAtPoint(const ZAF::Point& point, ZAF::KeyModifiers /*modifiers*/, std::uint32_t code) {
    VisibleRangeControl* range = GetVisibleRangeControl();
    if (range == nullptr) return;
    const TrackTypeViewArea& stack = (*mToolOwner->GetVideoTrackTypeViewArea());
    const double px = point.x - stack.GetHeaderWidth();
    const double width = TimeAreaWidth();
    const TickTime start = stack.GetViewStartTime();
    const double timePerPixel = stack.GetTimePerPixel();
    const double requested = timePerPixel * (code == kToolZoomIn ? 0.5 : 2.0);
    // Starts as the requested zoom, so it holds a usable value even if the constraint call leaves
    // it alone.
    double constrained = requested;
    range->ConstrainTimePerPixel(requested, constrained);
    const TickTime oldSpan = PixelTicks(width, timePerPixel);
    // Uses the constrained zoom, not the requested one; otherwise the centring would be wrong
    // whenever a zoom limit applies.
    const TickTime newSpan = PixelTicks(width, constrained);
    const TickTime offset = PixelTicks(px - width * 0.5, timePerPixel);
    const TickTime halfChange(static_cast<std::int64_t>(static_cast<double>((oldSpan - newSpan).GetTicks()) / 2.0));
    TickTime newStart = start + halfChange + offset;
    // The start is constrained after the zoom because the call takes the final zoom as input. If
    // it shifts the start, the clicked time ends up off the middle.
    range->ConstrainVisibleBaseTime(start + halfChange + offset, constrained, newStart);
    range->SetVisibleBaseTime(newStart, constrained, true);
}

// Measures x from the right edge of the headers. With headers of 200, a start of 10 s and 0.01 s
// per pixel, x = 300 gives 11 s. Nothing is clamped, so a point over the headers gives a time
// before the view's start.
void TimelineToolManager::PointToTime(const ZAF::Point& point, TickTime& time) const {
    const TrackTypeViewArea& stack = (*mToolOwner->GetVideoTrackTypeViewArea());
    time = stack.GetViewStartTime() + PixelTicks(point.x - stack.GetHeaderWidth(), stack.GetTimePerPixel());
}

void TimelineToolManager::StartHandDrag(const ZAF::Point& point, ZAF::KeyModifiers modifiers) {
    // A second press during a drag must not replace the anchor, or the view would jump.
    if (mHandDragActive) return;
    mDragStartPoint = point;
    mDragModifiers = modifiers;
    mDragStartTime = (*mToolOwner->GetVideoTrackTypeViewArea()).GetViewStartTime();
    mHandDragActive = true;
}

void TimelineToolManager::ContinueHandDrag(const ZAF::Point& point, ZAF::KeyModifiers /*modifiers*/) {
    VisibleRangeControl* range = GetVisibleRangeControl();
    if (!mHandDragActive || range == nullptr) return;
    const double timePerPixel = (*mToolOwner->GetVideoTrackTypeViewArea()).GetTimePerPixel();
    // Measured from the press, not from the previous move, so rounding does not add up over a long
    // drag. Dragging 50 pixels to the right at 0.02 s per pixel starts the view 1 s earlier, which
    // makes the content follow the pointer.
    const TickTime proposed = mDragStartTime - PixelTicks(point.x - mDragStartPoint.x, timePerPixel);
    TickTime start = proposed;
    range->ConstrainVisibleBaseTime(proposed, timePerPixel, start);
    range->SetVisibleBaseTime(start, timePerPixel, true);
}

void TimelineToolManager::StartZoomMarquee(const ZAF::Point& point, ZAF::KeyModifiers modifiers) {
    if (mZoomMarqueeActive) return;
    mDragStartPoint = point;
    mDragModifiers = modifiers;
    // The press is stored as a time as well as a point; EndZoomMarquee works from the time, so a
    // scroll during the drag does not shift that edge.
    PointToTime(point, mDragStartTime);
    mRubberBandAnchor = point;
    mToolOwner->StartMarquee(point, modifiers);
    mZoomMarqueeActive = true;
}

void TimelineToolManager::ContinueZoomMarquee(const ZAF::Point& point, ZAF::KeyModifiers /*modifiers*/) {
    if (!mZoomMarqueeActive) return;
    mToolOwner->ContinueMarquee(point);
}

void TimelineToolManager::EndZoomMarquee(const ZAF::Point& point, ZAF::KeyModifiers /*modifiers*/) {
    if (!mZoomMarqueeActive) return;
    // The marquee is taken down and the flag cleared before the early returns below, so a drag
    // that ends without a zoom leaves no marquee behind.
    mToolOwner->EndMarquee();
    mZoomMarqueeActive = false;
    const std::int32_t width = TimeAreaWidth();
    VisibleRangeControl* range = GetVisibleRangeControl();
    if (width <= 0 || range == nullptr) return;
    const double timePerPixel = (*mToolOwner->GetVideoTrackTypeViewArea()).GetTimePerPixel();
    const TickTime span = PixelTicks(width, timePerPixel);
    // Without a time scale there is no span to fill.
    if (span <= qormediatypes::kTime_Zero) return;
    TickTime t0 = mDragStartTime;
    TickTime t1;
    PointToTime(point, t1);
    // Dragging leftwards gives the later time first; after the swap t0 is the left edge in either
    // direction.
    if (t1 < t0) std::swap(t0, t1);
    // A click without horizontal movement selects no time; it leaves the zoom alone and keeps the
    // division below away from zero.
    if (t0 == t1) return;
    // Scales the zoom so that the marked time fills the time area. With 800 pixels at 0.01 s the
    // span is 8 s; marking 2 s gives a ratio of 4 and 0.0025 s per pixel, and 800 pixels then show
    // 2 s.
    const double requested =
        timePerPixel / (static_cast<double>(span.GetTicks()) / static_cast<double>((t1 - t0).GetTicks()));
    double constrained = requested;
    range->ConstrainTimePerPixel(requested, constrained);
    TickTime start = t0;
    range->ConstrainVisibleBaseTime(t0, constrained, start);
    range->SetVisibleBaseTime(start, constrained, true);
}

// Drops the marquee without touching the visible range.
void TimelineToolManager::CancelZoomMarquee() {
    if (!mZoomMarqueeActive) return;
    mToolOwner->EndMarquee();
    mZoomMarqueeActive = false;
}

}  // namespace Vantrel
