/*
 * Paints one track row's content and decides when it must be repainted. PaintSelf widens the clip
 * to a full-height strip and hands it to DrawTrack, which lays down the background, then items,
 * effects or keyframes by row kind, and the divider line last. DrawItemRange walks the clip track
 * through the pixel grid made from mViewStart and mSecondsPerPixel, which SetVisibleTimeRange
 * stores. The invalidation methods do not paint themselves; they request a later paint.
 * DestroySelf clears mRow, so the methods that use the row test it first.
 */
#include "TrackContentView.h"
#include "ParewayEditor.h"
#include "QV/ParewayManager.h"
#include "qorcore/classref/Exceptions.h"
#include <algorithm>
#include <cmath>
#include "ControlPointEditor.h"
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "ZAF/ColorManager.h"
#include "MediaRequestCache.h"
#include "QV/MediaMessages.h"
#include "SelectionEditor.h"
#include "TK/ITrack.h"
#include "TK/ITrackItemSelection.h"
#include "TimelineColors.h"
#include "TrackColorIDs.h"
#include "TimelineFonts.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/ScaleFactor.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

namespace {
ZAF::Color ToColor(const KEL::ParamColor<unsigned char>& c, std::uint8_t alpha = 255) { return ZAF::Color{c.red, c.green, c.blue, alpha}; }
}  // namespace

// The label band is 16 pixels times the UI scale, rounded: 20 at a scale of 1.25, 24 at 1.5.
TrackContentView::TrackContentView(TrackTypeViewArea* stack, TrackView* row, std::uint8_t playbackDrawingMode,
                                   std::int32_t playbackPosition)
    : ZAF::SubView(row), mStack(stack), mRow(row), mAnimatingMode(playbackDrawingMode), mAnimatingX(playbackPosition),
      mLabelFont(GetTimelineFont(1)), mSelectedLabelFont(GetTimelineFont(7)),
      mLabelBand(static_cast<std::int32_t>(std::lround(ZAF::GetScaleFactor() * 16.0f))) {
    // Registered for the object's whole life and removed in the destructor; the memory reclaimer
    // station is instead joined in OnCreate and left in DestroySelf.
    qorcore::messaging::AddListener(QV::kStation_MediaRelinking, this);
}

TrackContentView::~TrackContentView() {
    qorcore::messaging::RemoveListener(QV::kStation_MediaRelinking, this);
    // A view never outlives its requests, also when it is deleted without being destroyed.
    CancelMediaRequestsForView(static_cast<MediaRequestView*>(this));
}

void TrackContentView::FinishCreateSelf(const ZAF::Rect& /*bounds*/) { OnCreate(); }

void TrackContentView::OnCreate() { qorcore::messaging::AddListener(QV::kStation_MemoryReclaimer, this); }

void TrackContentView::DestroySelf() {
    qorcore::messaging::RemoveListener(QV::kStation_MemoryReclaimer, this);
    CancelMediaRequestsForView(static_cast<MediaRequestView*>(this));
    // mEditorController stays null until the controller has been loaded, so a view torn down
    // before that has nothing to detach.
    if (mEditorController) mEditorController->GetControlPointEditor().DetachContentView(mEditorController, this);
    // Cleared last, so the row is still reachable through this view during the calls above.
    // Afterwards DrawTrack returns at once, the request getters give empty references and
    // RowClipTrack throws.
    mRow = nullptr;
}

void TrackContentView::Dispose() {
    CancelMediaRequestsForView(static_cast<MediaRequestView*>(this));
    if (mEditorController) mEditorController->GetControlPointEditor().DetachContentView(mEditorController, this);
    // No member may be touched after this, and the caller's pointer is dead once Dispose returns.
    // The destructor cancels the requests again, which covers a plain delete.
    delete this;
}

// Both stations the view listens to arrive here and are told apart by message type; other messages
// are ignored. Relinking counts as done when both numbers agree, so 3 of 5 clears the flag and 5
// of 5 sets it.
void TrackContentView::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (const auto* reclaim = qorcore::messaging::MessageCast<QV::ReleaseReclaimAppMemoryMessage>(message))
        SetMemoryReclaimPending(reclaim->pending);
    else if (const auto* relink = qorcore::messaging::MessageCast<QV::MediaRelinkingProgress>(message))
        OnRelinkingProgress(relink->done, relink->total);
}

// ---- row access

InterfaceRef<TK::IClipTrack> TrackContentView::RowClipTrack() const {
    // Throws in three cases: the row is gone, it has no track, or its track does not offer the
    // clip track interface. Callers therefore get a usable reference without testing it.
    if (!mRow) throw qorcore::classref::NullInterfaceException();
    const InterfaceRef<TK::ITrack> track = mRow->GetTrack();
    InterfaceRef<TK::IClipTrack> clipTrack(track);
    if (!clipTrack) throw qorcore::classref::NullInterfaceException();
    return clipTrack;
}

bool TrackContentView::IsRowExpanded() const { return mRow && mRow->IsExpanded(); }

bool TrackContentView::RowRefusesClipEdits() const { return mRow && mRow->UsesKeyframeDisplay(); }

bool TrackContentView::IsTrackLocked() const {
    if (!mRow) return false;
    const InterfaceRef<TK::ITrack> track = mRow->GetTrack();
    return track && track->IsLocked();
}

bool TrackContentView::IsItemSelected(const ItemRef& item) const {
    // Falls back to the row's controller while the view has none of its own; with neither, the
    // item counts as unselected.
    EditorController* controller = mEditorController ? mEditorController : (mRow ? mRow->GetEditorController() : nullptr);
    return controller != nullptr && controller->GetSelectionEditor().IsItemSelected(item);
}

InterfaceRef<TK::ISequence> TrackContentView::GetRequestSequence() const {
    return mRow ? mRow->GetSequence() : InterfaceRef<TK::ISequence>();
}

InterfaceRef<TK::ITrack> TrackContentView::GetRequestTrack() const { return mRow ? mRow->GetTrack() : InterfaceRef<TK::ITrack>(); }

// ---- small drawing helpers

const TrackContentView::Color& TrackContentView::GetBlackColor() {
    static const Color kBlack(0, 0, 0);
    return kBlack;
}

void TrackContentView::FillRectWithOpacity(ZAF::DC& dc, const ZAF::Rect& rect, const Color& color, double opacity) {
    // Adding 0.5 rounds to the nearest step, so an opacity of 0.5 gives 128. The clamp keeps
    // values outside 0 to 1 from wrapping in the 8-bit alpha: 1.2 becomes 255, not 50.
    const int alpha = std::clamp(static_cast<int>(opacity * 255.0 + 0.5), 0, 255);
    dc.FillRect(rect, ToColor(color, static_cast<std::uint8_t>(alpha)));
}

void TrackContentView::SetClipBox(ZAF::DC& dc, const ZAF::Rect& rect) {
    if (dc.IsValid()) dc.SetClipBox(rect);
}

// Draws nothing in this class; being virtual, it is the hook through which a subclass can mark
// locked items.
void TrackContentView::DrawLockedOverlay(ZAF::DC& /*dc*/, const ZAF::Rect& /*rect*/) {}

// ---- painting

void TrackContentView::PaintSelf(ZAF::DC& dc) {
    if (!dc.IsValid()) return;
    const ZAF::Rect client = ClientRect();
    const ZAF::Rect clip = dc.GetClipBox();
    // Left and right come from the clip, but top and bottom from the client area. DrawItemRange
    // takes the items' vertical extent from this rectangle, so passing the clip's own height would
    // squash clips into the part being repainted.
    const ZAF::Rect dirty{clip.left, client.top, clip.right, client.bottom};
    DrawTrack(dc, client, dirty);
}

void TrackContentView::PaintHighlight(ZAF::DC& dc) {
    // The phase runs from 0 to 11 and advances once per painted highlight; the early return below
    // leaves it where it is.
    if (mHighlightPhase == 12) mHighlightPhase = 0;
    EditorController* controller = mEditorController ? mEditorController : (mRow ? mRow->GetEditorController() : nullptr);
    if (controller) {
        InterfaceRef<TK::ITrackItemSelection> selection;
        controller->GetSelectionEditor().GetCurrentSelection(selection);
        const InterfaceRef<TK::ITrackItemGroup> group(selection);
        // A non-empty selection that spans time limits the highlight to the four workflow steps
        // listed below. Without a manager the step is 0, which is not among them, so nothing is
        // painted.
        if (group && group->GetItemCount() > 0 && group->GetStart() < group->GetEnd()) {
            const LD::LodestepManager* manager = LD::LodestepManager::Instance();
            const std::uint32_t step = manager ? manager->GetWorkflowStepID() : 0;
            if (step != 1504 && step != 1552 && step != 1860 && step != 2104) return;
        }
    }
    const ZAF::Rect client = ClientRect();
    const ZAF::Rect clip = dc.GetClipBox();
    const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
    PaintLodestepHighlight(dc, client, ZAF::Rect{clip.left, client.top, clip.right, client.bottom}, ZAF::Color{c.red, c.green, c.blue, 255});
    ++mHighlightPhase;
}

void TrackContentView::SetPaintHighlight(bool on) {
    ZAF::SubView::SetPaintHighlight(on);
    // Restarts the pulse from its first phase whether the highlight goes on or off.
    mHighlightPhase = 0;
    Invalidate();
}

void TrackContentView::DrawTrack(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& dirty) {
    if (!dc.IsValid() || !mRow) return;
    // Whatever no item covers shows the track's background.
    dc.FillRect(ZAF::Rect{dirty.left, client.top, dirty.right, client.bottom}, ToColor(GetTimelineColor(5012)));
    // Kinds 1 and 2 draw items, and an expanded row in keyframe display then gets the chooser and
    // keyframes on top of them. Kinds 3 and 4 draw the effects band alone, and not even that in
    // application type 4.
    const std::uint32_t kind = mRow->GetKind();
    if (kind == 1 || kind == 2) DrawItemRange(dc, client, dirty);
    if (kind == 3 || kind == 4) {
        if (ZUN::GetApplicationType() != 4) DrawTrackEffectsBand(dc, client, client);
    } else if (mRow->UsesKeyframeDisplay() && mRow->IsExpanded()) {
        DrawTrackEffectsChooser(dc, client);
        DrawTrackKeyframes(dc, ZAF::Rect{dirty.left, client.top, dirty.right, client.bottom});
    }
    // Drawn after the items so that they cannot cover the bottom pixel row; the divider parts
    // below then paint over this line where they exist.
    dc.FillRect(ZAF::Rect::FromXYWH(client.left, client.bottom - 1, client.Width(), 1), ToColor(GetTimelineColor(5042)));
    // The track area's divider line under the row, with the in/out range when it is targeted.
    TrackViewArea* area = mStack ? mStack->GetTrackViewArea() : nullptr;
    std::vector<TrackViewArea::DividerPart> parts;
    std::int32_t y = 0;
    if (area && area->GetInOutDivider(this, parts, y)) {
        // The parts are in the track area's coordinates. With the view's left edge 120 pixels
        // right of the area's, dx is 120 and a part starting at 150 is drawn at 30.
        const int dx = ClientToWindow(ZAF::Point{0, 0}).x - area->ClientToWindow(ZAF::Point{0, 0}).x;
        for (const auto& part : parts)
            dc.FillRect(ZAF::Rect{part.left - dx, client.bottom - 1, part.right - dx, client.bottom}, ToColor(GetTimelineColor(part.colorID)));
    }
}

// The items are found by search, one step a drawn item: a run of items narrower than a pixel is
// one pixel item, and the items it covers are passed over by jumping to the first item that
// ends in a later pixel. Past such an item only the spans of the items are looked up (no item is
// made) until one is wide enough to draw, and touching one-pixel items are filled as one run. A
// frame costs the pixels it draws, however many items lie under them.
void TrackContentView::DrawItemRange(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& dirty) {
    const ContentPixelGrid grid = Grid();
    // Times before zero are skipped, so a view scrolled left of the sequence start begins its
    // search at zero.
    const TickTime t0 = std::max(grid.TimeAt(dirty.left), qormediatypes::kTime_Zero);
    const TickTime t1 = grid.TimeAt(dirty.right);
    // An empty range leaves before RowClipTrack, which can throw.
    if (!(t0 < t1)) return;
    const InterfaceRef<TK::IClipTrack> clipTrack = RowClipTrack();
    const bool locked = IsTrackLocked();
    std::int32_t lastRight = dirty.left;
    std::int32_t runLeft = 0, runRight = 0;  // the one-pixel run not yet filled
    const auto flush = [&] {
        if (runRight > runLeft) DrawOnePixelItem(dc, ZAF::Rect{runLeft, dirty.top, runRight, dirty.bottom}, locked);
        runLeft = runRight = 0;
    };
    const auto addToRun = [&](std::int32_t left, std::int32_t right) {
        // Extends the run only when the new piece starts exactly where it ends. A run of 10 to 11
        // followed by 11 to 12 becomes 10 to 12; a piece starting at 15 fills the old run and
        // opens a new one.
        if (left != runRight || runRight <= runLeft) {
            flush();
            runLeft = left;
        }
        runRight = right;
    };
    bool dense = false;
    for (TickTime t = t0;;) {
        ItemRef item;
        TickTime start, end;
        if (dense) {
            if (!clipTrack->GetItemSpanAt(t, start, end)) break;
        } else {
            item = clipTrack->GetItemAt(t);
            if (!item) break;
            start = item->GetStart();
            end = item->GetEnd();
        }
        // Items are visited in time order, so the first one starting at or beyond the right edge
        // ends the walk.
        if (!(start < t1)) break;
        const std::int32_t x = grid.XOf(start);
        // An item without an end is drawn to a fixed far right coordinate instead of converting
        // kTime_Max to a pixel.
        const std::int32_t right = end >= qormediatypes::kTime_Max ? 32767 : grid.XOf(end);
        const std::int32_t width = right - x;
        TickTime next = end;
        if (width < 1) {
            dense = true;
            // With lastRight at 10, an item whose x and right are both 11 fills 10 to 11 and moves
            // lastRight to 11. Another item ending in pixel 11 then adds nothing.
            if (right > lastRight) {
                addToRun(lastRight, right);
                lastRight = right;
            }
            // Every item that ends before the next pixel would add nothing to the run.
            next = std::max(end, grid.PixelStart(static_cast<std::int64_t>(lastRight) + 1) - TickTime(1));
        } else if (width == 1) {
            addToRun(x, x + 1);
            lastRight = x + 1;
        } else {
            // In dense mode just the span was read, so the item itself is fetched now that it is
            // wide enough to draw.
            if (!item) item = clipTrack->GetItemAt(t);
            if (!item) break;
            // Fills the pending run first, because the wide item breaks it; dense mode ends below
            // and the next step fetches an item again.
            flush();
            // The rectangle covers the item's full width, even where it begins left of the dirty
            // strip, so its contents keep their place during a partial repaint.
            DrawTrackItem(dc, client, ZAF::Rect{x, dirty.top, right, dirty.bottom}, item, IsItemSelected(item));
            lastRight = x + width;
            dense = false;
        }
        if (end >= qormediatypes::kTime_Max || next >= qormediatypes::kTime_Max) break;
        t = next;
    }
    // A run that reaches the end of the walk is still pending here and would otherwise not be
    // painted.
    flush();
}

void TrackContentView::DrawTimeRange(ZAF::DC& dc, const ZAF::Rect& client, TickTime start, TickTime end) {
    if (!dc.IsValid()) return;
    const ContentPixelGrid grid = Grid();
    const TickTime t0 = grid.TimeAt(client.left);
    const TickTime t1 = grid.TimeAt(client.right);
    // Ranges that merely touch the visible one are skipped: one ending exactly at t0 has nothing
    // to show.
    if (!(start < t1 && t0 < end)) return;
    const TickTime s = std::max(start, t0);
    const TickTime e = std::min(t1, end);
    std::int32_t x = grid.XOf(s);
    // Takes in one more pixel on the left, except at the view's edge: a range starting at pixel 40
    // is repainted from 39.
    if (x > 0) --x;
    const ZAF::Rect rect{x, client.top, grid.XOf(e), client.bottom};
    DrawTrack(dc, client, rect);
}

void TrackContentView::DrawTrackItem(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& itemRect, ItemRef item, bool selected) {
    switch (item->GetType()) {
        case TK::kTrackItemType_Empty: DrawEmptyItem(dc, client, itemRect, item, selected); break;
        case TK::kTrackItemType_Clip: DrawClipItem(dc, client, itemRect, item, selected); break;
        case TK::kTrackItemType_Transition: DrawTransitionItem(dc, client, itemRect, item, selected); break;
        default: break;
    }
}

void TrackContentView::DrawOnePixelItem(ZAF::DC& dc, const ZAF::Rect& rect, bool locked) {
    // Stops a pixel short of the bottom, leaving that row to the divider line.
    dc.FillRect(ZAF::Rect{rect.left, rect.top, rect.right, rect.bottom - 1}, ToColor(GetTimelineColor(5001)));
    if (locked) DrawLockedOverlay(dc, ZAF::Rect{rect.left, rect.top + 1, rect.right, rect.bottom - 1});
}

// ---- what the row and the stack call

void TrackContentView::SetVisibleTimeRange(TickTime start, double secondsPerPixel, bool force, bool update) {
    const TickTime oldStart = mViewStart;
    const double oldSecondsPerPixel = mSecondsPerPixel;
    // The new range is stored before any test, so a call with neither force nor update still
    // changes the grid used by the next paint.
    mViewStart = start;
    mSecondsPerPixel = secondsPerPixel;
    if (force) {
        InvalidateWithTrackArea();
        return;
    }
    if (!update) return;
    if (secondsPerPixel != oldSecondsPerPixel) {
        InvalidateWithTrackArea();
        return;
    }
    // Expanded rows showing track keyframes are repainted even when the scroll is smaller than a
    // pixel.
    if (RowRefusesClipEdits() && IsRowExpanded() && ShowsTrackKeyframes()) {
        InvalidateWithTrackArea();
        return;
    }
    const ContentPixelGrid old(oldStart, oldSecondsPerPixel);
    // Both starts are measured on the old grid, which is valid because the zoom is unchanged here.
    // At 0.01 seconds a pixel, moving from 1.000 to 1.004 gives 0 and no repaint, while moving to
    // 1.030 gives -3.
    const std::int32_t dx = TimeToX(old.PixelIndex(oldStart) - old.PixelIndex(start));
    if (dx != 0) InvalidateWithTrackArea();
}

void TrackContentView::UpdateTimeRange(TickTime start, TickTime end) {
    // The media requests for the range are invalidated before the repaint is requested, so the
    // next paint does not run ahead of that.
    if (mRow) InvalidateMediaRequests(mRow->GetSequence(), static_cast<MediaRequestView*>(this), start, end, true);
    Invalidate();
}

void TrackContentView::InvalidateItem(ItemRef item) {
    if (!item) {
        Invalidate();
        return;
    }
    ZAF::Rect r;
    GetItemRect(ClientRect(), item, r);
    // One pixel wider on both sides than the item, so edges drawn on the neighbouring columns are
    // refreshed too.
    InvalidateRect(ZAF::Rect{r.left - 1, r.top, r.right + 1, r.bottom});
}

void TrackContentView::InvalidateWithTrackArea() {
    Invalidate();
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->RequestRefresh();
}

// Neither the on flag nor the style is used: the items of this row are invalidated, and the
// repaint asks the selection editor for their current state.
void TrackContentView::DrawItemsHighlighted(const std::vector<ItemRef>& items, bool /*on*/, std::uint8_t /*style*/) {
    for (const ItemRef& item : items)
        if (ConcernsItem(item)) InvalidateItem(item);
}

bool TrackContentView::ConcernsItem(const ItemRef& item) const {
    if (!item || !mRow) return false;
    // Compares object identity, so the item must belong to this row's very track, not to one that
    // merely looks equal.
    return qorcore::classref::IsSameObject(item->GetTrack(), mRow->GetTrack());
}

void TrackContentView::RedrawInOutRange() {
    if (mStack && mStack->GetTrackViewArea()) mStack->GetTrackViewArea()->DrawInOutRange(this);
}

void TrackContentView::SetAnimating(std::int32_t mode, std::int32_t x) {
    mAnimatingMode = mode;
    mAnimatingX = x;
}


bool TrackContentView::ShowsKeyframesForItem(const ItemRef& /*item*/) { return false; }

bool TrackContentView::IsKeyframeStyleZero() { return mRow && mRow->GetKeyframeStyle() == 0; }

bool TrackContentView::IsOnSyncIndicator(const ItemRef& item, const ZAF::Point& p, std::uint8_t /*modifiers*/) {
    return HitTestSyncIndicatorAt(item, p);
}

void TrackContentView::DrawClipBand(ItemRef /*item*/, InterfaceRef<qorcore::classref::Unknown> /*media*/) {}

void TrackContentView::DrawSectionOverlay(ItemRef /*item*/, InterfaceRef<qorcore::classref::Unknown> /*media*/) {}

void TrackContentView::DrawTrimmableSections(ZAF::DC& dc, ItemRef item, const ZAF::Rect& itemRect) {
    // The mode is tested before the editor is fetched, so a missing editor throws only while the
    // mode is on.
    if (!dc.IsValid() || !QV::Pareway::GetParewayManagerInstance()->IsParewayModeOn()) return;
    const InterfaceRef<ParewayEditor> editor = ParewayEditor::GetInstance();
    if (!editor) throw qorcore::classref::NullInterfaceException();
    editor->DrawTrimmableSections(dc, this, item, itemRect);
}

}  // namespace Vantrel
