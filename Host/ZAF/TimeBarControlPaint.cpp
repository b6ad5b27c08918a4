// The time ruler control's drawing: background, work bar, in/out bar, ticks with their
// labels, markers, the hover line and the current-time mark.
#include <algorithm>
#include <cmath>
#include "HostPolicy.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/PolicyColor.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/TimeBarControl.h"
#include "ZAF/TimeBarTicks.h"

namespace ZAF {

using qormediatypes::TickTime;

namespace {

// NaN fails the first comparison and infinity the second, so drawing goes on only with a finite,
// positive scale.
bool UsableZoom(double spp) { return spp > 0.0 && std::isfinite(spp); }

// Limits x to 100 pixels beyond the client area before rounding, because a distant time at a close
// zoom can exceed the range of an int. In a client area from 0 to 800, an x of 5000000000 becomes
// 900, still out of view.
int Column(double x, const Rect& c) { return static_cast<int>(std::lround(std::clamp(x, c.left - 100.0, c.right + 100.0))); }

}  // namespace

// Draws in list order, so later markers cover earlier ones; MarkerAt searches backwards to match.
// Visibility switches are tested by the caller.
void TimeBarControl::PaintMarkers(DC& dc, const qorcore::classref::InterfaceRef<TK::IMarkers>& list, bool disc) const {
    if (!list) return;
    const Rect c = ClientRect();
    const Rows rows = GetRows();
    const Color color = PolicyColor(disc ? host::policy::kTimeBarDVDMarkerColor : host::policy::kTimeBarMarkerColor);
    const int half = std::max(2, static_cast<int>(3 * GetViewScaleFactor()));
    const TK::MarkerList markers = disc ? list->GetMarkers() : list->GetMarkersOfKind(TK::MarkerKind::kSequence);
    for (const auto& m : markers) {
        const double px = TimeToX(m->GetTime());
        // Tested on the unlimited position, with half a marker's width to spare, so one whose
        // centre is just outside still shows its edge.
        if (px < c.left - half || px > c.right + half) continue;
        const int x = Column(px, c);
        const int top = rows.markerTop + 1, bottom = rows.markerBottom;
        // The sides run straight down for three fifths of the height and then narrow to the point
        // at the marker's time. With top 1 and bottom 8 the shoulder is at 1 + 7 * 3 / 5 = 5.
        const int shoulder = top + (bottom - top) * 3 / 5;
        dc.FillPolygon({Point{x - half, top}, Point{x + half + 1, top}, Point{x + half + 1, shoulder}, Point{x, bottom},
                        Point{x - half, shoulder}},
                       color);
        if (m->GetDuration() > TickTime(0)) {
            const int end = Column(TimeToX(m->GetTime() + m->GetDuration()), c);
            // A marker with a duration gets a strip two pixels high from its time to its end, at
            // least one pixel wide however far the view is zoomed out.
            dc.FillRect(Rect{x, top, std::max(x + 1, end), top + 2}, color);
        }
    }
}

// Paints from back to front, so the order of the blocks decides what covers what: bars, ticks,
// markers, hover line and last the current-time mark.
void TimeBarControl::PaintSelf(DC& dc) {
    const Rect c = ClientRect();
    const Rows rows = GetRows();
    dc.FillRect(c, PolicyColor(host::policy::kTimeBarBackgroundColor));
    // Without a usable zoom no time has a position, so the ruler stays an empty background.
    if (!UsableZoom(mTimePerPixel)) return;
    const Color thumb = PolicyColor(host::policy::kTimeBarThumbColor);
    const int thumbWidth = std::max(2, static_cast<int>(2 * GetViewScaleFactor()));

    // The work bar along the bottom.
    if (mWorkBar && mWorkOut >= mWorkIn && mWorkIn != qormediatypes::kTime_Invalid) {
        const int x0 = Column(TimeToX(mWorkIn), c), x1 = Column(TimeToX(mWorkOut), c);
        // An empty work area, with in equal to out, still shows as a bar one pixel wide.
        dc.FillRect(Rect{x0, rows.inOutBottom + 1, std::max(x0 + 1, x1), rows.workBottom - 1},
                    PolicyColor(host::policy::kTimeBarWorkAreaColor));
        // Both thumbs lie inside the ends: the in thumb grows to the right of its time and the out
        // thumb to the left.
        dc.FillRect(Rect{x0, rows.inOutBottom + 1, x0 + thumbWidth, rows.workBottom - 1}, thumb);
        dc.FillRect(Rect{x1 - thumbWidth, rows.inOutBottom + 1, x1, rows.workBottom - 1}, thumb);
    }

    // The in/out bar above it, and a thumb at each point that is set.
    const bool hasIn = mMarkIn != qormediatypes::kTime_Invalid, hasOut = mMarkOut != qormediatypes::kTime_Invalid;
    if (hasIn || hasOut) {
        // A missing mark is replaced by the edge of the control, so with only an in mark the bar
        // runs from there to the right edge.
        const int x0 = hasIn ? Column(TimeToX(mMarkIn), c) : c.left;
        const int x1 = hasOut ? Column(TimeToX(mMarkOut), c) : c.right;
        // No bar is drawn when the out mark is not to the right of the in mark, but the thumbs of
        // the marks that are set still are.
        if (x1 > x0) dc.FillRect(Rect{x0, rows.labelBottom + 1, x1, rows.inOutBottom}, PolicyColor(host::policy::kTimeBarInOutColor));
        if (hasIn) dc.FillRect(Rect{x0, rows.labelBottom, x0 + thumbWidth, rows.inOutBottom + 1}, thumb);
        if (hasOut) dc.FillRect(Rect{x1 - thumbWidth, rows.labelBottom, x1, rows.inOutBottom + 1}, thumb);
    }

    // Ticks and labels on round values of the display in use.
    const TimeDisplaySetting& display = Display();
    TimeBarTickRequest request;
    // The left edge lies before the base time by the inset, 0.06 s for 3 pixels at 0.02 seconds
    // per pixel. The limit keeps ticks from starting before the minimum time.
    request.first = std::max(mTimeMin, XToTime(c.left));
    request.last = XToTime(c.right);
    request.secondsPerPixel = mTimePerPixel;
    request.labelSpacing = host::policy::kTimeBarLabelSpacing * GetViewScaleFactor();
    request.rate = display.rate;
    request.timeDisplay = display.kind;
    request.zeroPoint = mZeroPoint;
    const Color tick = PolicyColor(host::policy::kTimeBarTickColor);
    const Font font("Sans", std::max(7.0f, 8.0f * GetViewScaleFactor()));
    // Labelled ticks cross the whole label row and the others only its lowest quarter, or two
    // pixels if that is more. With the row from 8 to 20, they start at 8 and 17.
    const int majorTop = rows.markerBottom, minorTop = rows.labelBottom - std::max(2, (rows.labelBottom - rows.markerBottom) / 4);
    for (const auto& t : ComputeTimeBarTicks(request)) {
        const int x = Column(TimeToX(t.time), c);
        dc.DrawLine(Point{x, t.labelled ? majorTop : minorTop}, Point{x, rows.labelBottom}, tick);
        if (t.labelled) dc.DrawText(font, Point{x + 3, rows.markerBottom - 1}, t.label, tick);
    }

    // Markers.
    if (mShowSequenceMarkers) PaintMarkers(dc, mMarkers, false);
    if (mUseDVDMarkers && mShowDVDMarkers) PaintMarkers(dc, mDVDMarkers, true);

    // The hover line, then the current-time mark with its head.
    if (mCursor != qormediatypes::kTime_Invalid) {
        const double px = TimeToX(mCursor);
        // Unlike the current-time mark, the hover line has no width to show from outside, so it is
        // dropped as soon as its position leaves the client area.
        if (px >= c.left && px <= c.right) {
            const int x = Column(px, c);
            dc.DrawLine(Point{x, rows.markerBottom}, Point{x, c.bottom}, PolicyColor(host::policy::kTimeBarCursorColor));
        }
    }
    const double px = TimeToX(mTime);
    // The margin of 6 pixels lets part of the head show while its centre is just past an edge.
    if (px >= c.left - 6 && px <= c.right + 6) {
        const int x = Column(px, c);
        const Color head = PolicyColor(host::policy::kTimeBarPlayheadColor);
        const int half = std::max(3, static_cast<int>(4 * GetViewScaleFactor()));
        dc.FillPolygon({Point{x - half, c.top}, Point{x + half + 1, c.top}, Point{x, c.top + half + 1}}, head);
        dc.DrawLine(Point{x, c.top}, Point{x, c.bottom}, head, 1);
    }
    // Has to stay last, since it lays the background colour over the finished drawing to mute all
    // of it.
    if (!mEnabled) dc.FillRect(c, PolicyColor(host::policy::kTimeBarBackgroundColor), 0.5f);
}

}  // namespace ZAF
