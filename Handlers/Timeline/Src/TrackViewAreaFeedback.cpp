// The edit feedback of the track area (snap lines and snap images drawn straight onto the
// window and erased by putting back the pixels saved under them), the tool tip child and the
// playhead drag's hover time.
#include <algorithm>
#include <memory>
#include <vector>
#include "EditFeedbackState.h"
#include "QV/EdgeSnapInfoSet.h"
#include "QV/Sequence.h"
#include "QV/SnapKind.h"
#include "ResourceModule.h"
#include "TK/ITrackGroup.h"
#include "TimelineTooltip.h"
#include "TimelineView.h"
#include "TrackContentView.h"
#include "TrackAreaTimeScale.h"
#include "TrackColorIDs.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/ToolTip.h"
#include "ZAF/Bitmap.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The kind bits of a snap record and how they are drawn.
constexpr std::uint32_t kMaskSnapLine = 215;
// The three image masks share no bit and together make up the line mask: 20 + 194 + 1 = 215. A
// kind that gets an image therefore gets the line as well; a new image bit has to be added to
// both.
constexpr std::uint32_t kMaskRowImages = 20;
constexpr std::uint32_t kMaskTopImage = 194;
constexpr std::uint32_t kMaskImagePair = 1;
constexpr std::int32_t kEditLineColor = 5033;

}  // namespace

// Looks the bitmap up by name in this handler's own resource module.
ZAF::Bitmap EditFeedbackState::Image(const char* name) {
    return ZAF::Bitmap::GetBitmap(GetResourceModule(), qorcore::utility::ImmutableString(name));
}

namespace {

// The pixels of rect (area coordinates of the window DC) saved into a piece; false when the
// piece has no image to keep them in.
bool SavePixels(const ZAF::DC& source, BackgroundPatch& piece) {
    // A piece that cannot keep its background must not be drawn, since nothing could erase it
    // later; callers skip it on false.
    if (!piece.image.IsImageValid()) return false;
    // The saved image starts at its own 0,0 while the source is read at the piece's place in the
    // area, so the piece's size has to match its rectangle.
    piece.image.BitBlt(ZAF::Rect::FromXYWH(0, 0, piece.rect.Width(), piece.rect.Height()), source, piece.rect.TopLeft(), 1.0f);
    return true;
}

}  // namespace

const QV::EdgeSnapInfoSet& TrackViewArea::GetEditFeedback() const noexcept { return mFeedback->editFeedback; }

// Turns a time into an x in area coordinates, header included. Returns false and leaves x
// untouched when the scale gives no positive pixel duration, which also keeps the division below
// from dividing by zero.
bool TrackViewArea::FeedbackColumn(TickTime time, std::int32_t& x) const {
    const std::int64_t d = TrackAreaTimeScale::PixelDuration(mTimePerPixel);
    if (d <= 0) return false;
    // Division rounds down for negative times too, where C++ would round toward zero: with d = 10,
    // -5 gives column -1, not 0. Otherwise the two columns around time zero would fall together.
    const auto frames = [d](TickTime t) {
        const std::int64_t q = t.GetTicks() / d;
        return t.GetTicks() % d != 0 && t.GetTicks() < 0 ? q - 1 : q;
    };
    // Both times are turned into columns before subtracting, so a time keeps its column relative
    // to its neighbours while the view scrolls. With d = 10, time 20 and view start 19 give 2 - 1
    // = 1, where (20 - 19) / 10 would give 0.
    const std::int64_t c = frames(time) - frames(mViewStart);
    // Clamping happens in 64 bits, before the cast, so a time far outside the view cannot overflow
    // the 32-bit column.
    const std::int64_t clamped = std::clamp<std::int64_t>(c, -TrackAreaTimeScale::kPixelClamp, TrackAreaTimeScale::kPixelClamp);
    x = static_cast<std::int32_t>(mHeaderWidth) + static_cast<std::int32_t>(clamped);
    return true;
}

// Draws the records as pieces, or takes all drawn pieces off again. Erasing does not look at the
// feedback argument; it goes by the stored pieces alone, so it also works when the set has changed
// since.
void TrackViewArea::PaintEditFeedback(const QV::EdgeSnapInfoSet& feedback, bool paint) {
    EditFeedbackState& f = *mFeedback;
    ZAF::DC dc = GetDC();
    if (!paint) {
        // Every drawn piece gives its pixels back, the last drawn first.
        for (auto it = f.pieces.rbegin(); it != f.pieces.rend(); ++it) {
            BackgroundPatch& piece = **it;
            if (!piece.image.IsImageValid()) continue;
            dc.BitBlt(piece.rect, piece.image, ZAF::Point{0, 0}, 1.0f);
            if (!dc.IsImageValid()) mCTIRepaintPending = true;
        }
        f.pieces.clear();
        return;
    }
    // An empty set draws nothing and does not load the images.
    if (feedback.empty()) return;
    f.LoadImages();
    QV::EdgeSnapInfoSet lineSet, rowSet, topSet, pairSet;
    feedback.GetEdgeSnapInfos(kMaskSnapLine, lineSet);
    feedback.GetEdgeSnapInfos(kMaskRowImages, rowSet);
    feedback.GetEdgeSnapInfos(kMaskTopImage, topSet);
    feedback.GetEdgeSnapInfos(kMaskImagePair, pairSet);

    const ZAF::Rect client = ClientRect();
    // Only the time part counts as visible: the header on the left and the scroll bar on the right
    // are left out.
    const std::int32_t left = client.left + static_cast<std::int32_t>(mHeaderWidth);
    const std::int32_t right = client.left + client.Width() - ScrollBarWidth();
    // True when at least one column of the image lies inside. With left = 100 and a width of 9, x
    // = 91 ends at column 99 and fails, while x = 92 passes.
    const auto visible = [&](std::int32_t x, std::int32_t w) { return x + w > left && x <= right; };
    // Saving comes before drawing, otherwise the piece would keep its own picture as background.
    // Only pieces that were saved and drawn join the list that the erase walks through.
    const auto put = [&](const ZAF::Rect& rect, const ZAF::Bitmap& bitmap, const ZAF::Color& color) {
        auto piece = std::make_shared<BackgroundPatch>(rect.Width(), rect.Height());
        piece->rect = rect;
        piece->bitmap = bitmap;
        piece->at = rect.TopLeft();
        piece->color = color;
        if (!SavePixels(dc, *piece)) return;
        piece->Draw(dc);
        f.pieces.push_back(piece);
    };
    const auto imageAt = [&](const ZAF::Bitmap& image, std::int32_t x, std::int32_t y) {
        // The image is centred on the column: width 9 at x = 100 starts at 96. An image that did
        // not load has no width and is skipped.
        if (image.Width() <= 0 || !visible(x - image.Width() / 2, image.Width())) return;
        put(ZAF::Rect::FromXYWH(x - image.Width() / 2, y, image.Width(), image.Height()), image, ZAF::Color{});
    };

    std::int32_t x = 0;
    if (!lineSet.empty()) {
        const QV::EdgeSnapInfo& record = lineSet.First();
        // The first record sets the alignment for the line and for all images below. Since the
        // line mask covers the image masks, this runs whenever one of the image sets has a record.
        f.snapAligned = record.IsAligned();
        if (FeedbackColumn(record.GetTime(), x)) {
            f.snapLineColumn = x;
            // The one-pixel line spans the full client height and needs no bitmap, only a colour:
            // black when aligned, the edit line colour otherwise.
            if (visible(x, 1))
                put(ZAF::Rect::FromXYWH(x, client.top, 1, client.Height()), ZAF::Bitmap(),
                    f.snapAligned ? ZAF::Color{0, 0, 0, 255} : TrackColor(kEditLineColor));
        }
    }
    if (!rowSet.empty() && mSequence) {
        const InterfaceRef<TK::ITrackGroup> group = mSequence->GetTrackGroup(TK::kMediaType_Video);
        if (!group) throw qorcore::classref::NullInterfaceException();
        const ZAF::Rect stackRect = mVideoStack.GetBoundsInTrackViewArea();
        // Images may not spill out of the video stack or onto its scroll bar, so they are cut to
        // this rectangle.
        const ZAF::Rect rowsClip =
            ZAF::Rect::FromXYWH(stackRect.left, stackRect.top, stackRect.Width() - ScrollBarWidth(), stackRect.Height());
        for (std::int32_t i = group->GetTrackCount() - 1; i >= 0; --i) {
            TrackView* row = mVideoStack.FindTrackViewForTrack(group->GetTrack(i));
            // A track without a row in the stack has no place for an image.
            if (row == nullptr) continue;
            QV::EdgeSnapInfoSet records;
            rowSet.GetEdgeSnapInfos(row->GetTrackIndex(), TK::kMediaType_Video, records);
            if (records.empty()) continue;
            const std::uint32_t kind = records.First().GetKind();
            // Only the first record of a row is drawn, and only for these two kinds; a row with
            // another kind first stays without an image.
            if ((kind != QV::kSnapKind_ItemEdge && kind != QV::kSnapKind_ClipMarker) || !FeedbackColumn(records.First().GetTime(), x))
                continue;
            // The row's time columns in area coordinates, from its window's place.
            const ZAF::Point origin = row->ClientToScreen(ZAF::Point{0, 0}) - ClientToScreen(ZAF::Point{0, 0});
            const std::int32_t header = static_cast<std::int32_t>(row->GetHeaderWidth());
            const ZAF::Rect r = ZAF::Rect::FromXYWH(origin.x + header, origin.y, row->GetBounds().Width() - header,
                                                    row->GetBounds().Height());
            const bool edge = kind == QV::kSnapKind_ItemEdge;
            const ZAF::Bitmap& image = edge ? (f.snapAligned ? f.snapClip : f.snapClipNonAligned) : f.marker;
            // An item edge image hangs one pixel below the row's top; a marker stands one pixel
            // above its bottom. With a row at 50 of height 40 and a marker of height 10, y is 50 -
            // 1 + 40 - 10 = 79.
            const std::int32_t y = edge ? r.top + 1 : r.top - 1 + r.Height() - image.Height();
            const std::int32_t ix = x - image.Width() / 2;
            if (image.Width() <= 0 || !(ix + image.Width() > r.left && ix <= r.left + r.Width())) continue;
            const ZAF::Rect rect = ZAF::Rect::FromXYWH(ix, y, image.Width(), image.Height()).Intersect(rowsClip);
            if (rect.IsEmpty()) continue;
            // Clipped to the rows, the image keeps its place: its visible part is drawn.
            auto piece = std::make_shared<BackgroundPatch>(rect.Width(), rect.Height());
            piece->rect = rect;
            piece->bitmap = image;
            piece->at = ZAF::Point{ix, y};
            // This path does not use put, because the saved rectangle is the clipped one while the
            // image position stays unclipped.
            if (!SavePixels(dc, *piece)) continue;
            piece->Draw(dc);
            f.pieces.push_back(piece);
        }
    }
    if (!topSet.empty() && FeedbackColumn(topSet.First().GetTime(), x))
        imageAt(f.snapAligned ? f.snapClipFlipped : f.snapClipFlippedNonAligned, x, client.top);
    // The visibility test stands here because put, used for the lower image, has none of its own.
    // Both images appear or neither does.
    if (!pairSet.empty() && FeedbackColumn(pairSet.First().GetTime(), x) && f.snapClip.Width() > 0 &&
        visible(x - f.snapClip.Width() / 2, f.snapClip.Width())) {
        imageAt(f.snapAligned ? f.snapClip : f.snapClipNonAligned, x, client.top);
        const ZAF::Bitmap& bottom = f.snapAligned ? f.snapClipFlipped : f.snapClipFlippedNonAligned;
        put(ZAF::Rect::FromXYWH(x - bottom.Width() / 2, client.top + client.Height() - bottom.Height(), bottom.Width(),
                                bottom.Height()),
            bottom, ZAF::Color{});
    }
}

// Without this, erasing a piece after a repaint would bring back outdated pixels. It covers the
// ghost pieces as well as the edit feedback.
void TrackViewArea::RepairEditFeedback(ZAF::DC& dc) {
    // A paint covered the pieces inside its rectangle: their saved pixels there are the new ones
    // now, and they are drawn again on top.
    const ZAF::Rect painted = dc.GetClipBox();
    for (const auto* pieces : {&mFeedback->pieces, &mFeedback->ghostPieces})
        for (const auto& piece : *pieces) {
            const ZAF::Rect part = piece->rect.Intersect(painted);
            if (part.IsEmpty() || !piece->image.IsImageValid()) continue;
            // The part is moved into the piece's own coordinates: a piece at left 300 with a
            // painted part from 310 is renewed from its column 10 on; the rest keeps its saved
            // pixels. Pieces go in list order, so a later one again saves an earlier one beneath
            // it, as the backward erase expects.
            piece->image.BitBlt(part.Offset(-piece->rect.left, -piece->rect.top), dc, part.TopLeft(), 1.0f);
            piece->Draw(dc);
        }
}

// Replaces the shown feedback: erase the old, store the new, draw it. The erase depends on the old
// set being non-empty, so it has to come before the assignment.
void TrackViewArea::SetEditFeedback(const QV::EdgeSnapInfoSet& feedback, bool repaintCTI) {
    EditFeedbackState& f = *mFeedback;
    if (!f.editFeedback.empty()) PaintEditFeedback(f.editFeedback, false);
    // A caller may pass the stored set itself to have it drawn afresh; the copy onto itself is
    // then skipped.
    if (&feedback != &f.editFeedback) f.editFeedback = feedback;
    if (!f.editFeedback.empty()) PaintEditFeedback(f.editFeedback, true);
    // An erase can leave the playhead line in need of a repaint. With repaintCTI false the request
    // stays pending for a later call.
    if (repaintCTI && mCTIRepaintPending) {
        InvalidateCTI();
        mCTIRepaintPending = false;
    }
}

// Empties both sets and takes the pieces off the window. The hover set is cleared first because
// its empty state is then copied into the edit set.
void TrackViewArea::ClearEditFeedback() {
    EditFeedbackState& f = *mFeedback;
    f.hoverFeedback.Clear();
    if (!f.editFeedback.empty()) PaintEditFeedback(f.editFeedback, false);
    f.editFeedback = f.hoverFeedback;
    if (mTimelineView) mTimelineView->LeaveScrubMode();
}

// Draws or erases feedback for a single time without storing it in the edit set. With paint false
// every piece goes, not just the one for this time, and the playhead line is redrawn.
void TrackViewArea::DisplaySnapFeedbackAtTime(TickTime time, bool paint) {
    QV::EdgeSnapInfoSet one;
    one.Add(QV::EdgeSnapInfo(1, time));
    PaintEditFeedback(one, paint);
    if (!paint) RedrawCTILine(1);
}

// ---- the tool tip child

void TrackViewArea::ActivateToolTip(const ZAF::Point& point, TrackContentView* /*view*/, Utf16String text, bool keepOpen) {
    // The first tool tip wins: while one is up, a new text or place is ignored. Use
    // UpdateToolTipText to change the text, or ClearToolTip first.
    if (mTimelineTooltipShown || mHoverTooltipShown) return;
    mTooltip->SetTooltipText(text);
    mTooltip->SetKeepOpen(keepOpen);
    const ZAF::Rect client = ClientRect();
    if (keepOpen) {
        mTooltip->SetTooltipLocation(point);
        // A tip that stays open is placed by its location alone; its window is parked as a single
        // pixel in the corner of the area.
        mTooltip->SetPositionAndSize(ZAF::Rect::FromXYWH(client.left, client.top, 1, 1));
    } else {
        mTooltip->SetTooltipLocation(ZAF::Point{point.x - 1, point.y - 1});
        // Otherwise the child window surrounds the point: for 50,40 it covers 49,39 up to 51,41.
        mTooltip->SetPositionAndSize(ZAF::Rect::FromXYWH(point.x - 1, point.y - 1, 2, 2));
    }
    mTooltip->Show();
    mTooltip->ShowTooltip(true);
    mTimelineTooltipShown = true;
}

// Goes through screen coordinates, so it holds wherever the row sits inside the area.
ZAF::Point TrackViewArea::RowPointToAreaPoint(const TrackContentView& view, const ZAF::Point& point) const {
    return view.ClientToScreen(point) - ClientToScreen(ZAF::Point{0, 0});
}

// Places the tip two pixels under the row, keeping the point's x. Without a view the point is
// taken as area coordinates already.
void TrackViewArea::ActivateToolTipBelowRow(TrackContentView* view, const ZAF::Point& point, Utf16String text, bool keepOpen) {
    ZAF::Point at = point;
    if (view != nullptr) at = RowPointToAreaPoint(*view, ZAF::Point{point.x, view->GetSize().height + 2});
    // A row that reaches below the area would push the tip far down. With an area height of 500
    // and a row ending at 610, y becomes 502.
    at.y = std::min(at.y, GetSize().height + 2);
    ActivateToolTip(at, view, std::move(text), keepOpen);
}

void TrackViewArea::UpdateToolTipText(Utf16String text) {
    if (mTimelineTooltipShown) mTooltip->SetTooltipText(text);
}

void TrackViewArea::HideHoverToolTip() {
    if (!mHoverTooltipShown) return;
    ZAF::ToolTip::Hide();
    mHoverTooltipShown = false;
}

// The hover tip goes in any case. The timeline tip stays when it was opened to stay, unless force
// is set.
void TrackViewArea::ClearToolTip(bool force) {
    HideHoverToolTip();
    if (!mTimelineTooltipShown) return;
    if (!force && mTooltip->IsKeepOpen()) return;
    mTooltip->ShowTooltip(false);
    mTooltip->Hide();
    const ZAF::Rect client = ClientRect();
    // Shrinks the child back to one pixel in the corner, so it no longer covers the spot it was
    // shown at.
    mTooltip->SetPositionAndSize(ZAF::Rect::FromXYWH(client.left, client.top, 1, 1));
    mTimelineTooltipShown = false;
}

// ---- the playhead drag

void TrackViewArea::ShowHoverTime(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* /*view*/) {
    if (!mSequence) return;
    // The point counts from the left edge of the time part, not from the header, so no header
    // width is taken off. A pointer left of time zero gives zero.
    TickTime t = mViewStart + TrackAreaTimeScale::PixelsToTime(p.x, mTimePerPixel);
    if (t < TickTime(0)) t = TickTime(0);
    t = (mVideoStack.GetAudioFrameAlignment() != 0 ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate()).AlignToFrame(t);
    EditFeedbackState& f = *mFeedback;
    f.hoverFeedback.Clear();
    // The old feedback goes before anything else, so a move without Shift leaves no snap line
    // behind.
    SetEditFeedback(f.hoverFeedback, false);
    const float span = static_cast<float>(GetSize().width - ScrollBarWidth() - static_cast<std::int32_t>(mHeaderWidth));
    const TickTime visibleEnd = mViewStart + TrackAreaTimeScale::PixelsToTime(span, mTimePerPixel);
    if ((mods & ZAF::kModifierShift) == 0) {
        // The player follows only inside the visible range; the end itself is already outside.
        if (mViewStart <= t && t < visibleEnd && mTimelineView) mTimelineView->SetPlayerPosition(t);
        return;
    }
    // The tolerance is given in pixels and turned into time, so snapping feels the same at every
    // zoom.
    const TickTime tolerance = TrackAreaTimeScale::PixelsToTime(kSnapTolerance0, mTimePerPixel);
    QV::EdgeSnapInfoSet found;
    const TickTime s = QV::Sequence(mSequence).GetTimeBarAreaSnappingInfo(t, 1, tolerance, mSnappingFlags, found);
    QV::EdgeSnapInfoSet shown;
    // 214 is the line mask 215 without bit 1, so records of that one kind are left out and the
    // pair of images is not drawn here.
    found.GetEdgeSnapInfos(214, shown);
    if (mViewStart <= s && s < visibleEnd && mTimelineView) mTimelineView->SetPlayerPosition(s);
    f.hoverFeedback = shown;
    SetEditFeedback(f.hoverFeedback, false);
}

}  // namespace Vantrel
