#pragma once
#include <cstdint>
#include "HostExport.h"
#include "ZAF/SubView.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace ZAF {

// The host's time ruler control: the state a time ruler keeps (visible range, current time
// mark, hover cursor, work area, maximum time, time display), the messages it broadcasts on its
// value-change station, and its plain drawing: a background, the work-area band, ticks with
// timecode labels at a spacing that suits the zoom, and the current-time line.
//
// The visible range: the time at the control's x = GetLeftInset() is the slid-to base time, and
// every pixel lasts the time per pixel.
class HOST_API TimeBarControl : public SubView {
public:
    explicit TimeBarControl(SubView* parent = nullptr);
    ~TimeBarControl() override;

    // Creates the control under parent at origin with the given width and the ruler's height.
    // The two options are the host's (a thin style and a scrubbing switch) and are stored.
    bool Create(SubView* parent, const Point& origin, int width, bool thin, bool scrubbing);
    using SubView::Create;

    // The ruler's height: the policy's design height times the view scale, truncated.
    int Height() const;
    // The command handler of the control (the control itself).
    Commander* GetCommander() { return this; }
    const qorcore::utility::ImmutableString& GetValueChangeStationID() const noexcept { return mStation; }

    void SetTimePerPixel(double secondsPerPixel) { mTimePerPixel = secondsPerPixel; }
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }
    // Slides the visible range so that it begins at base.
    void SlideZoom(qormediatypes::TickTime base) { mBase = base; }
    qormediatypes::TickTime GetVisibleBaseTime() const noexcept { return mBase; }
    // Pixels at the left before the time area starts (the ruler begins 3 pixels inside the
    // header column).
    void SetLeftInset(int pixels) { mLeftInset = pixels; }
    int GetLeftInset() const noexcept { return mLeftInset; }

    // The current-time mark.
    void SetTime(qormediatypes::TickTime time);
    qormediatypes::TickTime GetTime() const noexcept { return mTime; }
    // The hover time (kTime_Invalid: none).
    void SetCursorPosition(qormediatypes::TickTime time);
    qormediatypes::TickTime GetCursorPosition() const noexcept { return mCursor; }

    // The work area; with notify, the Changed messages are broadcast on the value-change station.
    void SetWorkInOut(qormediatypes::TickTime in, qormediatypes::TickTime out, bool notify = false);
    qormediatypes::TickTime GetWorkIn() const noexcept { return mWorkIn; }
    qormediatypes::TickTime GetWorkOut() const noexcept { return mWorkOut; }

    void SetTimeMax(qormediatypes::TickTime time) { mTimeMax = time; }
    qormediatypes::TickTime GetTimeMax() const noexcept { return mTimeMax; }
    // The latest time the ruler shows when zoomed all the way out.
    qormediatypes::TickTime GetZoomOut() const noexcept { return mTimeMax; }

    void SetFrameRate(qormediatypes::FrameRate rate) { mFrameRate = rate; }
    qormediatypes::FrameRate GetFrameRate() const noexcept { return mFrameRate; }
    void SetTimeDisplay(int timeDisplay) { mTimeDisplay = timeDisplay; }
    int GetTimeDisplay() const noexcept { return mTimeDisplay; }
    // Shown labels count from this time (the sequence's zero point).
    void SetZeroPoint(qormediatypes::TickTime time) { mZeroPoint = time; }

    void EnableMouseEventForThumbControls(bool enable) { mThumbMouseEvents = enable; }
    bool IsMouseEventForThumbControlsEnabled() const noexcept { return mThumbMouseEvents; }
    void ShowSequenceMarkers(bool show) { mShowSequenceMarkers = show; }
    void ShowDVDMarkers(bool show) { mShowDVDMarkers = show; }
    bool AreSequenceMarkersShown() const noexcept { return mShowSequenceMarkers; }
    bool AreDVDMarkersShown() const noexcept { return mShowDVDMarkers; }

    // The x of a time in client coordinates (may lie outside the control), and back.
    double TimeToX(qormediatypes::TickTime time) const;
    qormediatypes::TickTime XToTime(int x) const;

    void PaintSelf(DC& dc) override;

private:
    qorcore::utility::ImmutableString mStation;
    double mTimePerPixel = -1.0;
    qormediatypes::TickTime mBase{};
    int mLeftInset = 3;
    qormediatypes::TickTime mTime{};
    qormediatypes::TickTime mCursor = qormediatypes::kTime_Invalid;
    qormediatypes::TickTime mWorkIn{};
    qormediatypes::TickTime mWorkOut{};
    qormediatypes::TickTime mTimeMax{};
    qormediatypes::TickTime mZeroPoint{};
    qormediatypes::FrameRate mFrameRate = qormediatypes::kFrameRate_VideoNTSC;
    int mTimeDisplay = 102;
    bool mThin = false;
    bool mScrubbing = true;
    bool mThumbMouseEvents = true;
    bool mShowSequenceMarkers = true;
    bool mShowDVDMarkers = true;
};

}  // namespace ZAF
