/*
 * Turns wheel, gesture, slider, paging and scroll bar input into a new pair of left-edge time and
 * seconds per pixel. A handler computes the wanted pair, has the zoom limiter constrain it, and
 * hands it to SetVisibleBaseTime, which stores it and passes it on to the sub-views. The zoom is
 * time per pixel, so a larger value shows more time and zooms out. FollowPlayhead differs in that
 * it just computes a base and leaves applying it to its caller.
 */
#include "TimelineView.h"
#include "TimelineViewSupport.h"
#include "LD/LodestepManager.h"

// The timeline view: zoom and horizontal scrolling.
namespace Vantrel {

using namespace timelineview;

// ---------------------------------------------------------------- zoom and scrolling

TickTime TimelineView::PixelsToTicks(double pixels, double timePerPixel) const {
    return SecondsToTicks(pixels * timePerPixel);
}

// Without a limiter the request passes unchanged, so callers check IsUsableZoom themselves.
void TimelineView::ConstrainTimePerPixel(const double& requested, double& result) const {
    if (mZoomLimiter) {
        mZoomLimiter->ConstrainTimePerPixel(requested, result);
    } else {
        result = requested;
    }
}

void TimelineView::ConstrainVisibleBaseTime(const TickTime& requested, const double& timePerPixel, TickTime& result) const {
    if (mZoomLimiter) {
        mZoomLimiter->ConstrainVisibleBaseTime(requested, timePerPixel, result);
    } else {
        result = requested;
    }
}

// Sent after zooms that did not come from the slider, such as wheel and gesture;
// OnZoomSliderChanged does not send it.
void TimelineView::BroadcastZoomSliderRefresh() {
    msg::BroadcastMessage(kStationFilterView, RUV::RefreshZoomSliderPositionMessage());
}

// Applies base and zoom as given, without constraining them, so callers pass values that went
// through the Constrain methods. An unchanged pair returns early, even when redraw is true.
// Members are updated before the sub-views are told, so code that runs in response sees the new
// range.
void TimelineView::SetVisibleBaseTime(TickTime base, double timePerPixel, bool redraw, bool second) {
    if (mRangeGuard) return;
    if (base == mVisibleBaseTime && timePerPixel == mTimePerPixel) return;
    // Never adopt a zoom that is not a positive finite number: the view keeps its last one.
    if (!IsUsableZoom(timePerPixel)) return;
    if (mZoomLimiter) mZoomLimiter->SetVisibleBaseTime(base, timePerPixel);
    mVisibleBaseTime = base;
    mTimePerPixel = timePerPixel;
    if (mSequence) {
        SaveVisibleBaseTime(base);
        SaveTimePerPixel(timePerPixel);
    }
    if (mPreviewBarArea) mPreviewBarArea->SetVisibleRange(base, timePerPixel, redraw, second);
    if (mBeatTrackViewArea) mBeatTrackViewArea->SetVisibleRange(base, timePerPixel, redraw);
    if (mTrackViewArea) mTrackViewArea->SetVisibleTimeRange(base, timePerPixel, redraw, second);
    if (mTimeBarArea) {
        // While the time bar takes the new range, a nested call to this method returns at once,
        // which prevents a loop between the two.
        mRangeGuard = true;
        mTimeBarArea->SetVisibleRange(base, timePerPixel, redraw, second);
        mRangeGuard = false;
    }
    if (mScrollBar) {
        // The bar gets the range first without a redraw, then the content width, and the redraw
        // request goes with the last call, when both are in place.
        mScrollBar->SetVisibleRange(base, timePerPixel, false);
        mScrollBar->SetContentWidth(mContentWidth);
        mScrollBar->SetVisibleRange(base, timePerPixel, redraw);
    }
    UpdateZoomSlider();
}

// Zooms while keeping one time fixed on screen: the one under the mouse, or else the middle of the
// view. When zooming in with mCurrentTime in view, that time is moved to the middle instead.
void TimelineView::ChangeZoom(double requested, bool aroundMouse) {
    if (mCommander) mCommander->SetZoomChanged(true);
    // A request that is not a positive finite number (a zero-width fit, a zero slider factor)
    // leaves the zoom as it is.
    if (!IsUsableZoom(requested) || !IsUsableZoom(mTimePerPixel)) return;
    double n = requested;
    // The anchor arithmetic below must use the constrained zoom, since that is the one applied;
    // with the requested value the fixed point would drift at the limits.
    ConstrainTimePerPixel(requested, n);
    const double t = mTimePerPixel;
    TickTime base;
    if (aroundMouse) {
        const ZAF::Point mouse = ScreenToClient(ZAF::GetGlobalMousePosition());
        const ZAF::Rect c = ClientRect();
        const int left = c.left + mHeaderWidth;
        const int right = c.right - ZAF::ScrollBar::GetDefaultSize();
        // A view narrower than its header column has no time area: the anchor is its left edge.
        const int p = std::max(0, std::min(right, std::max(mouse.x, left)) - left);
        // The time at pixel p is base + p * t and must equal the new base + p * n. With p = 200, t
        // = 0.5 and n = 0.25 the base moves forward by 50 seconds.
        base = mVisibleBaseTime + SecondsToTicks(p * (t - n));
    } else {
        const TickTime oldSpan = PixelsToTicks(mContentWidth, t);
        const TickTime newSpan = PixelsToTicks(mContentWidth, n);
        // With 800 pixels, going from 0.5 to 0.25 shrinks the span from 400 to 200 seconds, so the
        // base moves by 200 - 100 = 100 seconds and the middle stays put.
        base = mVisibleBaseTime + oldSpan / 2 - newSpan / 2;
        if (newSpan < oldSpan && mCurrentTime >= mVisibleBaseTime && mCurrentTime <= mVisibleBaseTime + oldSpan)
            base = mCurrentTime - newSpan / 2;
    }
    TickTime constrained;
    ConstrainVisibleBaseTime(base, n, constrained);
    SetVisibleBaseTime(constrained, n, true, false);
    EndWorkflowHint();
}

// Uses the anchor equation of ChangeZoom with a pixel supplied by the caller, but neither notifies
// mCommander nor ends the workflow hint.
void TimelineView::ZoomAroundPixel(std::int32_t x, double requested) {
    if (!IsUsableZoom(requested) || !IsUsableZoom(mTimePerPixel)) return;
    double n = requested;
    ConstrainTimePerPixel(requested, n);
    const TickTime base = mVisibleBaseTime + SecondsToTicks((x - ClientRect().left) * (mTimePerPixel - n));
    TickTime constrained;
    ConstrainVisibleBaseTime(base, n, constrained);
    SetVisibleBaseTime(constrained, n, true, false);
}

void TimelineView::HorizontalScroll(const ZAF::Point&, const ZAF::KeyModifiers& modifiers, int steps) {
    if (!mSequence) return;
    if (modifiers & ZAF::kModifierAlt) {
        // Two steps multiply the time per pixel by 1.2, and minus two divide it by 1.2, so
        // opposite turns cancel out unless a limit intervenes.
        double factor = std::abs(steps) * 0.1 + 1.0;
        if (steps < 0) factor = 1.0 / factor;
        ChangeZoom(factor * mTimePerPixel, true);
        BroadcastZoomSliderRefresh();
        return;
    }
    // Positive steps move towards earlier times: 3 steps are -30 pixels. Widening before the
    // multiplication avoids integer overflow.
    const std::int64_t pixels = static_cast<std::int64_t>(steps) * -10;
    if (pixels == 0 || !IsUsableZoom(mTimePerPixel)) return;
    TickTime base;
    ConstrainVisibleBaseTime(mVisibleBaseTime + PixelsToTicks(static_cast<double>(pixels), mTimePerPixel), mTimePerPixel,
                             base);
    SetVisibleBaseTime(base, mTimePerPixel, true, false);
}

bool TimelineView::GestureMagnifySelf(float magnification) {
    // A magnification of 0.5 gives a factor of 1.2, so 0.6 seconds per pixel becomes 0.5. Zero
    // gives a factor of 1 and keeps the zoom.
    const double factor = std::fabs(magnification) * 0.4 + 1.0;
    const double value = magnification > 0 ? mTimePerPixel / factor : mTimePerPixel * factor;
    ChangeZoom(value, false);
    BroadcastZoomSliderRefresh();
    return true;
}

// Moves by one full content width: 800 pixels at 0.5 seconds per pixel are 400 seconds. Mode does
// not alter the distance; mode 1 sets the last flag, provided the limiter left the wanted base
// untouched.
void TimelineView::ShowNextScreen(std::int32_t direction, std::int32_t mode) {
    QOR_CONTRACT((direction == kShowNextScreenDirection_NextPage && (mode == 0 || mode == 1)) ||
                 (direction == kShowNextScreenDirection_PreviousPage && mode == kShowNextScreenMode_NormalScrolling));
    if (!IsUsableZoom(mTimePerPixel)) return;
    const TickTime page = PixelsToTicks(mContentWidth, mTimePerPixel);
    const TickTime wanted = direction == kShowNextScreenDirection_PreviousPage ? mVisibleBaseTime - page
                                                                               : mVisibleBaseTime + page;
    TickTime base;
    ConstrainVisibleBaseTime(wanted, mTimePerPixel, base);
    SetVisibleBaseTime(base, mTimePerPixel, true, mode == 1 && base == wanted);
}

// Mode 1 pages: in a 1000-pixel view the base stays while the playhead is between pixels 50 and
// 950. Beyond the right bound it is put at pixel 50, before the left bound at pixel 900, unless
// the limiter shifts the base. Mode 2 keeps it in the middle, and centred tells whether the
// limiter allowed that. In other modes neither output is written, so the caller must initialise
// both.
void TimelineView::FollowPlayhead(TickTime playhead, TickTime& newBase, bool& centred) {
    if (mPlayScrollMode == 1) {
        centred = false;
        const double lowFactor = 1 - 0.95;
        const double bandFactor = 0.95 - 0.05;
        const TickTime right = mVisibleBaseTime + PixelsToTicks(0.95 * mContentWidth, mTimePerPixel);
        const TickTime left = mVisibleBaseTime + PixelsToTicks(lowFactor * mContentWidth, mTimePerPixel);
        if (playhead >= left && playhead <= right) {
            newBase = mVisibleBaseTime;
        } else if (playhead > right) {
            ConstrainVisibleBaseTime(playhead - PixelsToTicks(lowFactor * mContentWidth, mTimePerPixel), mTimePerPixel,
                                     newBase);
        } else {
            ConstrainVisibleBaseTime(playhead - PixelsToTicks(bandFactor * mContentWidth, mTimePerPixel), mTimePerPixel,
                                     newBase);
        }
    } else if (mPlayScrollMode == 2) {
        const TickTime wanted = playhead - PixelsToTicks(mContentWidth, mTimePerPixel) / 2;
        ConstrainVisibleBaseTime(wanted, mTimePerPixel, newBase);
        centred = newBase == wanted;
    }
}

void TimelineView::ApplyFrameAlignment(std::uint32_t alignment) {
    if (mZoomLimiter) mZoomLimiter->SetAudioFrameAlignment(alignment);
    if (!mSequence) return;
    mFrameAlignment = alignment;
    if (!mSubViewsCreated) return;
    mTrackViewArea->SetAudioFrameAlignment(alignment);
    mTimeBarArea->SetAudioFrameAlignment(alignment);
    // Asks the limiter what it makes of a request for 0.0 and zooms out to that value if the view
    // is finer. This relies on the limiter having received the new alignment above. Without a
    // limiter k stays 0 and nothing changes.
    if (alignment == 0) {
        double k = 0.0;
        ConstrainTimePerPixel(0.0, k);
        if (k > mTimePerPixel) {
            ChangeZoom(k, false);
            BroadcastZoomSliderRefresh();
        }
    }
}

// The slider works in pixels per second, the reciprocal of the view's zoom, hence the final 1.0 /
// z. The end positions take the limits directly, free of rounding from pow. With limits 1 and 101,
// exponent 2 and position 50 of 100, z is 100 * 0.25 + 1 = 26.
void TimelineView::OnZoomSliderChanged(std::int32_t position, std::int32_t maximum) {
    if (!mZoomLimiter || maximum <= 0) return;  // a slider without travel names no zoom
    double zmin = 0.0, zmax = 0.0;
    mZoomLimiter->CalculateZoomFactors(zmin, zmax);
    double z;
    if (position == 0) {
        z = zmin;
    } else if (position == maximum) {
        z = zmax;
    } else {
        const double e = mZoomLimiter->GetSliderExponent(maximum);
        z = (zmax - zmin) * std::pow(static_cast<double>(position) / maximum, e) + zmin;
    }
    if (!(z > 0.0) || !std::isfinite(z)) return;
    ChangeZoom(1.0 / z, false);
}

void TimelineView::OnScrollHorizontal(std::int32_t kind, std::int32_t position) {
    // A destructor does this so that the early return below is covered as well as the normal end.
    struct Hint {
        TimelineView* view;
        ~Hint() { view->EndWorkflowHint(); }
    } hint{this};  // ignored or not, a scroll ends the workflow's zoom and scroll hints
    // SetVisibleBaseTime moves the scroll bar itself; ignoring programmatic changes keeps that
    // from coming back as a user scroll.
    if (!mScrollBar || mScrollBar->IsChangingProgrammatically() || position < 0 || kind == 0) return;
    const double r = mScrollBar->GetRangeDivisor();
    // Position 300 with a divisor of 4 stands for 1200 pixels, which at 0.5 seconds per pixel is
    // 600 seconds. A divisor of 0 means the position is already in pixels.
    const double units = r != 0.0 ? position * r : static_cast<double>(position);
    const TickTime wanted = SecondsToTicks(units * mScrollBar->GetTimePerPixel());
    TickTime base;
    mNotifier->ConstrainVisibleBaseTime(wanted, mScrollBar->GetTimePerPixel(), base);
    mNotifier->SetVisibleBaseTime(base, mScrollBar->GetTimePerPixel(), true);
}

}  // namespace Vantrel
