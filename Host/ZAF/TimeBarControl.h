#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IMarkers.h"
#include "ZAF/SubView.h"
#include "ZAF/ZoomLimiter.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace ZAF {

// The host's time ruler control: the state a time ruler keeps (visible range, current time
// mark, hover cursor, in and out marks, work area, sequence and disc markers, time limits,
// time displays), its drawing, and its mouse handling, which reports every gesture as a typed
// message on its value-change station (ZAF/TimeBarMessages.h).
//
// The visible range: the time at the control's x = GetLeftInset() is the slid-to base time, and
// every pixel lasts the time per pixel. Times that gestures report are aligned to frames of the
// time display in use.
//
// Rows, top to bottom: markers, timecode labels and ticks, the in/out bar, the work bar. A press
// on a marker drags it; on the in/out bar near a thumb drags that thumb, inside the bar drags
// both; the same on the work bar; anywhere else it moves the current time (scrubbing). A double
// click on a marker asks to edit it, on the work bar sets the work area (with Ctrl the whole
// sequence); a right click is reported with its point.
class HOST_API TimeBarControl : public SubView {
public:
    explicit TimeBarControl(SubView* parent = nullptr, ZoomLimiter* zoomLimiter = nullptr);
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
    const qorcore::utility::ImmutableString& GetZoomChangeStationID() const noexcept { return mZoomStation; }
    void Enable(bool enable);
    bool IsEnabled() const noexcept { return mEnabled; }

    // ---- visible range
    void SetTimePerPixel(double secondsPerPixel) { mTimePerPixel = secondsPerPixel; }
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }
    // Slides the visible range so that it begins at base.
    void SlideZoom(qormediatypes::TickTime base) { mBase = base; }
    qormediatypes::TickTime GetVisibleBaseTime() const noexcept { return mBase; }
    // The time at the right edge of the time area.
    qormediatypes::TickTime GetZoomOut() const;
    // Pixels at the left before the time area starts (the ruler begins 3 pixels inside the
    // header column).
    void SetLeftInset(int pixels) { mLeftInset = pixels; }
    int GetLeftInset() const noexcept { return mLeftInset; }
    void UseZoomBar(bool use) { mZoomBar = use; }
    bool IsZoomBarUsed() const noexcept { return mZoomBar; }

    // ---- limits
    void SetTimeMin(qormediatypes::TickTime time) { mTimeMin = time; }
    qormediatypes::TickTime GetTimeMin() const noexcept { return mTimeMin; }
    void SetTimeMax(qormediatypes::TickTime time) { mTimeMax = time; }
    qormediatypes::TickTime GetTimeMax() const noexcept { return mTimeMax; }

    // ---- the current-time mark; setting it by code reports EditTimeChangedProgramaticallyMessage
    void SetTime(qormediatypes::TickTime time);
    qormediatypes::TickTime GetTime() const noexcept { return mTime; }
    // The hover time (kTime_Invalid: none).
    void SetCursorPosition(qormediatypes::TickTime time);
    qormediatypes::TickTime GetCursorPosition() const noexcept { return mCursor; }
    void ClearCursorPositionBuffer() { SetCursorPosition(qormediatypes::kTime_Invalid); }
    // Whether the left button went down on the control and is still down.
    bool IsLMouseButtonDown() const noexcept { return mGesture != Gesture::kNone; }

    // ---- in and out marks (kTime_Invalid: cleared)
    void SetMarkIn(qormediatypes::TickTime time);
    void SetMarkOut(qormediatypes::TickTime time);
    void ClearMarkIn() { SetMarkIn(qormediatypes::kTime_Invalid); }
    void ClearMarkOut() { SetMarkOut(qormediatypes::kTime_Invalid); }
    void SetMarkInOutPoints(qormediatypes::TickTime in, qormediatypes::TickTime out);
    qormediatypes::TickTime GetMarkIn() const noexcept { return mMarkIn; }
    qormediatypes::TickTime GetMarkOut() const noexcept { return mMarkOut; }

    // ---- work area
    void UseWorkBar(bool use);
    bool IsWorkBarUsed() const noexcept { return mWorkBar; }
    void SetWorkIn(qormediatypes::TickTime time);
    void SetWorkOut(qormediatypes::TickTime time);
    void SetWorkInOutPoints(qormediatypes::TickTime in, qormediatypes::TickTime out);
    // The work area; with notify, WorkInOutTimeChangedMessage is broadcast.
    void SetWorkInOut(qormediatypes::TickTime in, qormediatypes::TickTime out, bool notify = false);
    qormediatypes::TickTime GetWorkIn() const noexcept { return mWorkIn; }
    qormediatypes::TickTime GetWorkOut() const noexcept { return mWorkOut; }

    // ---- markers
    void SetMarkers(const qorcore::classref::InterfaceRef<TK::IMarkers>& markers);
    void SetDVDMarkers(const qorcore::classref::InterfaceRef<TK::IMarkers>& markers);
    const qorcore::classref::InterfaceRef<TK::IMarkers>& GetMarkers() const noexcept { return mMarkers; }
    const qorcore::classref::InterfaceRef<TK::IMarkers>& GetDVDMarkers() const noexcept { return mDVDMarkers; }
    void MarkersChanged() { Invalidate(); }
    void DVDMarkersChanged() { Invalidate(); }
    void UseDVDMarkers(bool use);
    bool AreDVDMarkersUsed() const noexcept { return mUseDVDMarkers; }
    void ShowSequenceMarkers(bool show);
    void ShowDVDMarkers(bool show);
    bool AreSequenceMarkersShown() const noexcept { return mShowSequenceMarkers; }
    bool AreDVDMarkersShown() const noexcept { return mShowDVDMarkers; }
    // Whether the point (control coordinates) lies on the drawn marker.
    bool PtInMarker(const Point& p, const qorcore::classref::InterfaceRef<TK::IMarker>& marker) const;
    bool PtInDVDMarker(const Point& p, const qorcore::classref::InterfaceRef<TK::IMarker>& marker) const;
    // The vertical offset of the row in which markers are drawn (beat markers too).
    int GetBeatMarkerOffset() const;
    // A marker being dragged onto the ruler from outside it (the pointer's x over the ruler).
    void EnableMarkerDragToSet(bool enable) { mMarkerDragToSet = enable; }
    void EnableDVDMarkerDragToSet(bool enable) { mDVDMarkerDragToSet = enable; }
    bool IsMarkerDragToSetEnabled() const noexcept { return mMarkerDragToSet; }
    bool IsDVDMarkerDragToSetEnabled() const noexcept { return mDVDMarkerDragToSet; }
    void SetDraggedMarkerOffset(std::int32_t offset) { mDraggedMarkerOffset = offset; }
    std::int32_t GetDraggedMarkerOffset() const noexcept { return mDraggedMarkerOffset; }

    // ---- time display: one for video and one for audio, and which of them is in use.
    void SetVideoTimecodeDisplay(int timeDisplay, int style, qormediatypes::FrameRate rate, double maxPixelsPerFrame);
    void SetAudioTimecodeDisplay(int timeDisplay, int style, qormediatypes::FrameRate rate, double maxPixelsPerFrame);
    void UseVideoTimecodeDisplay();
    void UseAudioTimecodeDisplay();
    bool IsAudioTimecodeDisplayUsed() const noexcept { return mUseAudio; }
    // The display in use.
    qormediatypes::FrameRate GetFrameRate() const noexcept { return Display().rate; }
    int GetTimeDisplay() const noexcept { return Display().kind; }
    // Shown labels count from this time (the sequence's zero point).
    void SetZeroPointOffset(qormediatypes::TickTime time);
    qormediatypes::TickTime GetZeroPointOffset() const noexcept { return mZeroPoint; }

    // Which gestures the mouse may start: a mask of the kThumb bits (all by default).
    static constexpr std::uint32_t kThumbInOut = 1, kThumbWorkBar = 2, kThumbMarkers = 4, kThumbEditTime = 8;
    void EnableMouseEventForThumbControls(std::uint32_t mask) { mThumbMask = mask; }
    std::uint32_t GetMouseEventForThumbControls() const noexcept { return mThumbMask; }

    // The x of a time in client coordinates (may lie outside the control), and back.
    double TimeToX(qormediatypes::TickTime time) const;
    qormediatypes::TickTime XToTime(int x) const;

    void PaintSelf(DC& dc) override;
    bool LeftButtonDownSelf(const Point& p, const KeyModifiers& mods) override;
    bool MouseMoveSelf(const Point& p, const KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const Point& p, const KeyModifiers& mods) override;
    bool LeftButtonDoubleClickSelf(const Point& p, const KeyModifiers& mods) override;
    bool RightButtonDownSelf(const Point& p, const KeyModifiers& mods) override;

    // The rows (control coordinates), for drawing and for tests that press on them.
    struct Rows {
        int markerTop, markerBottom, labelBottom, inOutBottom, workBottom;
    };
    Rows GetRows() const;

private:
    enum class Gesture { kNone, kEditTime, kMarkIn, kMarkOut, kMarkInOut, kMarkTied, kWorkIn, kWorkOut, kWorkInOut, kWorkTied, kMarker, kDVDMarker };
    struct TimeDisplaySetting {
        int kind = 102;
        int style = 1;
        qormediatypes::FrameRate rate = qormediatypes::kFrameRate_VideoNTSC;
        double maxPixelsPerFrame = 0.0;
    };
    const TimeDisplaySetting& Display() const noexcept { return mUseAudio ? mAudio : mVideo; }
    // The frame-aligned time at x, within the limits.
    qormediatypes::TickTime GestureTime(int x) const;
    qorcore::classref::InterfaceRef<TK::IMarker> MarkerAt(const Point& p, bool disc) const;
    void StepGesture(const Point& p, bool final);
    void PaintMarkers(DC& dc, const qorcore::classref::InterfaceRef<TK::IMarkers>& markers, bool disc) const;

    qorcore::utility::ImmutableString mStation;
    qorcore::utility::ImmutableString mZoomStation;
    ZoomLimiter* mZoomLimiter = nullptr;
    bool mEnabled = true;
    double mTimePerPixel = -1.0;
    qormediatypes::TickTime mBase{};
    int mLeftInset = 3;
    qormediatypes::TickTime mTimeMin{};
    qormediatypes::TickTime mTimeMax{};
    qormediatypes::TickTime mTime{};
    qormediatypes::TickTime mCursor = qormediatypes::kTime_Invalid;
    qormediatypes::TickTime mMarkIn = qormediatypes::kTime_Invalid;
    qormediatypes::TickTime mMarkOut = qormediatypes::kTime_Invalid;
    qormediatypes::TickTime mWorkIn{};
    qormediatypes::TickTime mWorkOut{};
    qormediatypes::TickTime mZeroPoint{};
    qorcore::classref::InterfaceRef<TK::IMarkers> mMarkers;
    qorcore::classref::InterfaceRef<TK::IMarkers> mDVDMarkers;
    TimeDisplaySetting mVideo;
    TimeDisplaySetting mAudio{200, 1, qormediatypes::kFrameRate_Audio48000, 0.0};
    bool mUseAudio = false;
    bool mThin = false;
    bool mScrubbing = true;
    bool mZoomBar = true;
    bool mWorkBar = true;
    bool mUseDVDMarkers = true;
    bool mShowSequenceMarkers = true;
    bool mShowDVDMarkers = true;
    bool mMarkerDragToSet = false;
    bool mDVDMarkerDragToSet = false;
    std::int32_t mDraggedMarkerOffset = 0;
    std::uint32_t mThumbMask = 0xFF;
    // The gesture in progress: what is dragged, the time under the press, the values it
    // started from and the marker dragged.
    Gesture mGesture = Gesture::kNone;
    qormediatypes::TickTime mPressTime{};
    qormediatypes::TickTime mStartIn{}, mStartOut{};
    qorcore::classref::InterfaceRef<TK::IMarker> mDragged;
};

}  // namespace ZAF
