#pragma once
#include <cstdint>
#include <memory>
#include "QV/EdgeSnapInfoSet.h"
#include "QV/SequenceInOutActor.h"
#include "RUV/SequenceMarkers.h"
#include "TK/IMarkers.h"
#include "TK/ISequence.h"
#include "ZAF/Point.h"
#include "ZAF/TimeBarControl.h"
#include "ZAF/ZoomLimiter.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace RUV {
class SequencePlayer;
}

namespace Vantrel {

class Notifier;
class TimelineView;

// The time ruler of a timeline view: the host's time ruler control bound to the view's
// sequence, its player and its zoom. The control reports the user's gestures; the ruler snaps
// them, shows the snap feedback through the notifier and turns them into edits of the model:
// the playhead, the in and out points (one undo step per drag), the work area and the
// sequence and disc markers (TimeBarAreaEdits.cpp).
class TimeBarArea : public ZAF::TimeBarControl, public qorcore::messaging::Listener {
public:
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    using TickTime = qormediatypes::TickTime;

    // The owning view, the view's zoom limiter, and the ruler kind (the view passes 7).
    TimeBarArea(TimelineView* view, ZAF::ZoomLimiter* zoomLimiter, std::int32_t kind);
    ~TimeBarArea() override;

    void SetTimelineView(TimelineView* view) { mTimelineView = view; }
    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }

    // Binds the ruler to a sequence; an empty one unbinds it and keeps the last display.
    void SetSequence(const SequenceRef& sequence);
    const SequenceRef& GetSequence() const noexcept { return mSequence; }
    // Leaves the held player's station and releases it.
    void DetachPlayer();
    std::shared_ptr<RUV::SequencePlayer> GetPlayer() const { return mPlayer; }
    void SetContentWidth(std::uint32_t width) { mContentWidth = width; }
    std::uint32_t GetContentWidth() const noexcept { return mContentWidth; }
    // Stores the range, sets the control's zoom and slides it to the base; redraws when asked.
    // The last flag is not used.
    void SetVisibleRange(TickTime base, double timePerPixel, bool redraw, bool second);
    // With a player and a valid time: sets the player's position.
    void SetPlayerPosition(TickTime time);
    // For the bound sequence only: shows the hover time.
    void SetCursorTime(const SequenceRef& sequence, TickTime time);
    // Moves the current time to the hover time, when there is one.
    void MoveTimeToCursorPosition();
    void EnterScrubMode();
    void LeaveScrubMode();
    bool IsScrubbing() const noexcept { return mScrubbing; }
    bool HasPlayed() const noexcept { return mPlayed; }
    // Records the point as the click point with the marker row's offset as its height, and
    // answers that offset.
    std::int32_t GetBeatMarkerOffsetAt(const ZAF::Point& point);
    const ZAF::Point& GetClickPoint() const noexcept { return mClickPoint; }
    // Raises the control's maximum time to the padded end of the sequence; never lowers it.
    void UpdateTimeMax(TickTime unused = {});
    static TickTime ComputeTimeMax(const SequenceRef& sequence);
    // The project's time displays applied again, then redrawn.
    void ApplyProjectTimeDisplay();
    // 1 selects the audio time display, anything else the video one.
    void SetTimecodeDisplayMode(std::uint32_t mode);
    void SetAudioFrameAlignment(std::uint32_t alignment) { SetTimecodeDisplayMode(alignment); }
    std::uint32_t GetAudioFrameAlignment() const noexcept { return mFrameAlignment; }
    // The rate the ruler aligns to: audio with a non-zero frame alignment, else video; left as
    // given without a sequence.
    void GetFrameRate(qormediatypes::FrameRate& rate) const;
    using ZAF::TimeBarControl::GetFrameRate;

    // Markers added at a pixel (x from the visible base time).
    void AddMarkerAtPixel(std::int32_t x);
    void AddDVDMarkerAtPixel(std::int32_t x);
    void BeginMarkerDrag(std::int32_t offset);
    void BeginDVDMarkerDrag(std::int32_t offset);
    bool IsMarkerAtClickPoint(const qorcore::classref::InterfaceRef<TK::IMarker>& marker) const;
    bool IsDVDMarkerAtClickPoint(const qorcore::classref::InterfaceRef<TK::IMarker>& marker) const;
    // Scrolls so that the time lies in the view's middle, unless it is already in view.
    void EnsureTimeVisible(TickTime time);

    const QV::EdgeSnapInfoSet& GetSnapFeedback() const noexcept { return mSnapFeedback; }
    bool HasInOutActor() const noexcept { return static_cast<bool>(mInOutActor); }

    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    // Gesture handlers (TimeBarAreaEdits.cpp).
    void OnEditTimeChanging(TickTime t);
    void OnEditTimeChanged(TickTime t);
    void OnMarkInTimeChanging(TickTime t);
    void OnMarkInTimeChanged(TickTime t);
    void OnMarkOutTimeChanging(TickTime t);
    void OnMarkOutTimeChanged(TickTime t);
    void OnMarkInOutTimeChanging(TickTime in, TickTime out);
    void OnMarkInOutTimeChanged(TickTime in, TickTime out);
    void OnWorkTimeChanging(bool in, TickTime t);
    void OnWorkTimeChanged(bool in, TickTime t);
    void OnWorkInOutTimeChanging(TickTime in, TickTime out);
    void OnWorkInOutTimeChanged(TickTime in, TickTime out);
    void OnWorkBarDoubleClicked(bool whole);
    void OnMarkerTimeChanging(bool disc, const qorcore::classref::InterfaceRef<TK::IMarker>& m, TickTime t, TickTime t2);
    void OnMarkerTimeChanged(bool disc, const qorcore::classref::InterfaceRef<TK::IMarker>& m, TickTime t, TickTime t2);
    void OnEditMarker(bool disc, const qorcore::classref::InterfaceRef<TK::IMarker>& m);
    void OnTimebarRightButtonDown(const ZAF::Point& p);
    void OnPropertiesChanged();
    void OnPlayerPositionChanged(TickTime t, std::uint32_t kind);
    void OnPlayerIsStopped(std::uint32_t playerID);

    // Snapping of ruler edges (kinds of QV/SnapKind.h) and the feedback shown for it.
    TickTime Snap(TickTime t, std::uint32_t kind, QV::EdgeSnapInfoSet& found) const;
    TickTime SnapRange(TickTime start, TickTime end, std::uint32_t kind, QV::EdgeSnapInfoSet& found) const;
    TickTime SnapPlayhead(TickTime t, QV::EdgeSnapInfoSet& found) const;
    void ShowSnapFeedback(const QV::EdgeSnapInfoSet& found, std::uint32_t mask);
    void ClearSnapFeedback();
    template <class Kind>
    QV::SequenceInOutActorCore& InOutActor();
    void EndInOutDrag();
    // The in point kept at or before the out point, and the reverse.
    TickTime InNotAfterOut(TickTime in) const;
    TickTime OutNotBeforeIn(TickTime out) const;
    TickTime TimeAtPixel(std::int32_t x) const;
    qorcore::classref::InterfaceRef<TK::IMarkers> SequenceMarkerList() const;
    qorcore::classref::InterfaceRef<TK::IMarkers> DVDMarkerList() const;
    void ApplyTimeDisplays();
    void JoinStations(const SequenceRef& sequence, bool join);

    Notifier* mNotifier = nullptr;
    SequenceRef mSequence;
    TickTime mVisibleBaseTime{};
    double mTimePerPixel = 1.0;
    TickTime mTimeMax{};
    std::uint32_t mContentWidth = 0;
    std::uint32_t mFrameAlignment = 0;
    QV::EdgeSnapInfoSet mSnapFeedback;
    TickTime mCachedIn{}, mCachedOut{}, mCachedWorkIn{}, mCachedWorkOut{};
    ZAF::Point mClickPoint{};
    RUV::SequenceMarkers mSequenceMarkers;
    std::shared_ptr<RUV::SequencePlayer> mPlayer;
    qorcore::utility::ImmutableString mSequenceStation;
    bool mPlayed = false;
    bool mScrubbing = false;
    TickTime mCursorTime = qormediatypes::kTime_Invalid;
    TimelineView* mTimelineView = nullptr;
    std::unique_ptr<QV::SequenceInOutActorCore> mInOutActor;
    ZAF::ZoomLimiter* mZoomLimiter = nullptr;
    std::int32_t mKind = 0;
    // Off while the ruler itself sets the control up, so that the control's own reports of
    // those changes are not handled.
    bool mListening = true;
};

}  // namespace Vantrel
