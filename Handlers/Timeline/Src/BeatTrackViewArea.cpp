/*
 * Draws the beat markers of one sequence against a time scale and turns mouse drags into marker
 * moves. SetSequence binds the strip to the sequence and its marker list, and marker messages then
 * refresh the cached flag that painting depends on. The header width and the visible range must be
 * set first, because the conversions between pixels and times start from them. A press on a marker
 * records the drag state and captures the mouse, moves preview through MoveBeatMarker, and the
 * release commits through the same method and ends the drag. The playhead is drawn in a separate
 * pass over the painted strip.
 */
#include "BeatTrackViewArea.h"
#include <algorithm>
#include <cmath>
#include "Notifier.h"
#include "QV/MarkerActions.h"
#include "QV/Sequence.h"
#include "QV/SnapKind.h"
#include "ResourceModule.h"
#include "TK/INotification.h"
#include "TK/ModelMessages.h"
#include "TimelineStrips.h"
#include "TimelineFonts.h"
#include "TimelineView.h"
#include "ZAF/BitmapDB.h"
#include "ZAF/MenuFile.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ScrollBar.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Contract.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::NullInterfaceException;
using qormediatypes::TickTime;

namespace {

using strips::Opaque;
using strips::StationOf;

// A sequence without IMarkerOwner ends in a NullInterfaceException here, not in a null marker
// list.
InterfaceRef<TK::IMarkers> MarkersOf(const InterfaceRef<TK::ISequence>& sequence) {
    InterfaceRef<TK::IMarkerOwner> owner(sequence);
    if (!owner) throw NullInterfaceException();
    return owner->GetMarkers();
}

// The product is truncated: 5 at a view scale of 1.5 gives 7.
int Scaled(int n) { return static_cast<int>(n * ZAF::GetViewScaleFactor()); }

// The feedback of a marker drag: every ruler kind but markers.
constexpr std::uint32_t kMarkerMask = 213;

}  // namespace

BeatTrackViewArea::BeatTrackViewArea(TimelineView* parent) : ZAF::SubView(parent) {}

BeatTrackViewArea::~BeatTrackViewArea() = default;

// Joining and leaving go through the same two stations, so they stay in pairs. The station names
// are taken from mSequence and mMarkers as they are at the call, so the old stations must be left
// before either field changes.
void BeatTrackViewArea::Bind(bool join) {
    auto apply = [&](const qorcore::utility::ImmutableString& station) {
        if (join) qorcore::messaging::AddListener(station, this);
        else qorcore::messaging::RemoveListener(station, this);
    };
    apply(StationOf(mSequence));
    apply(StationOf(mMarkers));
}

// The old stations are left while the fields still name them, and the new ones are joined only
// after both fields are set. A null sequence also drops the marker list, so the count becomes 0
// and the strip paints nothing.
void BeatTrackViewArea::SetSequence(const InterfaceRef<TK::ISequence>& sequence) {
    if (mSequence) Bind(false);
    mSequence = sequence;
    mMarkers = {};
    if (mSequence) {
        mMarkers = MarkersOf(mSequence);
        Bind(true);
    }
    mHasBeatMarkers = CountBeatMarkers() != 0;
}

void BeatTrackViewArea::DestroySelf() {
    // The stations hold this view as a listener by plain pointer, so it has to leave them before
    // it is gone.
    if (mSequence) Bind(false);
}

bool BeatTrackViewArea::IsBeatMarker(const MarkerRef& marker) const {
    QOR_CONTRACT(marker);
    return QV::MarkerActions::IsBeatMarker(marker);
}

std::int32_t BeatTrackViewArea::CountBeatMarkers() const {
    if (!mMarkers || mMarkers->GetMarkerCount() == 0) return 0;
    std::int32_t n = 0;
    for (const auto& m : mMarkers->GetMarkers())
        if (IsBeatMarker(m)) ++n;
    return n;
}

// With invalidate false the new range shows only at the next repaint that something else causes.
void BeatTrackViewArea::SetVisibleRange(TickTime base, double timePerPixel, bool invalidate) {
    mBase = base;
    mTimePerPixel = timePerPixel;
    if (invalidate) Invalidate();
}

std::uint32_t BeatTrackViewArea::SetRefreshState(std::uint32_t state) { return strips::ApplyRefreshState(mRefreshState, state); }

void BeatTrackViewArea::FinishCreateSelf(const ZAF::Rect&) {
    SetDoubleBuffered(true);
    SetRefreshState(3);
}

void BeatTrackViewArea::SetBoundsSelf(const ZAF::Rect&) { SetRefreshState(3); }

// ---------------------------------------------------------------- pixel arithmetic

TickTime BeatTrackViewArea::PixelSpan() const { return strips::PixelSpan(mTimePerPixel); }

std::int64_t BeatTrackViewArea::Spans(TickTime t) const { return strips::WholeSpans(t, PixelSpan()); }

// The time area starts one pixel to the right of the header: a client left of 0 and a header width
// of 200 give 201.
std::int32_t BeatTrackViewArea::TimeAreaLeft() const { return ClientRect().left + static_cast<std::int32_t>(mHeaderWidth) + 1; }

// Marker and view start are each turned into whole pixel spans before they are subtracted, so
// markers keep their distances while the base scrolls. With a time area starting at 201, a marker
// at span 50 and a base at span 20 give column 231. The clamp keeps a far-off marker within 32
// bits, well outside the strip.
std::int32_t BeatTrackViewArea::MarkerColumn(const MarkerRef& marker) const {
    const std::int64_t column = Spans(marker->GetTime()) - Spans(mBase);
    return TimeAreaLeft() + static_cast<std::int32_t>(std::clamp<std::int64_t>(column, -1000000, 1000000));
}

// The way back from a pixel to a time: with the time area starting at 201 and 0.01 seconds per
// pixel, x 301 is one second after mBase. A product that is not finite counts as 0 and yields the
// base. With a sequence bound, the time is then aligned to its audio frame rate, so drags move in
// audio frames.
TickTime BeatTrackViewArea::TimeAtX(std::int32_t x) const {
    const double product = (x - TimeAreaLeft()) * mTimePerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    const TickTime t = mBase + TickTime(std::isfinite(product) ? static_cast<std::int64_t>(std::trunc(product)) : 0);
    return mSequence ? mSequence->GetAudioFrameRate().AlignToFrame(t) : t;
}

// Tests the time, not the column: the playhead counts as visible from mBase up to and including
// the time at the right end, which stops short of the scroll bar's width.
bool BeatTrackViewArea::IsCTIVisible() const {
    const ZAF::Rect c = ClientRect();
    const double width = c.left + c.Width() - ZAF::ScrollBar::GetDefaultSize() - 1 - TimeAreaLeft();
    const double ticks = width * mTimePerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    if (!std::isfinite(ticks)) return false;
    return mBase <= mCTITime && mCTITime <= mBase + TickTime(static_cast<std::int64_t>(ticks));
}

// ---------------------------------------------------------------- drawing

void BeatTrackViewArea::PaintSelf(ZAF::DC& dc) {
    // Clearing mPainted also keeps AddendumPaintSelf from drawing a playhead over a strip that was
    // not painted.
    if (!mHasBeatMarkers) {
        mPainted = false;
        return;
    }
    const ZAF::Rect c = ClientRect();
    const int h = static_cast<int>(mHeaderWidth);
    dc.FillRect(ZAF::Rect::FromXYWH(c.left, c.top, h, c.Height()), Opaque(5011));
    dc.FillRect(ZAF::Rect::FromXYWH(c.left + h - 1, c.top, 1, c.Height()), Opaque(5043));
    dc.FillRect(ZAF::Rect::FromXYWH(c.left + h - 2, c.top, 1, c.Height()), Opaque(5001));
    const ZAF::Bitmap icon = ZAF::Bitmap::LoadBitmapW(GetResourceModule(), qorcore::utility::ImmutableString("E_Beats_Sm_N.png"));
    // At a view scale of 1 the icon starts 14 + 5 + 8 = 27 pixels from the left edge. The last 8
    // are not scaled.
    const int iconX = c.left + Scaled(14) + Scaled(5) + 8;
    if (icon.IsValid()) dc.DrawImage(icon, ZAF::Point{iconX, c.top + std::max(0, (c.Height() - 2 - icon.Height()) / 2)});
    // Without a valid icon the text moves left into its place, 12 pixels after iconX. The right
    // edge is held at textLeft or beyond, so a narrow header gives an empty text rectangle and not
    // a reversed one.
    const int textLeft = iconX + (icon.IsValid() ? icon.Width() : 0) + 12;
    dc.DrawString(GetTimelineFont(2), ZAF::Rect{textLeft, c.top, std::max(textLeft, c.left + h - 2), c.bottom},
                  qorcore::utility::Localize("$$$/Fennick/Handlers/Timeline/BeatTrackHeader=Beats"), Opaque(5036),
                  ZAF::TextAlign::kLeft, ZAF::TextVAlign::kCenter, ZAF::TextTruncation::kNone);
    const ZAF::Rect area = ZAF::Rect::FromXYWH(c.left + h, c.top, c.Width() - 1 - h, c.Height());
    dc.FillRect(area, Opaque(5012));
    dc.FillRect(ZAF::Rect::FromXYWH(c.left, c.top + c.Height() - 2, c.Width(), 2), Opaque(5001));
    // The markers get an area shortened by the scroll bar's width, although the background runs on
    // beneath it.
    DrawBeatMarkers(dc, ZAF::Rect::FromXYWH(area.left, area.top, area.Width() - ZAF::ScrollBar::GetDefaultSize(), area.Height()));
    mPainted = true;
}

void BeatTrackViewArea::DrawBeatMarkers(ZAF::DC& dc, const ZAF::Rect& r) {
    if (!mMarkers || mMarkers->GetMarkerCount() == 0 || !(mTimePerPixel > 0.0)) return;
    const ZAF::Bitmap image = ZAF::BitmapDB::Get(ZAF::kBeatMarkerImage);
    for (const auto& m : mMarkers->GetMarkers()) {
        if (!IsBeatMarker(m)) continue;
        const std::int32_t column = MarkerColumn(m);
        // The column of the image's left edge alone decides: a marker whose column lies left of
        // the area is left out whole, and the right bound is exclusive.
        if (r.left <= column && column < r.right) dc.DrawImage(image, ZAF::Point{column, r.top + 1});
    }
}

void BeatTrackViewArea::AddendumPaintSelf(ZAF::DC& dc) {
    if (!mPainted || !mHasBeatMarkers || !(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel) || !IsCTIVisible()) return;
    const ZAF::Rect c = ClientRect();
    const auto x = static_cast<std::int32_t>(c.left + mHeaderWidth + (Spans(mCTITime - mBase)));
    // Remembered so that MoveCTI can erase the line from where it was last drawn.
    mCTIColumn = x;
    if (x >= 0 && x < c.left - 1 + c.Width() && dc.IsValid()) dc.DrawLine(ZAF::Point{x, c.top}, ZAF::Point{x, c.bottom}, Opaque(5033), 1);
}

// Expects SetCTITime to have run already: the new column is worked out from mCTITime, while
// mCTIColumn still holds the one last painted. Both one-pixel columns are invalidated, so the rest
// of the strip need not be redrawn during playback.
void BeatTrackViewArea::MoveCTI() {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel) || !IsCTIVisible()) return;
    const ZAF::Rect c = ClientRect();
    const int right = c.left + c.Width() - 1 - ZAF::ScrollBar::GetDefaultSize() - 1;
    const auto column = static_cast<std::int32_t>(c.left + mHeaderWidth + Spans(mCTITime - mBase));
    const auto header = static_cast<std::int32_t>(mHeaderWidth);
    for (std::int32_t x : {column, mCTIColumn})
        if (x >= header && x < right) InvalidateRect(ZAF::Rect::FromXYWH(x, c.top, 1, c.Height()));
    SetRefreshState(2);
}

// ---------------------------------------------------------------- dragging

bool BeatTrackViewArea::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    if (!mMarkers || !(mTimePerPixel > 0.0)) return true;
    const ZAF::Bitmap image = ZAF::BitmapDB::Get(ZAF::kBeatMarkerImage);
    if (image.Width() <= 0 || image.Height() <= 0) return true;
    const ZAF::Rect c = ClientRect();
    for (const auto& m : mMarkers->GetMarkers()) {
        if (!IsBeatMarker(m)) continue;
        const std::int32_t left = MarkerColumn(m);
        if (p.x < left || p.x >= left + image.Width() || p.y < c.top || p.y >= c.top + image.Height()) continue;
        mDragged = m;
        mDragStartTime = mCurrentTime = m->GetTime();
        // The distance between pointer and marker is kept for the whole drag, so the marker does
        // not jump to the pointer. Gripped at 10.2 s, a marker at 10 s gives an offset of 0.2 s,
        // and a pointer at 12.2 s then asks for 12 s.
        mGrabOffset = TimeAtX(p.x) - m->GetTime();
        mDragging = true;
        CaptureMouse();
        return true;
    }
    return true;
}

bool BeatTrackViewArea::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    if (!HasMouseCapture()) return false;
    const TickTime t = TimeAtX(p.x) - mGrabOffset;
    // mCurrentTime holds the time asked for before snapping, so pointer moves within one audio
    // frame cause no further model change.
    if (mDragging && mDragged && t != mCurrentTime) {
        mCurrentTime = t;
        MoveBeatMarker(mDragged, t, mDragStartTime, false);
    }
    return true;
}

// A press and release without a move leaves t, mCurrentTime and mDragStartTime equal, so no branch
// runs and no undo step arises. If the release brings a new time, that time is committed at once;
// an invalid time removes the marker instead.
bool BeatTrackViewArea::LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    if (HasMouseCapture()) {
        if (mDragging) {
            const TickTime t = TimeAtX(p.x) - mGrabOffset;
            if (t != mCurrentTime) {
                mCurrentTime = t;
                if (t == qormediatypes::kTime_Invalid) QV::MarkerActions::RemoveMarker(MarkersOf(mSequence), mDragged);
                else MoveBeatMarker(mDragged, t, mDragStartTime, true);
            } else if (mCurrentTime != mDragStartTime && mDragged) {
                // The last move was a preview outside the journal: the release makes it the step.
                MoveBeatMarker(mDragged, t, mDragStartTime, true);
            }
        }
        EndDrag();
        ReleaseMouse();
    }
    const ZAF::Rect c = ClientRect();
    if (mTimelineView) mTimelineView->GetBeatMarkerOffsetAt(ZAF::Point{p.x - static_cast<int>(mHeaderWidth) - c.left, p.y});
    return true;
}

// The drag's snap lines go with it.
void BeatTrackViewArea::EndDrag() {
    // Both times go back to kTime_Invalid, so no later comparison can take them for those of a
    // running drag. The notifier is told only if lines were showing.
    mDragging = false;
    mDragged = {};
    mDragStartTime = mCurrentTime = qormediatypes::kTime_Invalid;
    if (!mSnapFeedback.empty()) {
        mSnapFeedback.Clear();
        if (mNotifier) mNotifier->DisplaySnapFeedback(mSnapFeedback, false);
    }
}

// Snaps the wanted time, shows the snap lines and hands the move to the marker actions; final
// tells a preview from the committed move. Negative times skip the snapping and leave the earlier
// lines as they are. dragStart travels along because the marker's own time has already been
// changed by the previews when the release comes.
void BeatTrackViewArea::MoveBeatMarker(const MarkerRef& marker, TickTime t, TickTime dragStart, bool final) {
    if (!marker || !mSequence) return;
    TickTime at = t;
    if (t >= TickTime(0) && mNotifier) {
        QV::EdgeSnapInfoSet found;
        at = QV::Sequence(mSequence).GetTimeBarAreaSnappingInfo(t, QV::kSnapKind_Marker, mNotifier->GetSnappingThreshold(0),
                                                               static_cast<std::uint32_t>(mNotifier->GetSnappingFlags()), found);
        QV::EdgeSnapInfoSet shown;
        found.GetEdgeSnapInfos(kMarkerMask, shown);
        mSnapFeedback = shown;
        mNotifier->DisplaySnapFeedback(mSnapFeedback, false);
    }
    const auto markers = MarkersOf(mSequence);
    if (!markers || markers->GetMarkerCount() == 0) return;
    // A marker is never moved onto another one's time; a release there keeps where the drag
    // last left it, as one step.
    for (const auto& m : markers->GetMarkers())
        if (m->GetTime() == at && !qorcore::classref::IsSameObject(m, marker)) {
            if (!final) return;
            at = marker->GetTime();
            break;
        }
    QV::MarkerActions::SetMarkerTime(markers, marker, at, dragStart, final);
}

bool BeatTrackViewArea::RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    const auto file = ZAF::CreateNewMenuFromFile(GetResourceModuleRef(), "kResTLBeatTrackContextMenu", "Menus_Win");
    const ZAF::Rect c = ClientRect();
    if (mTimelineView) mTimelineView->GetBeatMarkerOffsetAt(ZAF::Point{p.x - static_cast<int>(mHeaderWidth) - c.left, p.y});
    if (!file) return true;
    if (const auto menu = file->GetSubMenu(0)) ZAF::MenuUtils::TrackContextMenu(menu, p, this, true);
    return true;
}

// The press showed the menu and carried out what was chosen; the release only ends that click.
// It is taken here so that it reaches nothing else, and it leaves a left-button drag of a marker
// that may still be going on as it is.
bool BeatTrackViewArea::RightButtonUpSelf(const ZAF::Point&, const ZAF::KeyModifiers&) { return true; }

void BeatTrackViewArea::ReceiveMessage(const qorcore::messaging::Message& message) {
    const auto* changed = qorcore::messaging::MessageCast<TK::MarkersChangedMessage>(message);
    if (!changed) return;
    // The recount runs for a change in whichever marker list, but only a change in the bound one
    // repaints. It comes first because the repaint depends on its result.
    mHasBeatMarkers = CountBeatMarkers() != 0;
    if (mHasBeatMarkers && qorcore::classref::IsSameObject(changed->markers, mMarkers)) Invalidate();
}

}  // namespace Vantrel
