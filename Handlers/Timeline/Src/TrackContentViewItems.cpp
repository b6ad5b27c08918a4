// Transitions, gaps and clip overlays of the content view.
#include <algorithm>
#include <cmath>
#include "QV/ClipKinds.h"
#include "QV/KeyframeSegments.h"
#include "ResourceModule.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TimelineColors.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

namespace {
// Draws the transitions, the gaps and the bodies and striped tails of clips, and works out which
// part of a clip its transitions cover. Times become columns through XOfTime, and fills are mostly
// cut to the visible part before drawing. On an expanded row the label band at the top is kept
// apart from the body below it. DrawNestedSequenceTail lays its body with DrawMusicItemBody and
// puts DrawStripes on top, so that order matters. The images come from members that LoadImages
// must have filled.
ZAF::Color ToColor(const TrackContentView::Color& c) { return ZAF::Color{c.red, c.green, c.blue, 255}; }
}  // namespace

// Both results are emptied first and stay so unless a transition really reaches into the clip: a
// head transition that ends exactly at the clip's start does not count. An item that is not a clip
// item throws.
void TrackContentView::ComputeTransitionRects(const ZAF::Rect& itemRect, ItemRef item, bool expanded, ZAF::Rect& head, ZAF::Rect& tail) {
    head = ZAF::Rect{};
    tail = ZAF::Rect{};
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem) throw qorcore::classref::NullInterfaceException();
    const TickTime start = item->GetStart();
    const TickTime end = item->GetEnd();
    // Cuts the transition to the clip, and on an expanded row to the label band. For a clip at
    // columns 100 to 300, a head transition from 80 to 130 gives 100 to 130. Without width the
    // result is left empty.
    const auto place = [&](const ItemRef& transition, ZAF::Rect& out) {
        ZAF::Rect r = itemRect;
        if (expanded) r.bottom = r.top + mLabelBand;
        r.left = std::max(XOfTime(transition->GetStart()), itemRect.left);
        r.right = std::min(XOfTime(transition->GetEnd()), itemRect.right);
        if (r.Width() > 0) out = r;
    };
    if (const ItemRef h = clipItem->GetHeadTransition(); h && h->GetEnd() > start) place(h, head);
    if (const ItemRef t = clipItem->GetTailTransition(); t && t->GetStart() < end) place(t, tail);
}

void TrackContentView::DrawTransitionItem(ZAF::DC& dc, const ZAF::Rect& clipRect, const ZAF::Rect& itemRect, ItemRef item, bool selected) {
    if (!dc.IsValid()) return;
    RowClipTrack();  // a row without a clip track cannot draw its transitions
    const std::int32_t x0 = XOfTime(item->GetStart());
    const std::int32_t x1 = XOfTime(item->GetEnd());
    const std::int32_t fullWidth = x1 - x0;
    const std::int32_t height = IsRowExpanded() ? mLabelBand + 1 : itemRect.Height();
    // r is only the part to fill. x0, x1 and fullWidth keep describing the whole transition,
    // because the icon and the outline are placed by them.
    ZAF::Rect r{std::max(x0, itemRect.left), itemRect.top, std::min(x1, itemRect.right), itemRect.top + height};
    const bool clippedLeft = x0 < itemRect.left;
    // Leaves the first column to the dark edge line, unless the transition begins further left or
    // is just one column wide.
    if (r.Width() > 1 && !clippedLeft) r.left += 1;
    r.left = std::max(r.left, clipRect.left);
    r.right = std::min(r.right, clipRect.right);
    const std::int32_t y = itemRect.top;
    if (r.Width() > 0) {
        const bool avTransition = item->GetMediaType() == TK::kMediaType_Video || item->GetMediaType() == TK::kMediaType_Audio;
        if (avTransition)
            dc.FillRect(r, selected ? ZAF::Color{153, 209, 207, 255} : ZAF::Color{104, 172, 172, 255});
        else
            dc.FillRect(ZAF::Rect::FromXYWH(x0, y, fullWidth, height), ZAF::Color{90, 90, 90, 255});
        if (IsTrackLocked()) DrawLockedOverlay(dc, r);
        // The icon appears only if the whole transition is wide enough for it. It is centred on
        // the whole and merely cut to the visible part, so it keeps its place while scrolling. A
        // 16-pixel icon in a transition of 41 columns starts 13 columns in.
        if (mTransitionIcon.IsValid() && fullWidth >= mTransitionIcon.Width()) {
            const ZAF::DC::State saved = dc.GetState();
            dc.SetClipBox(dc.GetClipBox().Intersect(r));
            dc.DrawImage(mTransitionIcon,
                         ZAF::Point{x0 + (fullWidth - mTransitionIcon.Width() + 1) / 2, y + (height - mTransitionIcon.Height()) / 2}, 1.0f);
            dc.RestoreState(saved);
        }
    }
    // The outline of the whole transition, drawn also when none of it is inside.
    const ZAF::Color edge = selected ? ZAF::Color{160, 229, 228, 255} : ZAF::Color{91, 147, 151, 255};
    const ZAF::Color dark{41, 41, 41, 255};
    dc.FillRect(ZAF::Rect{x0, y - 1, x1, y}, edge);
    dc.FillRect(ZAF::Rect{x0, y + height - 1, x1, y + height}, edge);
    // The outline begins one row above the item. The dark sides are drawn after the light lines
    // and so own the corners.
    dc.FillRect(ZAF::Rect{x1 - 1, y - 1, x1, y + height}, dark);
    dc.FillRect(ZAF::Rect{x0, y - 1, x0 + 1, y + height}, dark);
}

void TrackContentView::DrawEmptyItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef /*item*/, bool selected) {
    // Cut to the client, and without the item's last row, which this method leaves unpainted.
    ZAF::Rect r{std::max(itemRect.left, client.left), itemRect.top, std::min(itemRect.right, client.right), itemRect.bottom - 1};
    if (r.Width() <= 0 || !dc.IsValid()) return;
    if (IsRowExpanded() && RowRefusesClipEdits()) {
        dc.FillRect(ZAF::Rect::FromXYWH(r.left, r.top + 1, r.Width(), mLabelBand - 1), ToColor(GetTimelineColor(5017)));
        dc.FillRect(ZAF::Rect::FromXYWH(r.left, r.top, r.Width(), 1), ToColor(GetTimelineColor(5018)));
        // The label band is done, so the fill below it must start lower; otherwise it would paint
        // over the band.
        r.top += mLabelBand;
    }
    bool inWorkArea = false;
    if (mStack && mStack->GetTrackViewArea()) {
        TickTime in, out;
        mStack->GetTrackViewArea()->GetWorkInOut(in, out);
        // Without both an in and an out point there is no work area. Otherwise the gap takes one
        // colour as a whole as soon as part of it overlaps: a gap at columns 100 to 500 with a
        // work area from 450 on is coloured throughout, while one that merely touches it is not.
        if (in != qormediatypes::kTime_Invalid && out != qormediatypes::kTime_Invalid)
            inWorkArea = XOfTime(in) < r.right && XOfTime(out) > r.left;
    }
    Color c = GetTimelineColor(inWorkArea ? 5027 : 5012);
    // Selection is shown by the complement of whichever colour was chosen, so a component of 40
    // becomes 215.
    if (selected) c = Color(static_cast<unsigned char>(255 - c.red), static_cast<unsigned char>(255 - c.green),
                            static_cast<unsigned char>(255 - c.blue));
    if (r.Width() > 0) dc.FillRect(r, ToColor(c));
    dc.FillRect(ZAF::Rect{std::max(itemRect.left, client.left), itemRect.top, std::min(itemRect.right, client.right), itemRect.top + 1},
                ToColor(GetTimelineColor(5041)));
    // Starts again at the item's top, since r.top may have moved below the label band, which must
    // look locked too.
    if (IsTrackLocked()) DrawLockedOverlay(dc, ZAF::Rect{r.left, itemRect.top, r.right, r.bottom});
}

// Nested sequences do not exist in this host, so no clip runs past the end of one.
void TrackContentView::DrawNestedSequenceTail(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item,
                                              bool selected) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!dc.IsValid() || !clipItem || QV::SoundScoreUtils::IsScoreTrackItem(item)) return;
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    const InterfaceRef<TK::IMasterClip> master = child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
    // An invalid end time marks a master clip without nested content, and such a clip has no tail.
    if (!master || master->GetNestedContentEnd() == qormediatypes::kTime_Invalid) return;
    const InterfaceRef<TK::IClip> clip = child ? child->GetClip() : InterfaceRef<TK::IClip>();
    // The calculation that follows divides by the speed and assumes forward play, so stopped and
    // reversed clips leave here.
    if (!clip || clip->IsReversed() || !(clip->GetSpeed() > 0.0)) return;
    // The sequence time where the nested content runs out.
    const long double past = static_cast<long double>((master->GetNestedContentEnd() - clip->GetInPoint()).GetTicks()) / clip->GetSpeed();
    // With nested content ending at 20 s, an in point at 5 s and double speed, the content lasts
    // (20 - 5) / 2 = 7.5 s. An item starting at 30 s therefore runs out at 37.5 s.
    const TickTime end = item->GetStart() + TickTime(static_cast<std::int64_t>(std::llroundl(past)));
    if (end >= item->GetEnd()) return;
    const int top = IsRowExpanded() ? itemRect.top + mLabelBand : itemRect.top + 1;
    // If the content ends before the in point, the computed time lies before the item, and the
    // limit at its left edge makes the whole item the tail.
    ZAF::Rect tail{std::max(XOfTime(end), itemRect.left), top, itemRect.right, itemRect.bottom - 1};
    tail.left = std::max(tail.left, client.left);
    tail.right = std::min(tail.right, client.right);
    if (tail.Width() < 1 || tail.Height() < 1) return;
    if (IsRowExpanded()) {
        ZAF::GDIObjectID topKey, bottomKey;
        GetItemColors(item, selected, topKey, bottomKey);
        // An empty top key falls back to the clip's label colour, and an empty bottom key to
        // whatever the upper colour turned out to be.
        const Color upper = topKey.IsEmpty() ? GetClipLabelColor(item) : ResolveTimelineColorID(topKey);
        const Color lower = bottomKey.IsEmpty() ? upper : ResolveTimelineColorID(bottomKey);
        // Lays a fresh body under the stripes, without the score and remix patterns.
        DrawMusicItemBody(dc, tail, upper, lower, selected, TK::kMediaType_Video, false, false, false);
    }
    DrawStripes(dc, tail, selected);
}

void TrackContentView::DrawStripes(ZAF::DC& dc, const ZAF::Rect& rect, bool inverted) {
    const ZAF::Bitmap& tile = inverted ? mStripesInverted : mStripes;
    if (!tile.IsValid() || rect.IsEmpty() || !dc.IsValid()) return;
    const int tw = tile.Width();
    const int th = tile.Height();
    // The tile grid is fixed on the screen, so stripes line up across clips and rows.
    const ZAF::Point a = ClientToScreen(rect.TopLeft());
    const ZAF::Point b = ClientToScreen(ZAF::Point{rect.right, rect.bottom});
    // Integer division rounds toward zero, but screen coordinates can be negative on a monitor
    // left of or above the main one. With a step of 16, 37 gives 32 and -5 gives -16 rather than
    // 0, so the grid stays even across zero.
    const auto floorTo = [](int v, int step) { return (v / step - (v % step < 0 ? 1 : 0)) * step; };
    const ZAF::Point first = ScreenToClient(ZAF::Point{floorTo(a.x, tw), floorTo(a.y, th)});
    const ZAF::Point last = ScreenToClient(ZAF::Point{floorTo(b.x, tw), floorTo(b.y, th)});
    const ZAF::DC::State saved = dc.GetState();
    // Whole tiles are drawn, from the one holding the top left corner to the one holding the
    // bottom right, so they overshoot the rectangle and the clip box has to cut them.
    dc.SetClipBox(dc.GetClipBox().Intersect(rect));
    for (int y = first.y; y <= last.y; y += th)
        for (int x = first.x; x <= last.x; x += tw) dc.DrawImage(tile, ZAF::Point{x, y}, 1.0f);
    dc.RestoreState(saved);
}

// Has two ways to paint. With a band parameter of kind 21 it splits each column in two colours and
// returns without a bottom line or patterns. Otherwise it fills with the lower colour alone, adds
// a bottom line that shows the selection, and then the patterns asked for.
void TrackContentView::DrawMusicItemBody(ZAF::DC& dc, const ZAF::Rect& rect, const Color& upper, const Color& lower, bool selected,
                                         const TK::MediaType& /*mediaType*/, bool score, bool remix, bool /*image*/) {
    if (!dc.IsValid() || rect.IsEmpty()) return;
    if (mParam && ParamKind() == 21) {
        // A speed band: the upper colour above the speed line, the lower below it, column by
        // column; then the guide strip over frozen and reversed stretches.
        const ZAF::Rect columns = rect.Intersect(ClientRect());
        const QV::BandRect band{mRubberBandRect.x, mRubberBandRect.y, mRubberBandRect.width, mRubberBandRect.height};
        // Only columns inside the client are visited, so a very long clip costs no more than the
        // width of the view.
        for (int x = columns.left; x < columns.right; ++x) {
            double speed = 0.0;
            // Starts at the top, so a lookup that leaves it unchanged gives the whole column the
            // lower colour.
            std::int32_t lineY = rect.top;
            QV::GetVelocityYValue(mParam, SequenceTimeToParamTime(TimeAtX(x)), mMinValue, mMaxValue, band, 1.0, lineY, speed);
            // Keeps the split inside the body: a line above the top leaves only the lower colour,
            // one below the bottom only the upper.
            const int y = std::clamp(lineY, rect.top, rect.bottom);
            dc.FillRect(ZAF::Rect{x, rect.top, x + 1, y}, ToColor(upper));
            dc.FillRect(ZAF::Rect{x, y, x + 1, rect.bottom}, ToColor(lower));
        }
        DrawGuideTrack(dc, rect);
        return;
    }
    dc.FillRect(rect, ToColor(lower));
    dc.FillRect(ZAF::Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom},
                selected ? ZAF::Color{165, 199, 240, 255} : ZAF::Color{25, 25, 25, 255});
    // Until relinking is done the body stays plain and no pattern image is fetched.
    if (!mRelinkingDone) return;
    const auto image = [](const char* name) {
        return ZAF::Bitmap::GetBitmap(GetResourceModule(), qorcore::utility::ImmutableString(name));
    };
    if (score) {
        const ZAF::Bitmap left = image("E_ScoreTrackItemLeft.png"), middle = image("E_ScoreTrackItemMiddle.png"),
                          right = image("E_ScoreTrackItemRight.png");
        // The end pieces must fit with room to spare for at least part of a middle piece;
        // otherwise none of the three is drawn.
        if (left.IsValid() && middle.IsValid() && right.IsValid() && rect.Width() > left.Width() + right.Width()) {
            const ZAF::DC::State saved = dc.GetState();
            dc.SetClipBox(dc.GetClipBox().Intersect(rect));
            const int y = rect.top + (rect.Height() - middle.Height()) / 2;
            dc.DrawImage(left, ZAF::Point{rect.left, y}, 1.0f);
            for (int x = rect.left + left.Width(); x < rect.right - right.Width(); x += middle.Width())
                dc.DrawImage(middle, ZAF::Point{x, y}, 1.0f);
            // Drawn after the middle pieces to cover their overhang. In a body 100 wide with
            // 10-pixel ends and a 30-pixel middle, the middles start at 10, 40 and 70, and this
            // piece covers 90 to 100.
            dc.DrawImage(right, ZAF::Point{rect.right - right.Width(), y}, 1.0f);
            dc.RestoreState(saved);
        }
    }
    if (remix) {
        const ZAF::Bitmap pattern = image("Tunefit_Pattern.png");
        if (pattern.IsValid() && std::abs(rect.Width()) > pattern.Width() + 12) {
            const int pw = pattern.Width();
            // Ends the pattern two rows above the body's bottom, clear of the line drawn there.
            const int y = rect.bottom - static_cast<int>(2 * 1) - pattern.Height();
            // Half of what whole tiles would leave over goes before the first one: a body 100 wide
            // with a 30-pixel pattern has 10 left and starts 5 pixels in.
            for (int x = rect.left + (rect.Width() % pw) / 2, remaining = rect.Width(); remaining > 0; x += pw, remaining -= pw)
                dc.DrawImage(pattern, ZAF::Point{x, y}, 1.0f);
        }
    }
}

}  // namespace Vantrel
