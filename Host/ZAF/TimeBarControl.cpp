#include "ZAF/TimeBarControl.h"
#include <algorithm>
#include <cmath>
#include "HostPolicy.h"
#include "KEL/Timecode.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/PolicyColor.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/TimeBarMessages.h"
#include "qorcore/messaging/Messaging.h"

namespace ZAF {

bool IsWorkAreaMessage(const qorcore::messaging::Message& m) {
    const auto id = m.GetMessageID();
    return id == WorkInTimeChangingMessage::ID() || id == WorkInTimeChangedMessage::ID() ||
           id == WorkOutTimeChangingMessage::ID() || id == WorkOutTimeChangedMessage::ID() ||
           id == WorkInOutTimeChangingMessage::ID() || id == WorkInOutTimeChangedMessage::ID();
}

TimeBarControl::TimeBarControl(SubView* parent)
    : SubView(parent), mStation(qorcore::messaging::RegisterUniqueStation("zaf.timebar")) {}

TimeBarControl::~TimeBarControl() { qorcore::messaging::DisposeStation(mStation); }

bool TimeBarControl::Create(SubView* parent, const Point& origin, int width, bool thin, bool scrubbing) {
    mThin = thin;
    mScrubbing = scrubbing;
    if (parent != GetParent() && !SetParent(parent)) return false;
    return SubView::Create(Rect::FromXYWH(origin.x, origin.y, std::max(0, width), Height()), true);
}

int TimeBarControl::Height() const {
    return static_cast<int>(host::policy::kTimeBarHeight * GetViewScaleFactor());
}

void TimeBarControl::SetTime(qormediatypes::TickTime time) {
    if (time == mTime) return;
    mTime = time;
    Invalidate();
}

void TimeBarControl::SetCursorPosition(qormediatypes::TickTime time) {
    if (time == mCursor) return;
    mCursor = time;
    Invalidate();
}

void TimeBarControl::SetWorkInOut(qormediatypes::TickTime in, qormediatypes::TickTime out, bool notify) {
    mWorkIn = in;
    mWorkOut = out;
    Invalidate();
    if (!notify) return;
    WorkInOutTimeChangedMessage m;
    m.in = in;
    m.out = out;
    qorcore::messaging::BroadcastMessage(mStation, m);
}

double TimeBarControl::TimeToX(qormediatypes::TickTime time) const {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return mLeftInset;
    return mLeftInset + (time - mBase).GetSeconds() / mTimePerPixel;
}

qormediatypes::TickTime TimeBarControl::XToTime(int x) const {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return mBase;
    return mBase + qormediatypes::TickTime::FromSeconds((x - mLeftInset) * mTimePerPixel);
}

namespace {

// The tick step in seconds: the smallest of a fixed ladder (frames up to hours) whose width in
// pixels reaches the label spacing.
double TickStepSeconds(double secondsPerPixel, double frameSeconds, double spacing) {
    static const double kLadder[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 18000, 36000};
    const double wanted = spacing * secondsPerPixel;
    for (double frames : {1.0, 2.0, 5.0, 10.0}) {
        if (frames * frameSeconds >= wanted && frames * frameSeconds < 1.0) return frames * frameSeconds;
    }
    for (double s : kLadder) {
        if (s >= wanted) return s;
    }
    return 86400.0;
}

}  // namespace

void TimeBarControl::PaintSelf(DC& dc) {
    const Rect c = ClientRect();
    dc.FillRect(c, PolicyColor(host::policy::kTimeBarBackgroundColor));
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return;

    // The work area band along the bottom.
    if (mWorkOut > mWorkIn) {
        const int x0 = static_cast<int>(std::clamp(TimeToX(mWorkIn), -1.0, c.right + 1.0));
        const int x1 = static_cast<int>(std::clamp(TimeToX(mWorkOut), -1.0, c.right + 1.0));
        const int bandHeight = std::max(2, c.Height() / 6);
        dc.FillRect(Rect{x0, c.bottom - bandHeight, x1, c.bottom}, PolicyColor(host::policy::kTimeBarWorkAreaColor));
    }

    // Ticks and labels.
    const double frameSeconds = mFrameRate.IsValid() ? mFrameRate.FrameDuration().GetSeconds() : 1.0 / 30.0;
    const double spacing = host::policy::kTimeBarLabelSpacing * GetViewScaleFactor();
    const double step = TickStepSeconds(mTimePerPixel, frameSeconds, spacing);
    const Color tick = PolicyColor(host::policy::kTimeBarTickColor);
    const double firstSeconds = mBase.GetSeconds() - mLeftInset * mTimePerPixel;
    const double lastSeconds = firstSeconds + c.Width() * mTimePerPixel;
    const double start = std::floor(std::max(0.0, firstSeconds) / step) * step;
    const Font font("Sans", std::max(8.0f, 10.0f * GetViewScaleFactor()));
    int drawn = 0;
    for (double s = start; s <= lastSeconds && drawn < 500; s += step, ++drawn) {
        const auto t = qormediatypes::TickTime::FromSeconds(s);
        const int x = static_cast<int>(std::lround(TimeToX(t)));
        dc.DrawLine(Point{x, c.bottom - c.Height() / 2}, Point{x, c.bottom}, tick);
        for (int k = 1; k < 4; ++k) {
            const int minor = static_cast<int>(std::lround(TimeToX(qormediatypes::TickTime::FromSeconds(s + k * step / 4))));
            dc.DrawLine(Point{minor, c.bottom - c.Height() / 5}, Point{minor, c.bottom}, tick);
        }
        const auto label = KEL::Timecode::ToText(t + mZeroPoint, mFrameRate, mTimeDisplay);
        dc.DrawText(font, Point{x + 3, c.top + 2}, label, tick);
    }

    // The current-time line.
    const double px = TimeToX(mTime);
    if (px >= c.left - 1 && px <= c.right + 1) {
        const int x = static_cast<int>(std::lround(px));
        dc.DrawLine(Point{x, c.top}, Point{x, c.bottom}, PolicyColor(host::policy::kTimeBarPlayheadColor), 1);
    }
}

}  // namespace ZAF
