// The time ruler's handling of its control's gestures, the model's changes and the player.
#include <algorithm>
#include <cmath>
#include "Notifier.h"
#include "QV/MarkerActions.h"
#include "QV/Sequence.h"
#include "QV/SequenceAlignment.h"
#include "QV/SequencePointActions.h"
#include "QV/SnapKind.h"
#include "QV/TimeBarMessages.h"
#include "RUV/SequencePlayer.h"
#include "ResourceModule.h"
#include "TK/ModelMessages.h"
#include "TK/PropertiesMessages.h"
#include "TimeBarArea.h"
#include "YM/PlayerMessages.h"
#include "ZAF/MenuFile.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/TimeBarMessages.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;
using MarkerRef = InterfaceRef<TK::IMarker>;
namespace msg = qorcore::messaging;

namespace {

// The feedback masks: every ruler kind but the one dragged.
constexpr std::uint32_t kPlayheadMask = 214, kMarkerMask = 213, kInOutMask = 151, kWorkAreaMask = 87;

// Reads the modifier keys at the moment of the call, so pressing or releasing Shift in mid-drag
// takes effect with the next message. It governs playhead snapping; the in/out, work area and
// marker handlers ask for snapping without it.
bool ShiftHeld() { return (qorui::utility::GetCurrentModKeys() & ZAF::kModifierShift) != 0; }

}  // namespace

// ---------------------------------------------------------------- snapping

TickTime TimeBarArea::Snap(TickTime t, std::uint32_t kind, QV::EdgeSnapInfoSet& found) const {
    // Without a sequence or a notifier the time comes back unchanged and found stays as the caller
    // passed it, so the callers need no separate path for an unsnapped drag.
    if (!mSequence || !mNotifier) return t;
    const TickTime threshold = mNotifier->GetSnappingThreshold(0);
    const auto flags = static_cast<std::uint32_t>(mNotifier->GetSnappingFlags());
    return QV::Sequence(mSequence).GetTimeBarAreaSnappingInfo(t, kind, threshold, flags, found);
}

TickTime TimeBarArea::SnapRange(TickTime start, TickTime end, std::uint32_t kind, QV::EdgeSnapInfoSet& found) const {
    // Takes both edges of the range but answers just a start time. The callers rebuild the end
    // from the original length, so a snapped range moves without being stretched.
    if (!mSequence || !mNotifier) return start;
    const TickTime threshold = mNotifier->GetSnappingThreshold(0);
    const auto flags = static_cast<std::uint32_t>(mNotifier->GetSnappingFlags());
    return QV::Sequence(mSequence).GetTimeBarAreaSnappingInfo(start, end, kind, threshold, flags, found);
}

TickTime TimeBarArea::SnapPlayhead(TickTime t, QV::EdgeSnapInfoSet& found) const {
    if (!mSequence || !mNotifier) return t;
    // The playhead has its own threshold, the time covered by 12 pixels, in place of the
    // notifier's. At 0.05 seconds per pixel that is 0.6 s; zoomed in to 0.005 it is 0.06 s, so the
    // pull feels the same on screen at either scale. A product that is not finite gives a
    // threshold of 0.
    const double product = 12.0 * mTimePerPixel * static_cast<double>(TickTime::kTicksPerSecond);
    const TickTime threshold(std::isfinite(product) ? static_cast<std::int64_t>(std::trunc(product)) : 0);
    const auto flags = static_cast<std::uint32_t>(mNotifier->GetSnappingFlags());
    return QV::Sequence(mSequence).GetTimeBarAreaSnappingInfo(t, QV::kSnapKind_EditLine, threshold, flags, found);
}

void TimeBarArea::ShowSnapFeedback(const QV::EdgeSnapInfoSet& found, std::uint32_t mask) {
    QV::EdgeSnapInfoSet shown;
    // The mask can filter out what was found, so the stored set may be empty even though the time
    // was snapped. The set is kept because OnEditTimeChanging and OnPlayerPositionChanged later
    // test whether it is empty.
    found.GetEdgeSnapInfos(mask, shown);
    mSnapFeedback = shown;
    if (mNotifier) mNotifier->DisplaySnapFeedback(mSnapFeedback, false);
}

void TimeBarArea::ClearSnapFeedback() {
    mSnapFeedback.Clear();
    // The emptied set is sent as well, so that the notifier replaces the feedback it was last
    // given.
    if (mNotifier) mNotifier->DisplaySnapFeedback(mSnapFeedback, false);
}

// ---------------------------------------------------------------- playhead

void TimeBarArea::OnEditTimeChanging(TickTime t) {
    // Also handles scrubbing reported by the monitor, not just drags on the ruler. Old feedback
    // goes first, so that a step without Shift leaves none behind and the emptiness test below
    // speaks for this step alone.
    ClearSnapFeedback();
    TickTime snapped = t;
    if (ShiftHeld()) {
        QV::EdgeSnapInfoSet found;
        snapped = SnapPlayhead(t, found);
        ShowSnapFeedback(found, kPlayheadMask);
    }
    // A time that already lies exactly on an edge comes back unchanged but with feedback, and this
    // counts as a snap too. Comparing the times alone would miss it.
    const bool set = snapped != t || !mSnapFeedback.empty();
    if (set) SetTime(snapped);
    if (mPlayer) {
        // Entered again on every step of the drag; OnEditTimeChanged is the handler that ends it.
        mScrubbing = true;
        mPlayer->EnterScrubMode();
        if (mNotifier) {
            mNotifier->ShowSplitClipIcon(false, false);
            // An unsnapped time needs no correction of the control, so the notifier is told
            // directly. After a SetTime, the control's programmatic change message is what leads
            // to MoveCTI in ReceiveMessage.
            if (!set) mNotifier->MoveCTI(t);
        }
    }
    // The validity test is on the reported time, but the snapped time is what the player gets.
    if (mPlayer && t != qormediatypes::kTime_Invalid) QV::SequenceActions::SetSequencePlayerPosition(mSequence, snapped);
}

void TimeBarArea::OnEditTimeChanged(TickTime t) {
    if (!mSequence) return;
    ClearSnapFeedback();
    // Snapping is worked out afresh from the reported time, because the result of the last drag
    // step is not kept. The edges found are not shown, since the drag is over.
    TickTime snapped = t;
    if (ShiftHeld()) {
        QV::EdgeSnapInfoSet found;
        snapped = SnapPlayhead(t, found);
    }
    const bool set = snapped != t;
    if (set) SetTime(snapped);
    if (mPlayer) {
        if (mNotifier) {
            mNotifier->ShowSplitClipIcon(true, false);
            if (!set) mNotifier->MoveCTI(t);
        }
        // Scrub mode ends before the last position is set, so the player receives the final time
        // outside scrubbing.
        mPlayer->LeaveScrubMode();
        mScrubbing = false;
        QV::SequenceActions::SetSequencePlayerPosition(mSequence, snapped);
    }
    // Done with or without a player, so the view also follows a playhead moved on a sequence that
    // has none.
    EnsureTimeVisible(snapped);
}

// ---------------------------------------------------------------- in and out points

template <class Kind>
QV::SequenceInOutActorCore& TimeBarArea::InOutActor() {
    // One actor lives from the first step of a drag until EndInOutDrag. Kind matters just when the
    // actor is created; later calls get the existing one back whatever Kind they name. The caller
    // must have checked mSequence. The last argument is true for frame alignment 0, the case in
    // which GetFrameRate picks the video rate.
    if (!mInOutActor)
        mInOutActor = std::make_unique<QV::SequenceInOutActor<Kind>>(mSequence, QV::SequenceActions::GetFrameAlignment(mSequence) == 0);
    return *mInOutActor;
}

void TimeBarArea::EndInOutDrag() {
    // Commit has to come before the release, since releasing an uncommitted actor is how the
    // destructor abandons a drag. Without an actor there is nothing to commit, but the background
    // is still redrawn.
    if (mInOutActor) mInOutActor->Commit();
    mInOutActor.reset();
    if (mNotifier) mNotifier->DrawInOutBackground();
}

// A dragged thumb stops at the other point, so the model never holds them inverted.
TickTime TimeBarArea::InNotAfterOut(TickTime in) const {
    const TickTime out = QV::SequenceActions::GetOutPoint(mSequence);
    return (out != qormediatypes::kTime_Invalid && in > out) ? out : in;
}

TickTime TimeBarArea::OutNotBeforeIn(TickTime out) const {
    const TickTime in = QV::SequenceActions::GetInPoint(mSequence);
    return (in != qormediatypes::kTime_Invalid && out < in) ? in : out;
}

void TimeBarArea::OnMarkInTimeChanging(TickTime t) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    auto& actor = InOutActor<QV::SetSequenceInPointActor>();
    // The limit is the out point recorded by the actor, not one read from the sequence at this
    // step.
    const TickTime out = actor.GetRecordedOut();
    TickTime snapped = Snap(t, QV::kSnapKind_InOut, found);
    // Clamped after snapping, because the snap itself can jump past the out point. With out at 10
    // s, a drag to 9.8 s that snaps to 10.2 s ends at 10 s. In and out may be equal; an invalid
    // out sets no limit.
    if (out != qormediatypes::kTime_Invalid && snapped > out) snapped = out;
    ShowSnapFeedback(found, kInOutMask);
    // The control already shows t, so it is corrected only when snapping or the limit changed the
    // time.
    if (snapped != t) SetMarkIn(snapped);
    // The sequence is edited through the actor at every step, so the rest of the program can
    // follow the drag before it is committed.
    actor.SetInPoint(snapped);
}

void TimeBarArea::OnMarkInTimeChanged(TickTime t) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    // A release without an earlier drag step creates the actor here, so a single click goes
    // through the same commit as a full drag.
    auto& actor = InOutActor<QV::SetSequenceInPointActor>();
    const TickTime out = actor.GetRecordedOut();
    TickTime snapped = Snap(t, QV::kSnapKind_InOut, found);
    if (out != qormediatypes::kTime_Invalid && snapped > out) snapped = out;
    // The edges found for the final time still decide where the point lands, but they are not
    // displayed.
    ClearSnapFeedback();
    if (snapped != t) SetMarkIn(snapped);
    actor.SetInPoint(snapped);
    EndInOutDrag();
}

void TimeBarArea::OnMarkOutTimeChanging(TickTime t) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    auto& actor = InOutActor<QV::SetSequenceOutPointActor>();
    const TickTime in = actor.GetRecordedIn();
    TickTime snapped = Snap(t, QV::kSnapKind_InOut, found);
    // Mirror of the in point's limit: with in at 5 s, a drag that snaps to 4.9 s stops at 5 s.
    if (in != qormediatypes::kTime_Invalid && snapped < in) snapped = in;
    ShowSnapFeedback(found, kInOutMask);
    if (snapped != t) SetMarkOut(snapped);
    actor.SetOutPoint(snapped);
}

void TimeBarArea::OnMarkOutTimeChanged(TickTime t) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    auto& actor = InOutActor<QV::SetSequenceOutPointActor>();
    const TickTime in = actor.GetRecordedIn();
    TickTime snapped = Snap(t, QV::kSnapKind_InOut, found);
    if (in != qormediatypes::kTime_Invalid && snapped < in) snapped = in;
    ClearSnapFeedback();
    if (snapped != t) SetMarkOut(snapped);
    // The final point must be handed over before EndInOutDrag, which commits the actor and then
    // drops it.
    actor.SetOutPoint(snapped);
    EndInOutDrag();
}

void TimeBarArea::OnMarkInOutTimeChanging(TickTime in, TickTime out) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    // The start is held at 0 and the end follows from the dragged length. A range dragged to -1 s
    // and 3 s becomes 0 s to 4 s, while 2 s to 6 s with the start snapped to 3 s becomes 3 s to 7
    // s.
    const TickTime start = std::max(TickTime(0), SnapRange(in, out, QV::kSnapKind_InOut, found));
    const TickTime end = start + (out - in);
    if (start != in) SetMarkInOutPoints(start, end);
    InOutActor<QV::SetSequenceInOutPointActor>().SetInOutPoint(start, end);
    ShowSnapFeedback(found, kInOutMask);
}

void TimeBarArea::OnMarkInOutTimeChanged(TickTime in, TickTime out) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    const TickTime start = std::max(TickTime(0), SnapRange(in, out, QV::kSnapKind_InOut, found));
    const TickTime end = start + (out - in);
    ClearSnapFeedback();
    // Testing the start is enough, because the end is shifted by the same amount.
    if (start != in) SetMarkInOutPoints(start, end);
    InOutActor<QV::SetSequenceInOutPointActor>().SetInOutPoint(start, end);
    EndInOutDrag();
}

// ---------------------------------------------------------------- work area

void TimeBarArea::OnWorkTimeChanging(bool in, TickTime t) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    TickTime snapped = Snap(t, QV::kSnapKind_WorkArea, found);
    // The limit is the other edge as the control shows it, since the sequence is not written
    // during a work area drag. With the bar's end at 10 s, a start dragged to 12 s stays at 10 s;
    // the two edges may meet.
    snapped = in ? std::min(snapped, GetWorkOut()) : std::max(snapped, GetWorkIn());
    if (snapped != t) {
        if (in) SetWorkIn(snapped);
        else SetWorkOut(snapped);
    }
    ShowSnapFeedback(found, kWorkAreaMask);
}

void TimeBarArea::OnWorkTimeChanged(bool in, TickTime t) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    TickTime snapped = Snap(t, QV::kSnapKind_WorkArea, found);
    // Snapped and limited once more, because this result is the one stored in the sequence; the
    // drag steps changed nothing but the control.
    snapped = in ? std::min(snapped, GetWorkOut()) : std::max(snapped, GetWorkIn());
    ClearSnapFeedback();
    if (snapped != t) {
        if (in) SetWorkIn(snapped);
        else SetWorkOut(snapped);
    }
    QV::SequenceActions::SetWorkBarAdjustedValue(mSequence);
    if (in) QV::SequenceActions::SetWorkInPoint(mSequence, snapped);
    else QV::SequenceActions::SetWorkOutPoint(mSequence, snapped);
    // Sent after the sequence holds the new edge, so a listener that reads the work area back
    // finds the new value.
    msg::BroadcastMessage(QV::kStation_SharingCenter, QV::WorkBarAreaChangedMessage());
}

void TimeBarArea::OnWorkInOutTimeChanging(TickTime in, TickTime out) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    const TickTime start = std::max(TickTime(0), SnapRange(in, out, QV::kSnapKind_WorkArea, found));
    // Moves just the bar on screen; OnWorkInOutTimeChanged writes the range to the sequence when
    // the drag ends.
    if (start != in) SetWorkInOutPoints(start, start + (out - in));
    ShowSnapFeedback(found, kWorkAreaMask);
}

void TimeBarArea::OnWorkInOutTimeChanged(TickTime in, TickTime out) {
    if (!mSequence) return;
    QV::EdgeSnapInfoSet found;
    const TickTime start = std::max(TickTime(0), SnapRange(in, out, QV::kSnapKind_WorkArea, found));
    const TickTime end = start + (out - in);
    ClearSnapFeedback();
    if (start != in) SetWorkInOutPoints(start, end);
    QV::SequenceActions::SetWorkBarAdjustedValue(mSequence);
    // Both edges are stored in one call, so the sequence does not pass through a state with one
    // edge moved and the other not. The broadcast below is the one for a moved area, distinct from
    // the one for a changed edge.
    QV::SequenceActions::SetWorkInOutPoint(mSequence, start, end);
    msg::BroadcastMessage(QV::kStation_SharingCenter, QV::WorkBarAreaMovedMessage());
}

// The whole sequence, or the part of it in view: from the visible start (one frame in, when
// the view is scrolled) to the right edge's time, or the sequence end when that comes first.
void TimeBarArea::OnWorkBarDoubleClicked(bool whole) {
    if (!mSequence) return;
    const TickTime end = mSequence->GetEndTime();
    TickTime start = TickTime(0), stop = end;
    if (!whole) {
        qormediatypes::FrameRate rate;
        GetFrameRate(rate);
        start = mVisibleBaseTime;
        stop = std::min(GetZoomOut(), end);
        // At 25 frames per second a view that starts at 10 s gives a start of 10.04 s. A view at 0
        // has no frame hidden to its left, so it starts at 0 exactly.
        if (start != TickTime(0)) start = rate.AlignToFrame(start + rate.FrameDuration());
        // A sequence that ends before the view starts leaves nothing in view to take.
        if (stop <= start) return;
    }
    QV::SequenceActions::SetWorkBarAdjustedValue(mSequence);
    // The control is not touched here; OnPropertiesChanged is the path that brings a new work area
    // from the sequence to the bar.
    QV::SequenceActions::SetWorkInOutPoint(mSequence, start, stop);
    msg::BroadcastMessage(QV::kStation_SharingCenter, QV::WorkBarAreaChangedMessage());
}

// ---------------------------------------------------------------- markers

void TimeBarArea::OnMarkerTimeChanging(bool disc, const MarkerRef& m, TickTime t, TickTime t2) {
    if (!m || !mSequence) return;
    TickTime at = t;
    // A negative time is passed on as it is, without snapping and without a change to the feedback
    // shown.
    if (t >= TickTime(0)) {
        QV::EdgeSnapInfoSet found;
        at = Snap(t, QV::kSnapKind_Marker, found);
        ShowSnapFeedback(found, kMarkerMask);
    }
    const auto markers = disc ? DVDMarkerList() : SequenceMarkerList();
    if (!markers || markers->GetMarkerCount() == 0) return;
    const MarkerRef there = disc ? QV::DVDMarkerActions::GetMarker(markers, at) : QV::MarkerActions::GetMarker(markers, at);
    // The marker being dragged counts here too: if it already stands at this time there is nothing
    // to write. If another marker is there, the step is skipped and the dragged one waits at its
    // previous place.
    if (there) return;
    // The last argument is false for the steps of a drag and true for the final write in
    // OnMarkerTimeChanged.
    if (disc) QV::DVDMarkerActions::SetMarkerTime(markers, m, at, t2, false);
    else QV::MarkerActions::SetMarkerTime(markers, m, at, t2, false);
}

void TimeBarArea::OnMarkerTimeChanged(bool disc, const MarkerRef& m, TickTime t, TickTime t2) {
    if (!m || !mSequence) return;
    ClearSnapFeedback();
    const auto markers = disc ? DVDMarkerList() : SequenceMarkerList();
    if (!markers || markers->GetMarkerCount() == 0) return;
    // An invalid time at the end of a drag means removal. It is handled before snapping, which
    // needs a real time.
    if (t == qormediatypes::kTime_Invalid) {
        if (disc) QV::DVDMarkerActions::RemoveMarker(markers, m, true);
        else QV::MarkerActions::RemoveMarker(markers, m);
        return;
    }
    QV::EdgeSnapInfoSet found;
    const TickTime snapped = Snap(t, QV::kSnapKind_Marker, found);
    // Unlike during the drag, finding the dragged marker itself does not end the handling, so the
    // closing write with true still takes place. With another marker at 8 s and the last step at
    // 7.9 s, a drop on 8 s ends at 7.9 s.
    const MarkerRef there = disc ? QV::DVDMarkerActions::GetMarker(markers, snapped) : QV::MarkerActions::GetMarker(markers, snapped);
    // A marker is never dropped onto another: it stays where its last step left it.
    const TickTime final = (there && !qorcore::classref::IsSameObject(there, m)) ? m->GetTime() : snapped;
    if (final == qormediatypes::kTime_Invalid) return;
    if (disc) QV::DVDMarkerActions::SetMarkerTime(markers, m, final, t2, true);
    else QV::MarkerActions::SetMarkerTime(markers, m, final, t2, true);
}

void TimeBarArea::OnEditMarker(bool disc, const MarkerRef& m) {
    if (!m || !mSequence) return;
    if (!disc) {
        // The edit call identifies the marker by its time within the list, not by the reference.
        // The control is not refreshed here; that happens when the list reports a change to
        // ReceiveMessage.
        RUV::SequenceMarkers::EditSequenceMarker(SequenceMarkerList(), m->GetTime(), mSequence);
        return;
    }
    // The disc markers are refreshed at once, but only if the edit call reports success.
    if (RUV::SequenceMarkers::EditSequenceDVDMarker(DVDMarkerList(), m->GetTime(), mSequence, false, true)) DVDMarkersChanged();
}

void TimeBarArea::OnTimebarRightButtonDown(const ZAF::Point& p) {
    // Recorded before the menu opens, because IsMarkerAtClickPoint and IsDVDMarkerAtClickPoint
    // test against this point. It stays recorded even if the menu cannot be loaded.
    mClickPoint = p;
    const auto file = ZAF::CreateNewMenuFromFile(GetResourceModuleRef(), "kResTLSequenceMarkerMenu", "Menus_Win");
    if (!file) return;
    const auto menu = file->GetSubMenu(0);
    if (menu) ZAF::MenuUtils::TrackContextMenu(menu, p, this, true);
}

// ---------------------------------------------------------------- model and player

void TimeBarArea::OnPropertiesChanged() {
    // The callers make sure that a sequence is bound. Comparing its points with the cached ones
    // lets notices about unrelated properties pass without touching the control.
    const TickTime in = QV::SequenceActions::GetInPoint(mSequence), out = QV::SequenceActions::GetOutPoint(mSequence);
    const TickTime workIn = QV::SequenceActions::GetWorkInPoint(mSequence);
    const TickTime workOut = QV::SequenceActions::GetWorkOutPoint(mSequence);
    const bool inOut = in != mCachedIn || out != mCachedOut;
    const bool work = workIn != mCachedWorkIn || workOut != mCachedWorkOut;
    // The thumbs of a drag in progress show the drag; the model follows it.
    if (inOut && !mInOutActor) SetMarkInOutPoints(in, out);
    // Unset edges are shown as 0 and the sequence end. This affects the display alone: the
    // sequence is not written, and the caches below keep the invalid values so that the next
    // comparison holds.
    if (work)
        SetWorkInOutPoints(workIn == qormediatypes::kTime_Invalid ? TickTime(0) : workIn,
                           workOut == qormediatypes::kTime_Invalid ? mSequence->GetEndTime() : workOut);
    if (inOut || work) ClearCursorPositionBuffer();
    // Updated even when a drag kept the thumbs from being set, so a later notice with the same
    // points counts as no change.
    mCachedIn = in;
    mCachedOut = out;
    mCachedWorkIn = workIn;
    mCachedWorkOut = workOut;
}

void TimeBarArea::OnPlayerPositionChanged(TickTime t, std::uint32_t kind) {
    if (mNotifier) mNotifier->SetPlayerPositionChangedFlag(true);
    const bool buttonDown = IsLMouseButtonDown();
    if (t != GetTime()) {
        if (!mSnapFeedback.empty()) {
            mSnapFeedback.Clear();
            if (mNotifier) mNotifier->DisplaySnapFeedback(mSnapFeedback, true);
        }
        // A position beyond the ruler's maximum makes it compute a new one from the sequence's
        // present end.
        if (GetTimeMax() < t) {
            mTimeMax = ComputeTimeMax(mSequence);
            SetTimeMax(mTimeMax);
        }
        TickTime shown = t;
        // Positions of this kind are aligned to the ruler's frame rate before they are shown;
        // other kinds are shown as they arrive.
        if (kind == 1) {
            qormediatypes::FrameRate rate;
            GetFrameRate(rate);
            shown = rate.AlignToFrame(t);
        }
        // While the left button is down the playhead belongs to the user's drag, so the player's
        // position does not move it. The feedback and the maximum above are still brought up to
        // date.
        if (!buttonDown) {
            SetTime(shown);
            if (kind != 1 && kind != 2) Invalidate();
        }
    }
    // Stands outside the comparison above, so a position equal to the one already shown can still
    // scroll the view to it.
    if ((kind == 3 || kind == 5) && !buttonDown) EnsureTimeVisible(t);
}

void TimeBarArea::OnPlayerIsStopped(std::uint32_t playerID) {
    if (mNotifier) mNotifier->ShowSplitClipIcon(true, false);
    // The icon changes whichever player stopped, but the view scrolls just for the ruler's own
    // player, and not before a playing message has arrived.
    if (mPlayed && mPlayer && playerID == mPlayer->GetPlayerID()) EnsureTimeVisible(mPlayer->GetCurrentPosition());
}

void TimeBarArea::ReceiveMessage(const msg::Message& message) {
    // Drops player and model messages as well as the control's own while SetSequence loads the
    // control. SetSequence reads the points directly, so it does not depend on them.
    if (!mListening) return;
    const auto id = message.GetMessageID();
    if (const auto* m = msg::MessageCast<ZAF::EditTimeChangingMessage>(message)) OnEditTimeChanging(m->time);
    else if (const auto* m = msg::MessageCast<QV::ScrubbingByMonitor>(message)) OnEditTimeChanging(m->time);
    else if (const auto* m = msg::MessageCast<ZAF::EditTimeChangedMessage>(message)) OnEditTimeChanged(m->time);
    else if (const auto* m = msg::MessageCast<ZAF::EditTimeChangedProgramaticallyMessage>(message)) {
        // A time set by code moves the CTI and nothing else. Treating it like a drag would enter
        // scrub mode and set the player again, also after the SetTime calls in
        // OnPlayerPositionChanged.
        if (mNotifier) mNotifier->MoveCTI(m->time);
    }
    else if (const auto* m = msg::MessageCast<ZAF::MarkInTimeChangingMessage>(message)) OnMarkInTimeChanging(m->time);
    else if (const auto* m = msg::MessageCast<ZAF::MarkInTimeChangedMessage>(message)) OnMarkInTimeChanged(m->time);
    else if (const auto* m = msg::MessageCast<ZAF::MarkOutTimeChangingMessage>(message)) OnMarkOutTimeChanging(m->time);
    else if (const auto* m = msg::MessageCast<ZAF::MarkOutTimeChangedMessage>(message)) OnMarkOutTimeChanged(m->time);
    else if (const auto* m = msg::MessageCast<ZAF::MarkInOutTimeChangingMessage>(message)) OnMarkInOutTimeChanging(m->in, m->out);
    else if (const auto* m = msg::MessageCast<ZAF::MarkInOutTimeChangedMessage>(message)) OnMarkInOutTimeChanged(m->in, m->out);
    else if (const auto* m = msg::MessageCast<ZAF::WorkInTimeChangingMessage>(message)) OnWorkTimeChanging(true, m->time);
    else if (const auto* m = msg::MessageCast<ZAF::WorkInTimeChangedMessage>(message)) OnWorkTimeChanged(true, m->time);
    else if (const auto* m = msg::MessageCast<ZAF::WorkOutTimeChangingMessage>(message)) OnWorkTimeChanging(false, m->time);
    else if (const auto* m = msg::MessageCast<ZAF::WorkOutTimeChangedMessage>(message)) OnWorkTimeChanged(false, m->time);
    else if (const auto* m = msg::MessageCast<ZAF::WorkInOutTimeChangingMessage>(message)) OnWorkInOutTimeChanging(m->in, m->out);
    else if (const auto* m = msg::MessageCast<ZAF::WorkInOutTimeChangedMessage>(message)) OnWorkInOutTimeChanged(m->in, m->out);
    else if (const auto* m = msg::MessageCast<ZAF::WorkBarDoubleClickedMessage>(message)) OnWorkBarDoubleClicked(m->first);
    else if (const auto* m = msg::MessageCast<ZAF::MarkerTimeChangingMessage>(message)) OnMarkerTimeChanging(false, m->marker, m->time, m->second);
    else if (const auto* m = msg::MessageCast<ZAF::MarkerTimeChangedMessage>(message)) OnMarkerTimeChanged(false, m->marker, m->time, m->second);
    else if (const auto* m = msg::MessageCast<ZAF::DVDMarkerTimeChangingMessage>(message)) OnMarkerTimeChanging(true, m->marker, m->time, m->second);
    else if (const auto* m = msg::MessageCast<ZAF::DVDMarkerTimeChangedMessage>(message)) OnMarkerTimeChanged(true, m->marker, m->time, m->second);
    else if (const auto* m = msg::MessageCast<ZAF::EditSequenceMarkerMessage>(message)) OnEditMarker(false, m->marker);
    else if (const auto* m = msg::MessageCast<ZAF::EditDVDMarkerMessage>(message)) OnEditMarker(true, m->marker);
    else if (const auto* m = msg::MessageCast<ZAF::TimebarRightButtonDownMessage>(message)) OnTimebarRightButtonDown(m->point);
    else if (const auto* m = msg::MessageCast<ZAF::ZoomInOutTimeChangingMessage>(message)) {
        if (mNotifier) {
            // True when the scale changes, false when the view merely slides. The comparison is
            // made before the new scale is passed on, while mTimePerPixel still holds the old one.
            mNotifier->SetSuspendFramesMode(m->timePerPixel != mTimePerPixel);
            mNotifier->SetVisibleBaseTime(m->start, m->timePerPixel, true);
        }
    } else if (const auto* m = msg::MessageCast<ZAF::ZoomInOutTimeChangedMessage>(message)) {
        if (mNotifier) {
            // Ends the mode that a drag step may have switched on, whatever the final scale is.
            mNotifier->SetSuspendFramesMode(false);
            mNotifier->SetVisibleBaseTime(m->start, m->timePerPixel, true);
        }
    } else if (const auto* m = msg::MessageCast<ZAF::SetZoomInOutTimesMessage>(message)) {
        if (mNotifier) mNotifier->SetVisibleBaseTime(m->start, m->timePerPixel, true);
    } else if (const auto* m = msg::MessageCast<ZAF::SlideZoomMessage>(message)) {
        if (mNotifier) mNotifier->SetVisibleBaseTime(m->start, m->timePerPixel, true);
    } else if (const auto* m = msg::MessageCast<TK::PropertiesChangedMessage>(message)) {
        if (!mSequence) return;
        for (const auto& change : m->changes)
            if (qorcore::classref::IsSameObject(change.first, mSequence)) {
                OnPropertiesChanged();
                // One pass reads all the points, so a sequence listed several times in the message
                // is handled once.
                break;
            }
    } else if (const auto* m = msg::MessageCast<TK::SequenceInfoChangedMessage>(message)) {
        // In, out, work area or zero point of a sequence.
        if (!mSequence || !qorcore::classref::IsSameObject(m->sequence, mSequence)) return;
        OnPropertiesChanged();
        // The zero point is not among the cached values, so it is read again and set with each of
        // these messages.
        SetZeroPointOffset(QV::SequenceActions::GetZeroPoint(mSequence));
    } else if (const auto* m = msg::MessageCast<TK::MarkersChangedMessage>(message)) {
        // Compared by identity with the list of the bound sequence, fetched at this moment, so
        // changes to other sequences' markers are ignored.
        if (mSequence && qorcore::classref::IsSameObject(m->markers, SequenceMarkerList())) MarkersChanged();
    } else if (const auto* m = msg::MessageCast<TK::DVDMarkersChangedMessage>(message)) {
        if (mSequence && qorcore::classref::IsSameObject(m->markers, DVDMarkerList())) DVDMarkersChanged();
    } else if (id == YM::PlayerIsPlayingMessage::ID()) {
        // Matched by ID alone, since no data of the message is used. The flag lets
        // OnPlayerIsStopped scroll to the stopping position later.
        mPlayed = true;
        if (mNotifier) mNotifier->ShowSplitClipIcon(false, false);
    } else if (const auto* m = msg::MessageCast<YM::PlayerIsStoppedMessage>(message)) {
        OnPlayerIsStopped(m->playerID);
    } else if (const auto* m = msg::MessageCast<YM::PlayerPositionChangedMessage>(message)) {
        // Checking the player also covers the sequence, because SetSequence releases the player
        // when it unbinds. Invalid times stop here, so OnPlayerPositionChanged can compare and
        // align without testing for them.
        if (mPlayer && m->time != qormediatypes::kTime_Invalid) OnPlayerPositionChanged(m->time, m->kind);
    }
}

}  // namespace Vantrel
