// TimelineViewCommander: the playhead's steps and jumps, typed timecodes, the work area at the
// playhead and the in and out points.
#include "QV/SequenceAlignment.h"
#include "QV/SequenceNavigation.h"
#include "QV/SequencePointActions.h"
#include "RUV/SequencePlayer.h"
#include "RUV/TimecodeEntryManager.h"
#include "TK/ITrackItemGroup.h"
#include "TimeBarArea.h"
#include "TimelineView.h"
#include "TimelineViewCommander.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace Vantrel {

namespace {

using ZAF::FourCC;

// Turns the view's out-parameter getter into a return value. The rate can come back invalid, which
// is why Align and GoToOutPoint test IsValid before aligning.
qormediatypes::FrameRate FrameRateOf(const TimelineView& view) {
    qormediatypes::FrameRate rate;
    view.GetFrameRate(rate);
    return rate;
}

// An invalid rate hands the time back unchanged, so the step methods then see a time that already
// sits on a boundary.
TickTime Align(const qormediatypes::FrameRate& rate, TickTime t) { return rate.IsValid() ? rate.AlignToFrame(t) : t; }

}  // namespace

// Does one of two things, chosen by the timecode input buffer: with nothing typed it passes the
// command on to the player, otherwise it applies the typed time to the selection or the playhead
// and starts no playback. It returns false only when the entry manager or the player is missing.
bool TimelineViewCommander::Preview(const ZAF::Command& command) {
    RUV::TimecodeEntryManager* entry = mOwner->GetTimecodeEntryManager();
    auto player = mOwner->GetSequencePlayer();
    if (!entry || !player) return false;
    if (entry->GetInputBuffer().empty()) {
        player->HandlePlayCommand(command.GetID(), qormediatypes::kTime_Zero);
        return true;
    }
    // Starts out invalid, so input that yields no time moves nothing but is still cleared at the
    // end.
    TickTime time = qormediatypes::kTime_Invalid;
    unsigned kind = 0;
    mOwner->GetTimecodeInputAsTime(time, kind);
    if (time != qormediatypes::kTime_Invalid) {
        // Kind 1 is a relative entry: the time is an offset for the selection or, without one, for
        // the playhead.
        if (kind == 1) {
            if (mOwner->HasSelection()) {
                mOwner->ApplyTimeOffsetToSelection(time);
            } else {
                const TickTime target = player->GetCurrentPosition() + time;
                // A target before zero is dropped, not clamped: with the playhead at 2 s, an entry
                // of -5 s leaves it at 2 s.
                if (target >= qormediatypes::kTime_Zero) player->SetPosition(target);
            }
        } else if (kind == 0) {
            // Kind 0 is an absolute position.
            if (mOwner->HasSelection()) {
                InterfaceRef<TK::ITrackItemGroup> selection(mOwner->GetSequence()->GetSelection());
                // The selection is moved by an offset, so the typed position is first made
                // relative to its start: a start of 10 s and an entry of 12 s give +2 s.
                mOwner->ApplyTimeOffsetToSelection(time - selection->GetStart());
            } else {
                player->SetPosition(time);
            }
        }
    }
    // Runs whatever became of the entry; otherwise the next Preview would apply the same text
    // again instead of playing.
    entry->ClearInput();
    return true;
}

bool TimelineViewCommander::StepBackward(const ZAF::Command& command) {
    auto player = mOwner->GetSequencePlayer();
    if (!player) return true;
    const qormediatypes::FrameRate rate = FrameRateOf(*mOwner);
    const TickTime p = player->GetCurrentPosition();
    const TickTime a = Align(rate, p);
    std::int64_t n = command.GetID() == FourCC("StB5") ? -5 : -1;
    // Getting back to the aligned time already uses up one step when the playhead is off a
    // boundary. With p at frame 10.4 and a at frame 10, a single step has n = 0 and lands on 10,
    // and StB5 has n = -4 and lands on 6. From exactly 10 they land on 9 and 5.
    if (a != p) ++n;
    player->Step((a - p) + rate.FrameDuration() * n);
    return true;
}

bool TimelineViewCommander::StepForward(const ZAF::Command& command) {
    auto player = mOwner->GetSequencePlayer();
    if (!player) return true;
    const qormediatypes::FrameRate rate = FrameRateOf(*mOwner);
    const TickTime p = player->GetCurrentPosition();
    const TickTime a = Align(rate, p);
    const std::int64_t n = command.GetID() == FourCC("StF5") ? 5 : 1;
    // Step takes a distance from the playhead, so the offset from the aligned time is subtracted
    // to land on a boundary. With p at frame 10.4 and a at 10, one step moves 0.6 frames to 11,
    // and StF5 moves 4.6 frames to 15.
    player->Step(rate.FrameDuration() * n - (p - a));
    return true;
}

bool TimelineViewCommander::GoToNextEdit(const ZAF::Command& command) {
    auto player = mOwner->GetSequencePlayer();
    if (!player) return true;
    const auto sequence = mOwner->GetSequence();
    const TickTime p = player->GetCurrentPosition();
    // NeTE looks for edits in the target track only; the other command ID uses the general search.
    const TickTime t = command.GetID() == FourCC("NeTE") ? QV::SequenceActions::GetNextEditTimeInTargetTrack(sequence, p)
                                                         : QV::SequenceActions::GetNextEditTime(sequence, p);
    // An invalid time means no edit was found. The playhead stays, and the command still counts as
    // handled.
    if (t != qormediatypes::kTime_Invalid) player->SetPosition(t);
    return true;
}

bool TimelineViewCommander::GoToPreviousEdit(const ZAF::Command& command) {
    auto player = mOwner->GetSequencePlayer();
    if (!player) return true;
    const auto sequence = mOwner->GetSequence();
    const TickTime p = player->GetCurrentPosition();
    // Mirrors GoToNextEdit: PrTE keeps to the target track, and an invalid result leaves the
    // playhead alone.
    const TickTime t = command.GetID() == FourCC("PrTE")
                           ? QV::SequenceActions::GetPreviousEditTimeInTargetTrack(sequence, p)
                           : QV::SequenceActions::GetPreviousEditTime(sequence, p);
    if (t != qormediatypes::kTime_Invalid) player->SetPosition(t);
    return true;
}

bool TimelineViewCommander::GoToSequenceStart(const ZAF::Command&) {
    if (auto player = mOwner->GetSequencePlayer()) player->SetPosition(qormediatypes::kTime_Zero);
    return true;
}

bool TimelineViewCommander::GoToSequenceEnd(const ZAF::Command&) {
    auto player = mOwner->GetSequencePlayer();
    if (!player) return true;
    const TickTime end = mOwner->GetSequence()->GetEndTime();
    if (end != qormediatypes::kTime_Invalid) player->SetPosition(end);
    return true;
}

bool TimelineViewCommander::GoToInPoint(const ZAF::Command&) {
    TickTime t = QV::SequenceActions::GetInPoint(mOwner->GetSequence());
    // Without an in point, the start of the sequence stands in for it.
    if (t == qormediatypes::kTime_Invalid) t = qormediatypes::kTime_Zero;
    // The in and out jumps set the view's edit time and the ruler directly, so unlike the edit
    // jumps they need no player.
    mOwner->SetEditTime(t);
    if (auto ruler = mOwner->GetTimeBarArea()) ruler->SetTime(t);
    return true;
}

bool TimelineViewCommander::GoToOutPoint(const ZAF::Command&) {
    const auto sequence = mOwner->GetSequence();
    TickTime t = QV::SequenceActions::GetOutPoint(sequence);
    // Without an out point the sequence end is used, and it goes through the same frame adjustment
    // below.
    if (t == qormediatypes::kTime_Invalid) t = sequence->GetEndTime();
    const qormediatypes::FrameRate rate = FrameRateOf(*mOwner);
    if (rate.IsValid()) {
        // An out point on a frame boundary ends the frame before it.
        const TickTime aligned = rate.AlignToFrame(t);
        // An out point at frame 100 goes to frame 99, while one at 100.4 that aligns to 100 goes
        // to 100.
        t = aligned == t ? t - rate.FrameDuration() : aligned;
    }
    // A time of zero less one frame would be negative, as happens when the sequence ends at zero.
    if (t < qormediatypes::kTime_Zero) t = qormediatypes::kTime_Zero;
    mOwner->SetEditTime(t);
    if (auto ruler = mOwner->GetTimeBarArea()) ruler->SetTime(t);
    return true;
}

bool TimelineViewCommander::SetWorkAreaStartAtCTI(const ZAF::Command&) {
    auto player = mOwner->GetSequencePlayer();
    if (!player) return true;
    const auto sequence = mOwner->GetSequence();
    const TickTime t = player->GetCurrentPosition();
    const qormediatypes::FrameRate rate = FrameRateOf(*mOwner);
    TickTime e = QV::SequenceActions::GetWorkOutPoint(sequence);
    // The existing work area end is kept unless the new start has passed it.
    if (e < t) {
        const TickTime end = sequence->GetEndTime();
        if (end != qormediatypes::kTime_Zero && t < end) {
            // With the playhead inside the sequence, the area runs to one frame past the sequence
            // end: old end 30, playhead 40, sequence end 100 give 40 to 101.
            e = end + rate.FrameDuration();
        } else {
            // At or beyond the sequence end the area becomes a single frame, cut off at the
            // ruler's maximum if there is a ruler.
            e = t + rate.FrameDuration();
            if (auto ruler = mOwner->GetTimeBarArea()) e = std::min(e, ruler->GetTimeMax());
        }
    }
    QV::SequenceActions::SetWorkInOutPoint(sequence, t, e);
    return true;
}

bool TimelineViewCommander::SetWorkAreaEndAtCTI(const ZAF::Command&) {
    auto player = mOwner->GetSequencePlayer();
    if (!player) return true;
    const auto sequence = mOwner->GetSequence();
    TickTime t = player->GetCurrentPosition();
    auto ruler = mOwner->GetTimeBarArea();
    // Without a ruler the limit is the largest time, so the minimum below has no practical effect.
    const TickTime m = ruler ? ruler->GetTimeMax() : qormediatypes::kTime_Max;
    // The end is exclusive, so one frame is added to take in the frame under the playhead: at
    // frame 50 the area ends at 51. A playhead already at the limit is used as it stands.
    if (t < m) t = std::min(t + FrameRateOf(*mOwner).FrameDuration(), m);
    // A start at or after the new end would leave an empty or reversed range, so the start falls
    // back to zero.
    if (QV::SequenceActions::GetWorkInPoint(sequence) >= t) {
        QV::SequenceActions::SetWorkInOutPoint(sequence, qormediatypes::kTime_Zero, t);
    } else {
        QV::SequenceActions::SetWorkInOutPoint(sequence, QV::SequenceActions::GetWorkInPoint(sequence), t);
    }
    return true;
}

bool TimelineViewCommander::SetInPointAtRulerTime() {
    if (auto ruler = mOwner->GetTimeBarArea()) QV::SequenceActions::SetInPoint(mOwner->GetSequence(), ruler->GetTime());
    return true;
}

bool TimelineViewCommander::SetOutPointAtRulerTime() {
    auto ruler = mOwner->GetTimeBarArea();
    if (!ruler) return true;
    const TickTime time = ruler->GetTime();
    const TickTime max = ruler->GetTimeMax();
    // Stores the boundary after the frame shown, the counterpart of GoToOutPoint: a ruler at frame
    // 99 stores 100, and the jump returns to 99. The ruler's maximum is never exceeded by the
    // added frame.
    const TickTime out = time < max ? std::min(time + FrameRateOf(*mOwner).FrameDuration(), max) : time;
    QV::SequenceActions::SetOutPoint(mOwner->GetSequence(), out);
    return true;
}

bool TimelineViewCommander::ClearInPoint() {
    // The invalid time stands for "no in point"; GoToInPoint then goes to zero.
    QV::SequenceActions::SetInPoint(mOwner->GetSequence(), qormediatypes::kTime_Invalid);
    return true;
}

bool TimelineViewCommander::ClearOutPoint() {
    // With the out point invalid, GoToOutPoint works from the sequence end.
    QV::SequenceActions::SetOutPoint(mOwner->GetSequence(), qormediatypes::kTime_Invalid);
    return true;
}

bool TimelineViewCommander::ClearInAndOutPoints() {
    QV::SequenceActions::SetInOutPoint(mOwner->GetSequence(), qormediatypes::kTime_Invalid, qormediatypes::kTime_Invalid);
    return true;
}

}  // namespace Vantrel
