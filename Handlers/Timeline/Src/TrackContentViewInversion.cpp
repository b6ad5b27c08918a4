// Drawing outside the paint cycle: one item, a range or the whole row at once; items inverted as
// drag and selection feedback; the row animation's image, rendered once and blitted per step.
#include <algorithm>
#include "TimelineColors.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrackTypeViewArea.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

// Draws straight to the view's device context instead of waiting for a paint: single items or the
// whole row, inverted rectangles as feedback, and the steps of the row animation. Feedback runs
// from InvertItems through InvertItem to InvertFrame. Since a pixel inverted twice is back to its
// old colour, these methods take care not to touch one twice in a call, and a repeated call
// removes the feedback. The animation needs RenderAnimationImage first, then BlitAnimationFrame
// for each step, and ReleaseAnimationImage at the end.
void TrackContentView::DrawSingleItem(ZAF::DC& dc, const ZAF::Rect& r, ItemRef item, bool selected) {
    if (!dc.IsValid() || !item) return;
    ZAF::Rect itemRect;
    const std::int32_t width = GetItemRect(r, item, itemRect);
    if (width > 0) {
        // An item of width 0 is not drawn; one of a single column has no room for edges or label
        // and takes the simple path.
        if (width != 1) DrawTrackItem(dc, r, itemRect, item, selected);
        else DrawOnePixelItem(dc, itemRect, IsTrackLocked());
    }
    RedrawInOutRange();
}

void TrackContentView::DrawTrackNow() {
    if (!IsCreated()) return;
    ZAF::DC dc = GetDC();
    const ZAF::Rect cr = ClientRect();
    DrawItemRange(dc, cr, cr);
    RedrawInOutRange();
}

// Paints into the caller's context and, unlike DrawTrackNow, does not redraw the in/out range.
void TrackContentView::PaintRect(ZAF::DC& dc, const ZAF::Rect& dirty) {
    if (dc.IsValid()) DrawTrack(dc, ClientRect(), dirty);
}

// Expects the items in time order. Only the right end of the last inverted column is remembered,
// so an item wider than a pixel that lies before that end is cut down to nothing.
void TrackContentView::InvertItems(ZAF::DC& dc, const ZAF::Rect& r, const std::vector<ItemRef>& items, bool frameOnly, bool flag) {
    if (!dc.IsValid()) return;
    std::int32_t prevRight = r.left;
    for (const ItemRef& item : items) {
        if (!item) throw qorcore::classref::NullInterfaceException();
        std::int32_t x = XOfTime(item->GetStart());
        const std::int32_t right = XOfTime(item->GetEnd());
        std::int32_t w = right - x;
        if (w < 1) {
            // Items narrower than a pixel: each new column once.
            if (right > prevRight && r.left < prevRight) {
                InvertThinItem(dc, ZAF::Rect{prevRight, r.top, right, r.bottom});
                prevRight = right;
            }
            continue;
        }
        if (w == 1) {
            InvertThinItem(dc, ZAF::Rect::FromXYWH(x, r.top, 1, r.Height()));
            prevRight = x + 1;
            continue;
        }
        // A column that the item before covered is inverted once (rectangles end before their
        // right edge, so a neighbour starting at prevRight shares none).
        if (x < prevRight && r.left < prevRight) {
            // If the item before ended at 120 and this one spans 118 to 140, it is inverted from
            // 120 with a width of 20.
            w -= prevRight - x;
            x = prevRight;
            if (w < 1) continue;
        }
        // Holds the uncut end, so the limits applied next do not disturb the overlap test for the
        // following item.
        prevRight = x + w;
        // An item reaching far off the view is cut to this range, and one wholly outside it is
        // skipped.
        std::int32_t left = std::max(x, -32000);
        const std::int32_t end = std::min(x + w, 32000);
        if (end <= left) continue;
        InvertItem(dc, ZAF::Rect{left, r.top, end, r.bottom}, item, frameOnly, flag);
    }
}

void TrackContentView::InvertItemsNow(const std::vector<ItemRef>& items, bool frameOnly, bool flag) {
    if (!IsCreated()) return;
    ZAF::DC dc = GetDC();
    InvertItems(dc, ClientRect(), items, frameOnly, flag);
}

void TrackContentView::InvertFrame(ZAF::DC& dc, const ZAF::Rect& r, bool frameOnly) {
    if (!frameOnly) {
        InvertRectClipped(dc, r);
        return;
    }
    const int x = r.left, y = r.top, w = r.Width(), h = r.Height();
    InvertRectClipped(dc, ZAF::Rect::FromXYWH(x, y, w, 3));
    InvertRectClipped(dc, ZAF::Rect::FromXYWH(x, y + h - 3, w, 3));
    // The side strips leave out the rows of the top and bottom strips; otherwise the corners would
    // be inverted twice and look untouched. A 100 by 20 rectangle gives two strips of 100 by 3 and
    // two of 3 by 14.
    InvertRectClipped(dc, ZAF::Rect::FromXYWH(x, y + 3, 3, h - 6));
    InvertRectClipped(dc, ZAF::Rect::FromXYWH(x + w - 3, y + 3, 3, h - 6));
}

void TrackContentView::InvertItemFrame(ItemRef item, const ZAF::Rect& r, bool frameOnly) {
    item.Reset();
    if (!IsCreated()) return;
    ZAF::DC dc = GetDC();
    InvertFrame(dc, r, frameOnly);
}

// Clips and transitions end up in the same InvertFrame and look alike; other item types, such as
// gaps, are left as they are.
void TrackContentView::InvertItem(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, bool frameOnly, bool) {
    if (!dc.IsValid() || !item) return;
    switch (item->GetType()) {
        case TK::kTrackItemType_Clip: InvertClipItem(dc, rect, item, frameOnly); break;
        case TK::kTrackItemType_Transition: InvertTransitionItem(dc, rect, item, frameOnly); break;
        default: break;
    }
}

void TrackContentView::InvertClipItem(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, bool frameOnly) {
    InvertTransitionItem(dc, rect, std::move(item), frameOnly);
}

void TrackContentView::InvertTransitionItem(ZAF::DC& dc, const ZAF::Rect& rect, ItemRef item, bool frameOnly) {
    item.Reset();
    if (dc.IsValid()) InvertFrame(dc, rect, frameOnly);
}

void TrackContentView::InvertThinItem(ZAF::DC& dc, const ZAF::Rect& rect) {
    if (dc.IsValid()) InvertRectClipped(dc, rect);
}

// A negative shift makes the image wider than the view: a client of 800 with a shift of -200 needs
// 1000 columns. The size is fixed when the image is created. A valid image is redrawn but never
// resized, so release it before rendering for another shift or client size.
void TrackContentView::RenderAnimationImage(std::int32_t shift) {
    const ZAF::Rect cr = ClientRect();
    if (!mAnimationImage.IsValid())
        mAnimationImage = ZAF::DC(cr.Width() - std::min(shift, 0), cr.Height(), static_cast<int>(ZAF::GetScaleFactor()));
    if (!mAnimationImage.IsValid()) {
        // After a failure the member is an empty context, and BlitAnimationFrame then only returns
        // its step width.
        mAnimationImage = ZAF::DC();
        return;
    }
    DrawTrack(mAnimationImage, cr, cr);
    if (shift < 0) {
        // These are the columns beyond the right edge of the view, which slide into sight as the
        // row moves left.
        const ZAF::Rect strip = ZAF::Rect::FromXYWH(cr.left + cr.Width(), cr.top, -shift, cr.Height());
        DrawTrack(mAnimationImage, strip, strip);
    }
}

// The shift is computed afresh from the step number, so fractions do not add up. A distance of 100
// in 8 steps is 12.5 per step: step 3 is shifted by 37, while the returned step width is 12. Zero
// steps return 0 before the division.
std::int32_t TrackContentView::BlitAnimationFrame(std::int32_t steps, std::int32_t step, std::int32_t inset, std::int32_t distance,
                                                  std::int32_t maxWidth, bool reverse) {
    const ZAF::Rect cr = ClientRect();
    if (steps == 0) return 0;
    const double perStep = static_cast<double>(distance) / steps;
    const std::int32_t shift = static_cast<std::int32_t>(step * perStep);
    // A shift to the left widens the copy by the same amount, which reads the extra strip that
    // RenderAnimationImage drew.
    std::int32_t width = cr.Width() - std::min(shift, 0) - inset;
    if (maxWidth != -1) width = std::min(width, maxWidth);
    // Forward, the source stays put and the destination moves. In reverse the destination stays at
    // the full distance and the source moves back from there to the inset.
    const std::int32_t dest = reverse ? cr.left + inset + distance : cr.left + inset + shift;
    const std::int32_t source = reverse ? cr.left + inset + distance - shift : cr.left + inset;
    if (IsCreated() && mAnimationImage.IsValid() && width > 0) {
        ZAF::DC dc = GetDC();
        dc.BitBlt(dest, cr.top, width, cr.Height() - 1, mAnimationImage, source, cr.top, 1.0f);
        // A row moving right uncovers the columns it has left, from the inset up to the new
        // position, and they get the background colour.
        if (!reverse && shift > 0) {
            const auto c = GetTimelineColor(5012);
            dc.FillRect(ZAF::Rect::FromXYWH(dest - shift, cr.top, shift, cr.Height() - 1), ZAF::Color{c.red, c.green, c.blue, 255});
        }
    }
    return static_cast<std::int32_t>(perStep);
}

void TrackContentView::ReleaseAnimationImage() {
    if (mAnimationImage.IsValid()) mAnimationImage = ZAF::DC();
}

}  // namespace Vantrel
