/*
 * Keeps the state of the time ruler and converts between times and pixels. Most setters that
 * affect the picture store the value and call Invalidate, and PaintSelf later draws from the
 * stored members. Time per pixel, base time and left inset together define the visible range that
 * TimeToX, XToTime and GetZoomOut share. The mark and work area setters send no message by
 * themselves, because the mouse code calls them during a drag and then broadcasts its own typed
 * message on mStation.
 */
#include "ZAF/TimeBarControl.h"
#include <algorithm>
#include <cmath>
#include "HostPolicy.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/TimeBarMessages.h"
#include "qorcore/messaging/Messaging.h"

namespace ZAF {

using qormediatypes::TickTime;

// True for the changing and changed messages of the work in point, the work out point and both
// together. The work bar's double click message is not among them.
bool IsWorkAreaMessage(const qorcore::messaging::Message& m) {
    const auto id = m.GetMessageID();
    return id == WorkInTimeChangingMessage::ID() || id == WorkInTimeChangedMessage::ID() ||
           id == WorkOutTimeChangingMessage::ID() || id == WorkOutTimeChangedMessage::ID() ||
           id == WorkInOutTimeChangingMessage::ID() || id == WorkInOutTimeChangedMessage::ID();
}

// The zoom limiter is kept as a bare pointer and the destructor does not delete it, so its owner
// has to manage its lifetime.
TimeBarControl::TimeBarControl(SubView* parent, ZoomLimiter* zoomLimiter)
    : SubView(parent),
      mStation(qorcore::messaging::RegisterUniqueStation("zaf.timebar")),
      mZoomStation(qorcore::messaging::RegisterUniqueStation("zaf.timebar.zoom")),
      mZoomLimiter(zoomLimiter) {}

TimeBarControl::~TimeBarControl() {
    qorcore::messaging::DisposeStation(mZoomStation);
    qorcore::messaging::DisposeStation(mStation);
}

bool TimeBarControl::Create(SubView* parent, const Point& origin, int width, bool thin, bool scrubbing) {
    mThin = thin;
    mScrubbing = scrubbing;
    // The parent is replaced only when it differs from the one given to the constructor; if that
    // fails, creation stops before any window rectangle is set up.
    if (parent != GetParent() && !SetParent(parent)) return false;
    return SubView::Create(Rect::FromXYWH(origin.x, origin.y, std::max(0, width), Height()), true);
}

int TimeBarControl::Height() const {
    return static_cast<int>(host::policy::kTimeBarHeight * GetViewScaleFactor());
}

void TimeBarControl::Enable(bool enable) {
    if (enable == mEnabled) return;
    mEnabled = enable;
    Invalidate();
}

TickTime TimeBarControl::GetZoomOut() const {
    // Written as a negated comparison so that NaN is caught as well as zero and negative values.
    // The initial -1.0 means no zoom has been set, and the range then ends where it begins.
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return mBase;
    const int width = std::max(0, ClientRect().Width() - mLeftInset);
    // With a client width of 1003, an inset of 3 and 0.01 seconds per pixel, the result is 10
    // seconds after the base.
    return mBase + TickTime::FromSeconds(width * mTimePerPixel);
}

void TimeBarControl::SetTime(TickTime time) {
    if (time == mTime) return;
    mTime = time;
    Invalidate();
    // The new time is stored before the broadcast, so a listener that calls GetTime reads the new
    // value. Setting an equal time returns early and sends nothing.
    EditTimeChangedProgramaticallyMessage m;
    m.time = time;
    qorcore::messaging::BroadcastMessage(mStation, m);
}

void TimeBarControl::SetCursorPosition(TickTime time) {
    if (time == mCursor) return;
    mCursor = time;
    Invalidate();
}

void TimeBarControl::SetMarkIn(TickTime time) {
    if (time == mMarkIn) return;
    mMarkIn = time;
    Invalidate();
}

void TimeBarControl::SetMarkOut(TickTime time) {
    if (time == mMarkOut) return;
    mMarkOut = time;
    Invalidate();
}

void TimeBarControl::SetMarkInOutPoints(TickTime in, TickTime out) {
    SetMarkIn(in);
    SetMarkOut(out);
}

void TimeBarControl::UseWorkBar(bool use) {
    mWorkBar = use;
    Invalidate();
}

void TimeBarControl::SetWorkIn(TickTime time) { SetWorkInOutPoints(time, mWorkOut); }
void TimeBarControl::SetWorkOut(TickTime time) { SetWorkInOutPoints(mWorkIn, time); }

void TimeBarControl::SetWorkInOutPoints(TickTime in, TickTime out) {
    if (in == mWorkIn && out == mWorkOut) return;
    mWorkIn = in;
    mWorkOut = out;
    Invalidate();
}

void TimeBarControl::SetWorkInOut(TickTime in, TickTime out, bool notify) {
    // Redrawing is skipped for an unchanged area, but with notify the message still goes out.
    SetWorkInOutPoints(in, out);
    if (!notify) return;
    WorkInOutTimeChangedMessage m;
    m.in = in;
    m.out = out;
    qorcore::messaging::BroadcastMessage(mStation, m);
}

void TimeBarControl::SetMarkers(const qorcore::classref::InterfaceRef<TK::IMarkers>& markers) {
    mMarkers = markers;
    Invalidate();
}

void TimeBarControl::SetDVDMarkers(const qorcore::classref::InterfaceRef<TK::IMarkers>& markers) {
    mDVDMarkers = markers;
    Invalidate();
}

void TimeBarControl::UseDVDMarkers(bool use) {
    mUseDVDMarkers = use;
    Invalidate();
}

void TimeBarControl::ShowSequenceMarkers(bool show) {
    mShowSequenceMarkers = show;
    Invalidate();
}

void TimeBarControl::ShowDVDMarkers(bool show) {
    mShowDVDMarkers = show;
    Invalidate();
}

void TimeBarControl::SetVideoTimecodeDisplay(int timeDisplay, int style, qormediatypes::FrameRate rate, double maxPixelsPerFrame) {
    mVideo = TimeDisplaySetting{timeDisplay, style, rate, maxPixelsPerFrame};
    Invalidate();
}

void TimeBarControl::SetAudioTimecodeDisplay(int timeDisplay, int style, qormediatypes::FrameRate rate, double maxPixelsPerFrame) {
    mAudio = TimeDisplaySetting{timeDisplay, style, rate, maxPixelsPerFrame};
    Invalidate();
}

void TimeBarControl::UseVideoTimecodeDisplay() {
    mUseAudio = false;
    Invalidate();
}

void TimeBarControl::UseAudioTimecodeDisplay() {
    mUseAudio = true;
    Invalidate();
}

void TimeBarControl::SetZeroPointOffset(TickTime time) {
    if (time == mZeroPoint) return;
    mZeroPoint = time;
    Invalidate();
}

double TimeBarControl::TimeToX(TickTime time) const {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return mLeftInset;
    // With base 10 s, inset 3 and 0.02 seconds per pixel, 11 s lies at 3 + 1 / 0.02 = 53.
    // XToTime(53) leads back to 11 s.
    return mLeftInset + (time - mBase).GetSeconds() / mTimePerPixel;
}

TickTime TimeBarControl::XToTime(int x) const {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return mBase;
    return mBase + TickTime::FromSeconds((x - mLeftInset) * mTimePerPixel);
}

TimeBarControl::Rows TimeBarControl::GetRows() const {
    const int h = ClientRect().Height();
    // The rows scale with the height in integer steps: a height of 30 gives 0, 8, 20, 25 and 30,
    // and a height of 45 gives 0, 12, 30, 37 and 45.
    return Rows{0, h * 8 / 30, h * 20 / 30, h * 25 / 30, h};
}

int TimeBarControl::GetBeatMarkerOffset() const {
    const Rows rows = GetRows();
    return (rows.markerTop + rows.markerBottom) / 2;
}

}  // namespace ZAF
