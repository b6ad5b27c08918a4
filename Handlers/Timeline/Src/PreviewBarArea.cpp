/*
 * Draws a bar that shows which stretches of a sequence have a preview status, with a line at the
 * current time on top. SetSequence joins the stations of the sequence and its video track group
 * and loads the status list; ReceiveMessage later replaces that list when a change is announced.
 * SetVisibleRange supplies the base time and scale by which ColumnOf turns times into pixel
 * columns. Segments are painted only when a sequence, its list and a positive finite scale are
 * present.
 */
#include "PreviewBarArea.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "TK/INotification.h"
#include "TimelineColors.h"
#include "TimelineView.h"
#include "ZAF/ScrollBar.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::NullInterfaceException;
using qormediatypes::TickTime;

namespace {

ZAF::Color Opaque(std::int32_t id) {
    const auto c = GetTimelineColor(id);
    return ZAF::Color{c.red, c.green, c.blue, 255};
}

// An object without a notification interface raises NullInterfaceException, so a station is never
// silently left unjoined.
qorcore::utility::ImmutableString StationOf(const InterfaceRef<qorcore::classref::Unknown>& object) {
    InterfaceRef<TK::INotification> n(object);
    if (!n) throw NullInterfaceException();
    return n->GetStationName();
}

// Stands for a start with no lower limit. PaintPreviewSegments compares against this exact value,
// so such a start is neither aligned to a frame nor converted to a column.
constexpr TickTime kOpenStart(-qormediatypes::kTime_Max.GetTicks());

}  // namespace

PreviewBarArea::PreviewBarArea(TimelineView* parent) : ZAF::SubView(parent) {}

PreviewBarArea::~PreviewBarArea() = default;

// Joins or leaves both stations with the same code, so the two stay symmetrical. It reads
// mSequence, which must be set.
void PreviewBarArea::Bind(bool join) {
    auto apply = [&](const qorcore::utility::ImmutableString& station) {
        if (join) qorcore::messaging::AddListener(station, this);
        else qorcore::messaging::RemoveListener(station, this);
    };
    apply(StationOf(mSequence));
    if (auto group = mSequence->GetVideoTrackGroup()) apply(StationOf(group));
}

void PreviewBarArea::SetSequence(const InterfaceRef<TK::ISequence>& sequence) {
    // Leaving has to happen while mSequence is still the old one; after the assignment the old
    // stations could no longer be reached from here.
    if (mSequence) Bind(false);
    mPreviewInfo.reset();
    mSequence = sequence;
    if (mSequence) {
        Bind(true);
        InterfaceRef<TK::IVideoTrackGroup> video(mSequence->GetVideoTrackGroup());
        if (!video) throw NullInterfaceException();
        auto info = std::make_shared<TK::WrappedPreviewInfoVector>();
        video->GetPreviewInfo(kOpenStart, qormediatypes::kTime_Max, *info);
        mPreviewInfo = std::move(info);
    }
    Invalidate();
}

void PreviewBarArea::SetContentWidth(std::int32_t width) {
    if (width != mContentWidth) mContentWidth = width;
}

void PreviewBarArea::SetVisibleRange(TickTime base, double timePerPixel, bool redraw, bool) {
    mBase = base;
    mTimePerPixel = timePerPixel;
    if (redraw) {
        SetRefreshState(3);
        Invalidate();
    }
}

// Keeps a stronger pending state: 4 gives way only to 1, and 3 is not lowered to 2. A request for
// 2 while 3 is pending therefore leaves 3. The state before the call is returned in each case.
std::uint32_t PreviewBarArea::SetRefreshState(std::uint32_t state) {
    const std::uint32_t before = mRefreshState;
    if (before == 4 && state != 1) return before;
    if (before == 3 && state == 2) return before;
    mRefreshState = state;
    return before;
}

void PreviewBarArea::FinishCreateSelf(const ZAF::Rect&) {
    SetDoubleBuffered(true);
    SetRefreshState(3);
}

void PreviewBarArea::SetBoundsSelf(const ZAF::Rect&) { SetRefreshState(3); }

// One pixel's time, whole ticks; the time a zoom of 0 could never reach.
TickTime PreviewBarArea::PixelSpan() const {
    const double perSecond = 1.0 / mTimePerPixel;
    if (perSecond == 0.0 || !std::isfinite(perSecond)) return qormediatypes::kTime_Max;
    return TickTime(static_cast<std::int64_t>(static_cast<double>(TickTime::kTicksPerSecond) / perSecond));
}

// Time and base are each rounded down to the pixel grid before subtracting, so a segment's width
// does not change as the base scrolls. With a span of 10 ticks and a base of 25, time 41 gives 4 -
// 2 = 2, where dividing the difference would give 1.
std::int64_t PreviewBarArea::ColumnOf(TickTime t) const {
    // At least one tick, since an extreme zoom could cut the span to 0 and the division below
    // would fail.
    const std::int64_t span = std::max<std::int64_t>(1, PixelSpan().GetTicks());
    auto spans = [&](std::int64_t ticks) {
        std::int64_t q = ticks / span;
        // Integer division rounds toward zero, so negative times need one less: -5 over a span of
        // 10 belongs to column -1, not 0.
        if (ticks % span != 0 && ticks < 0) --q;
        return q;
    };
    return spans(t.GetTicks()) - spans(mBase.GetTicks());
}

TickTime PreviewBarArea::VisibleEnd() const {
    const double ticks = mContentWidth * mTimePerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    // A product that is not finite or too large for the tick type counts as an open end, which
    // avoids an out-of-range cast and an overflow in the sum.
    if (!std::isfinite(ticks) || ticks >= static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2)) return qormediatypes::kTime_Max;
    return mBase + TickTime(static_cast<std::int64_t>(ticks));
}

// Measures with the client width, while VisibleEnd uses the content width. Both ends count as
// visible.
bool PreviewBarArea::IsCTIVisible() const {
    const double ticks = ClientRect().Width() * mTimePerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    if (!std::isfinite(ticks)) return false;
    return mBase <= mCTITime && mCTITime <= mBase + TickTime(static_cast<std::int64_t>(ticks));
}

void PreviewBarArea::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect c = ClientRect();
    dc.FillRect(ZAF::Rect::FromXYWH(c.left, c.top, c.Width(), c.Height() - 1), Opaque(5029));
    dc.FillRect(ZAF::Rect::FromXYWH(c.left, c.bottom - 1, c.Width(), 1), Opaque(5030));
    if (mTimePerPixel > 0.0 && std::isfinite(mTimePerPixel) && mSequence && mPreviewInfo) PaintPreviewSegments(dc, c);
    mPainted = true;
}

void PreviewBarArea::PaintPreviewSegments(ZAF::DC& dc, const ZAF::Rect& c) {
    const qormediatypes::FrameRate rate = mSequence->GetVideoFrameRate();
    const TickTime visibleEnd = VisibleEnd();
    TickTime previousEnd = kOpenStart;
    for (const auto& entry : *mPreviewInfo) {
        TickTime start = entry.start;
        // A start may not reach back before the end of the last segment kept, so overlapping
        // entries are not painted over each other. This depends on the entries coming in time
        // order.
        if (start != kOpenStart) start = std::max(rate.AlignToFrame(start), previousEnd);
        TickTime end = entry.end;
        if (end != qormediatypes::kTime_Max) {
            const TickTime aligned = rate.AlignToFrame(end);
            // An end that is off the frame grid is extended by one frame from its aligned
            // position.
            end = aligned == end ? end : aligned + rate.FrameDuration();
        }
        if (!(start < end && start < visibleEnd && end >= mBase)) continue;
        // Set before the status is tested, so a segment that gets no colour still pushes back the
        // start of the next.
        previousEnd = end;
        std::int32_t color = 0;
        if (entry.status == TK::kPreviewStatus_NeedsRender) color = entry.flag != 0 ? 5031 : 5032;
        else if (entry.status == TK::kPreviewStatus_Disabled) color = 5045;
        else continue;
        // Columns clamped to the bar, so open ends stay in pixel range.
        const std::int64_t c1 = std::clamp<std::int64_t>(start == kOpenStart ? -1 : ColumnOf(start), -1, c.Width() + 1);
        // In a bar 800 pixels wide, columns -300 and 5000 become -1 and 801, so the cast to int
        // below stays in range.
        const std::int64_t c2 = std::clamp<std::int64_t>(end == qormediatypes::kTime_Max ? c.Width() + 1 : ColumnOf(end), -1, c.Width() + 1);
        if (c2 <= c1) continue;
        dc.FillRect(ZAF::Rect::FromXYWH(c.left + static_cast<int>(c1), c.top, static_cast<int>(c2 - c1), c.Height()), Opaque(color));
    }
}

void PreviewBarArea::AddendumPaintSelf(ZAF::DC& dc) {
    if (!mPainted || !(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel) || !IsCTIVisible()) return;
    const ZAF::Rect c = ClientRect();
    const auto x = static_cast<std::int32_t>(ColumnOf(mCTITime));
    // Remembered so that MoveCTI can ask for the old line's column to be repainted.
    mCTIColumn = x;
    if (x >= 0 && x < c.left + c.Width() && dc.IsValid()) dc.DrawLine(ZAF::Point{x, c.top}, ZAF::Point{x, c.bottom}, Opaque(5033), 1);
}

void PreviewBarArea::MoveCTI() {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel) || !IsCTIVisible()) return;
    const ZAF::Rect c = ClientRect();
    const int right = c.left + c.Width() - ZAF::ScrollBar::GetDefaultSize();
    const auto column = static_cast<std::int32_t>(c.left - 1 + ColumnOf(mCTITime));
    if (column >= 0 && column < right) InvalidateRect(ZAF::Rect::FromXYWH(column, c.top, 1, c.Height()));
    if (mCTIColumn >= 0 && mCTIColumn < right) InvalidateRect(ZAF::Rect::FromXYWH(mCTIColumn, c.top, 1, c.Height()));
    // Asks for the weaker state, so a pending 3 or 4 stays in force.
    SetRefreshState(2);
}

void PreviewBarArea::ReceiveMessage(const qorcore::messaging::Message& message) {
    const std::shared_ptr<TK::WrappedPreviewInfoVector>* info = nullptr;
    TickTime start, end;
    if (const auto* m = qorcore::messaging::MessageCast<TK::PreviewStatusChangedMessage>(message)) {
        info = &m->info;
        start = m->start;
        end = m->end;
    } else if (const auto* r = qorcore::messaging::MessageCast<TK::RefreshRTStatusMessage>(message)) {
        info = &r->info;
        start = r->start;
        end = r->end;
    }
    if (!info) return;
    // The list is replaced even when the change lies outside the visible range, so that a later
    // scroll paints current data; only the repaint depends on the overlap.
    mPreviewInfo = *info;
    if (start <= VisibleEnd() && end >= mBase) {
        Invalidate();
        Redraw();
    }
}

}  // namespace Vantrel
