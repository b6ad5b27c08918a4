/*
 * Binds a ruler control to one sequence at a time and converts between pixels, times and markers
 * for it. The constructor subscribes the object to its own control's value and zoom stations, so
 * gestures come back to it as messages. SetSequence moves the subscriptions for the sequence, its
 * marker lists and its player over from the previous binding, then loads the control with the new
 * points. mListening is off during that loading, because the control's reports would otherwise be
 * taken for user edits. Scrolling requests go out through the notifier, while SetVisibleRange
 * stores the base time and scale that the pixel and visibility calculations read.
 */
#include "TimeBarArea.h"
#include <algorithm>
#include <cmath>
#include "Notifier.h"
#include "QV/ActiveProject.h"
#include "QV/SequenceAlignment.h"
#include "QV/SequencePointActions.h"
#include "QV/TimeBarMessages.h"
#include "RUV/SequencePlayer.h"
#include "RUV/SequenceTimeLimits.h"
#include "TK/INotification.h"
#include "TK/IProject.h"
#include "TimelineView.h"
#include "ZAF/ZoomLimiter.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::NullInterfaceException;
using qormediatypes::TickTime;

namespace {

// An object that yields no notification interface throws here, so a listener is not registered
// under a missing station.
qorcore::utility::ImmutableString StationOf(const InterfaceRef<qorcore::classref::Unknown>& object) {
    InterfaceRef<TK::INotification> notification(object);
    if (!notification) throw NullInterfaceException();
    return notification->GetStationName();
}

constexpr double kPixelsPerFrameMax = 64.0;
constexpr double kPixelsPerSampleMax = 4.0;

}  // namespace

TimeBarArea::TimeBarArea(TimelineView* view, ZAF::ZoomLimiter* zoomLimiter, std::int32_t kind)
    : ZAF::TimeBarControl(view, zoomLimiter), mTimelineView(view), mZoomLimiter(zoomLimiter), mKind(kind) {
    // The range of 0 to 100 seconds stands until SetSequence puts in the padded length of a real
    // sequence.
    SetTimeMin(TickTime(0));
    SetTimeMax(TickTime::FromSeconds(100.0));
    ClearMarkIn();
    ClearMarkOut();
    mListening = false;
    ZAF::TimeBarControl::SetTime(TickTime(0));
    mListening = true;
    UseWorkBar(true);
    if (ZUN::GetApplicationType() == 4) UseZoomBar(false);
    UseDVDMarkers(true);
    mSnapFeedback.Clear();
    qorcore::messaging::AddListener(GetValueChangeStationID(), this);
    qorcore::messaging::AddListener(GetZoomChangeStationID(), this);
    qorcore::messaging::AddListener(QV::kStation_MonitorScrubbing, this);
}

TimeBarArea::~TimeBarArea() {
    qorcore::messaging::RemoveListener(QV::kStation_MonitorScrubbing, this);
    // An in/out drag that never ended puts the points back.
    mInOutActor.reset();
    DetachPlayer();
}

void TimeBarArea::JoinStations(const SequenceRef& sequence, bool join) {
    auto apply = [&](const qorcore::utility::ImmutableString& station) {
        if (join) qorcore::messaging::AddListener(station, this);
        else qorcore::messaging::RemoveListener(station, this);
    };
    // Joining skips the sequence's own station because SetSequence adds that one itself, right
    // after storing its name. Leaving handles it here together with the two marker stations.
    if (!join) apply(StationOf(sequence));
    InterfaceRef<TK::IMarkerOwner> owner(sequence);
    InterfaceRef<TK::IDVDMarkerOwner> discOwner(sequence);
    if (!owner || !discOwner) throw NullInterfaceException();
    apply(StationOf(owner->GetMarkers()));
    apply(StationOf(discOwner->GetDVDMarkers()));
}

void TimeBarArea::SetSequence(const SequenceRef& sequence) {
    // The old stations are looked up through mSequence, so they must be left before it is
    // overwritten.
    if (mSequence) JoinStations(mSequence, false);
    mSequence = sequence;
    // This runs before the early return, so an unbound ruler holds no player. The gesture handlers
    // rely on that: a held mPlayer means that mSequence is set too.
    DetachPlayer();
    if (!sequence) return;

    Enable(true);
    RUV::SequencePlayer::Create(sequence, QV::GetProject(), mPlayer);
    if (mPlayer) qorcore::messaging::AddListener(mPlayer->GetStationID(), this);
    if (!mSequenceStation.empty()) qorcore::messaging::RemoveListener(mSequenceStation, this);
    mSequenceStation = StationOf(sequence);
    qorcore::messaging::AddListener(mSequenceStation, this);

    ApplyTimeDisplays();
    SetTimecodeDisplayMode(QV::SequenceActions::GetFrameAlignment(sequence));

    mListening = false;
    mTimeMax = ComputeTimeMax(sequence);
    SetTimeMin(TickTime(0));
    SetTimeMax(mTimeMax);
    const TickTime in = QV::SequenceActions::GetInPoint(sequence), out = QV::SequenceActions::GetOutPoint(sequence);
    SetMarkIn(in);
    SetMarkOut(out);
    TickTime workIn = QV::SequenceActions::GetWorkInPoint(sequence);
    TickTime workOut = QV::SequenceActions::GetWorkOutPoint(sequence);
    // An unset work area start becomes 0 and is written into the sequence, not just shown on the
    // bar.
    if (workIn == qormediatypes::kTime_Invalid) {
        workIn = TickTime(0);
        QV::SequenceActions::FollowWithWorkArea(sequence, workIn, QV::SequenceActions::GetWorkOutPoint(sequence));
    }
    if (workOut == qormediatypes::kTime_Invalid) {
        // An unset work area end falls on the sequence end aligned to the video frame rate, even
        // when the ruler itself aligns to audio.
        workOut = sequence->GetVideoFrameRate().AlignToFrame(sequence->GetEndTime());
        QV::SequenceActions::FollowWithWorkArea(sequence, workIn, workOut);
    }
    SetWorkInOutPoints(workIn, workOut);
    mCachedIn = in;
    mCachedOut = out;
    // Read back from the sequence instead of copied from workIn and workOut, since
    // OnPropertiesChanged compares these caches with what the sequence reports.
    mCachedWorkIn = QV::SequenceActions::GetWorkInPoint(sequence);
    mCachedWorkOut = QV::SequenceActions::GetWorkOutPoint(sequence);
    SetZeroPointOffset(QV::SequenceActions::GetZeroPoint(sequence));
    mListening = true;
    Enable(true);

    // The playhead: the player's position (the sequence's players share it), else the edit line.
    SetTime(mPlayer ? mPlayer->GetCurrentPosition() : QV::SequenceActions::GetEditLine(sequence));
    InterfaceRef<TK::IMarkerOwner> owner(sequence);
    InterfaceRef<TK::IDVDMarkerOwner> discOwner(sequence);
    if (!owner || !discOwner) throw NullInterfaceException();
    SetMarkers(owner->GetMarkers());
    SetDVDMarkers(discOwner->GetDVDMarkers());
    JoinStations(sequence, true);
}

void TimeBarArea::ApplyTimeDisplays() {
    // Needs a bound sequence, as mSequence is dereferenced below without a test. SetSequence calls
    // this after storing the sequence, and ApplyProjectTimeDisplay checks first.
    InterfaceRef<TK::IProject> project = QV::GetProject();
    if (!project) throw NullInterfaceException();
    const TK::ProjectSettings settings = project->GetSettings();
    SetVideoTimecodeDisplay(static_cast<int>(settings.videoTimeDisplay), 1, mSequence->GetVideoFrameRate(), kPixelsPerFrameMax);
    SetAudioTimecodeDisplay(static_cast<int>(settings.audioTimeDisplay), 1, mSequence->GetAudioFrameRate(), kPixelsPerSampleMax);
}

void TimeBarArea::ApplyProjectTimeDisplay() {
    if (mSequence) ApplyTimeDisplays();
    Invalidate();
}

void TimeBarArea::SetTimecodeDisplayMode(std::uint32_t mode) {
    mFrameAlignment = mode;
    if (mode == 1) UseAudioTimecodeDisplay();
    else UseVideoTimecodeDisplay();
}

void TimeBarArea::GetFrameRate(qormediatypes::FrameRate& rate) const {
    if (!mSequence) return;
    rate = mFrameAlignment != 0 ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate();
}

void TimeBarArea::DetachPlayer() {
    if (!mPlayer) return;
    // The station ID comes from the player, so the station has to be left before the player is
    // released.
    qorcore::messaging::RemoveListener(mPlayer->GetStationID(), this);
    mPlayer.reset();
}

void TimeBarArea::SetVisibleRange(TickTime base, double timePerPixel, bool redraw, bool) {
    mVisibleBaseTime = base;
    mTimePerPixel = timePerPixel;
    SetTimePerPixel(timePerPixel);
    SlideZoom(base);
    if (redraw) Redraw();
}

void TimeBarArea::SetPlayerPosition(TickTime time) {
    if (!mPlayer || time == qormediatypes::kTime_Invalid) return;
    QV::SequenceActions::SetSequencePlayerPosition(mSequence, time);
    SetTime(time);
}

void TimeBarArea::SetCursorTime(const SequenceRef& sequence, TickTime time) {
    if (!qorcore::classref::IsSameObject(sequence, mSequence)) return;
    mCursorTime = time;
    SetCursorPosition(time);
}

void TimeBarArea::MoveTimeToCursorPosition() {
    if (mCursorTime == qormediatypes::kTime_Invalid) return;
    ClearCursorPositionBuffer();
    SetTime(mCursorTime);
}

void TimeBarArea::EnterScrubMode() {
    if (mNotifier) mNotifier->ShowSplitClipIcon(false, false);
    if (!mPlayer) return;
    // The flag is raised before the player enters scrub mode and, in LeaveScrubMode, lowered after
    // the player has left it, so it covers both calls.
    mScrubbing = true;
    mPlayer->EnterScrubMode();
}

void TimeBarArea::LeaveScrubMode() {
    if (mNotifier) mNotifier->ShowSplitClipIcon(true, true);
    if (!mPlayer) return;
    mPlayer->LeaveScrubMode();
    mScrubbing = false;
}

std::int32_t TimeBarArea::GetBeatMarkerOffsetAt(const ZAF::Point& point) {
    mClickPoint = point;
    const std::int32_t offset = GetBeatMarkerOffset();
    mClickPoint.y = offset;
    return offset;
}

TickTime TimeBarArea::ComputeTimeMax(const SequenceRef& sequence) {
    return RUV::PaddedEndTime(sequence ? sequence->GetEndTime() : TickTime(0));
}

void TimeBarArea::UpdateTimeMax(TickTime) {
    // mTimeMax follows the sequence in both directions, while the control's maximum only grows.
    // After a sequence gets shorter the two can therefore differ.
    mTimeMax = ComputeTimeMax(mSequence);
    if (GetTimeMax() < mTimeMax) SetTimeMax(mTimeMax);
}

TickTime TimeBarArea::TimeAtPixel(std::int32_t x) const {
    // The scale is in seconds per pixel. With 0.02, x = 100 gives 2 seconds of ticks, so a base
    // time of 10 s leads to 12 s before frame alignment. A product that is not finite counts as no
    // offset, because converting it to an integer would be undefined.
    const double product = x * mTimePerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    const TickTime span(product == 0.0 || !std::isfinite(product) ? 0 : static_cast<std::int64_t>(std::trunc(product)));
    // GetFrameRate leaves its argument alone when no sequence is bound, so the rate needs a
    // starting value.
    qormediatypes::FrameRate rate = qormediatypes::FrameRate::FromTicks(std::numeric_limits<std::int64_t>::max());
    GetFrameRate(rate);
    return rate.AlignToFrame(mVisibleBaseTime + span);
}

InterfaceRef<TK::IMarkers> TimeBarArea::SequenceMarkerList() const {
    InterfaceRef<TK::IMarkerOwner> owner(mSequence);
    if (!owner) throw NullInterfaceException();
    return owner->GetMarkers();
}

InterfaceRef<TK::IMarkers> TimeBarArea::DVDMarkerList() const {
    InterfaceRef<TK::IDVDMarkerOwner> owner(mSequence);
    if (!owner) throw NullInterfaceException();
    return owner->GetDVDMarkers();
}

void TimeBarArea::AddMarkerAtPixel(std::int32_t x) {
    if (!RUV::SequenceMarkers::AddUnnumberedMarker(SequenceMarkerList(), {}, TimeAtPixel(x))) return;
    EnableMarkerDragToSet(false);
    MarkersChanged();
}

void TimeBarArea::AddDVDMarkerAtPixel(std::int32_t x) {
    const TickTime t = TimeAtPixel(x);
    // Playback stops before the marker is added, because the edit call further down works on that
    // same time.
    if (mPlayer && !mPlayer->IsStopped()) mPlayer->StopPlayback();
    const auto disc = DVDMarkerList();
    if (!RUV::SequenceMarkers::AddDVDMarker(disc, t, false, 0, true)) return;
    EnableDVDMarkerDragToSet(false);
    // Shows the new marker before it is opened for editing. The second call below picks up
    // whatever the edit changed.
    DVDMarkersChanged();
    RUV::SequenceMarkers::EditSequenceDVDMarker(disc, t, mSequence, true, true);
    DVDMarkersChanged();
}

void TimeBarArea::BeginMarkerDrag(std::int32_t offset) {
    EnableMarkerDragToSet(true);
    SetDraggedMarkerOffset(offset);
}

void TimeBarArea::BeginDVDMarkerDrag(std::int32_t offset) {
    EnableDVDMarkerDragToSet(true);
    SetDraggedMarkerOffset(offset);
}

// Tests the last recorded click point, set either by GetBeatMarkerOffsetAt or by a right click on
// the ruler.
bool TimeBarArea::IsMarkerAtClickPoint(const InterfaceRef<TK::IMarker>& marker) const { return PtInMarker(mClickPoint, marker); }

bool TimeBarArea::IsDVDMarkerAtClickPoint(const InterfaceRef<TK::IMarker>& marker) const {
    return PtInDVDMarker(mClickPoint, marker);
}

void TimeBarArea::EnsureTimeVisible(TickTime time) {
    if (!mSequence) return;
    qormediatypes::FrameRate rate = qormediatypes::FrameRate::FromTicks(std::numeric_limits<std::int64_t>::max());
    GetFrameRate(rate);
    time = rate.AlignToFrame(time);
    TickTime left = mVisibleBaseTime;
    // One frame of tolerance on the left of a scrolled view, so a time just before the base does
    // not cause a scroll. At base 0 there is nothing earlier to allow for.
    if (left > TickTime(0)) left = left - rate.FrameDuration();
    const TickTime right = GetZoomOut();
    if (left <= time && time <= right) return;
    if (!mNotifier) return;
    // Half the visible span goes before the time. With 10 s to 20 s in view and a time of 30 s,
    // the base becomes 25 s and the view runs to 35 s, subject to the limits applied below.
    TickTime base = rate.AlignToFrame(time - (right - mVisibleBaseTime) / 2);
    // Starts out as the wanted base, so that value is used if the notifier does not adjust it.
    TickTime constrained = base;
    mNotifier->ConstrainVisibleBaseTime(base, mTimePerPixel, constrained);
    mNotifier->SetVisibleBaseTime(constrained, mTimePerPixel, true);
    Redraw();
}

}  // namespace Vantrel
