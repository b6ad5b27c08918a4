// The time ruler control's mouse: what a press grabs, and the messages of each gesture.
#include <algorithm>
#include <cmath>
#include "HostPolicy.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/TimeBarControl.h"
#include "ZAF/TimeBarMessages.h"
#include "qorcore/messaging/Messaging.h"

namespace ZAF {

using qormediatypes::TickTime;
using MarkerRef = qorcore::classref::InterfaceRef<TK::IMarker>;

namespace {

// The reach on either side of a thumb or marker, in pixels. The lower bound of 1 keeps them
// grabbable when a small view scale truncates the product to 0.
int GrabPixels() { return std::max(1, static_cast<int>(host::policy::kTimeBarGrabPixels * GetViewScaleFactor())); }

// M can be any message type with a time member; the callers choose the changing or the changed
// type.
template <class M>
void SendTime(const qorcore::utility::ImmutableString& station, TickTime t) {
    M m;
    m.time = t;
    qorcore::messaging::BroadcastMessage(station, m);
}

template <class M>
void SendRange(const qorcore::utility::ImmutableString& station, TickTime in, TickTime out) {
    M m;
    m.in = in;
    m.out = out;
    qorcore::messaging::BroadcastMessage(station, m);
}

// The time before the drag travels in second, so a listener can tell how far the marker went
// without having kept its old position.
template <class M>
void SendMarker(const qorcore::utility::ImmutableString& station, const MarkerRef& marker, TickTime t, TickTime start) {
    M m;
    m.marker = marker;
    m.time = t;
    m.second = start;
    qorcore::messaging::BroadcastMessage(station, m);
}

}  // namespace

// Used for the press and for every step of a drag, so the two can be subtracted as frame-aligned
// times.
TickTime TimeBarControl::GestureTime(int x) const {
    TickTime t = XToTime(x);
    // The upper limit counts only when it lies above the lower one, which also meets the
    // precondition of std::clamp. In a new control both are equal, so a time before the minimum is
    // raised to it and later times pass.
    if (mTimeMax > mTimeMin) t = std::clamp(t, mTimeMin, mTimeMax);
    else t = std::max(t, mTimeMin);
    return Display().rate.AlignToFrame(t);
}

// Gives an empty reference when there is no list, when markers of that sort are switched off, or
// when none is hit. A marker that is not drawn therefore cannot be grabbed.
MarkerRef TimeBarControl::MarkerAt(const Point& p, bool disc) const {
    const auto& list = disc ? mDVDMarkers : mMarkers;
    if (!list) return {};
    if (disc ? !(mUseDVDMarkers && mShowDVDMarkers) : !mShowSequenceMarkers) return {};
    const TK::MarkerList markers = disc ? list->GetMarkers() : list->GetMarkersOfKind(TK::MarkerKind::kSequence);
    // The one drawn last (on top) wins.
    for (auto it = markers.rbegin(); it != markers.rend(); ++it)
        if (disc ? PtInDVDMarker(p, *it) : PtInMarker(p, *it)) return *it;
    return {};
}

// Tests position only, not whether markers are shown; MarkerAt checks that first. The box reaches
// the grab distance to both sides of the marker's time and one pixel below its row.
bool TimeBarControl::PtInMarker(const Point& p, const MarkerRef& marker) const {
    if (!marker) return false;
    const Rows rows = GetRows();
    const double x = TimeToX(marker->GetTime());
    return p.y >= rows.markerTop && p.y <= rows.markerBottom + 1 && std::abs(p.x - x) <= GrabPixels();
}

bool TimeBarControl::PtInDVDMarker(const Point& p, const MarkerRef& marker) const { return PtInMarker(p, marker); }

// Tries markers, then the in/out bar, then the work bar, and falls back to the current time. With
// a height of 30, y below 10 can hit a marker, 20 to 24 the in/out bar and 25 or more the work
// bar. A disabled control consumes the press and starts nothing.
bool TimeBarControl::LeftButtonDownSelf(const Point& p, const KeyModifiers&) {
    if (!mEnabled) return true;
    const Rows rows = GetRows();
    const int grab = GrabPixels();
    // The check for kTime_Invalid comes first so that a cleared mark is never turned into a pixel
    // position.
    auto near = [&](TickTime t) { return t != qormediatypes::kTime_Invalid && std::abs(p.x - TimeToX(t)) <= grab; };
    auto inside = [&](TickTime a, TickTime b) {
        return a != qormediatypes::kTime_Invalid && b != qormediatypes::kTime_Invalid && p.x > TimeToX(a) && p.x < TimeToX(b);
    };
    mGesture = Gesture::kNone;
    mDragged = {};
    if (p.y < rows.markerBottom + 2 && (mThumbMask & kThumbMarkers)) {
        // Sequence markers are asked first, so they win where a disc marker lies at the same
        // place. A press that hits neither leaves the gesture at kNone for the tests below.
        if ((mDragged = MarkerAt(p, false))) mGesture = Gesture::kMarker;
        else if ((mDragged = MarkerAt(p, true))) mGesture = Gesture::kDVDMarker;
    }
    if (mGesture == Gesture::kNone && p.y >= rows.labelBottom && p.y < rows.inOutBottom && (mThumbMask & kThumbInOut)) {
        // When both thumbs are in reach and their times differ, the pointer's side decides: with
        // in at x 100 and out at 104, a press at 104 takes out and one at 102 takes in. Equal
        // times cannot be told apart yet, so the choice waits for the first move.
        if (near(mMarkIn) && near(mMarkOut)) mGesture = mMarkIn == mMarkOut ? Gesture::kMarkTied : (p.x >= TimeToX(mMarkOut) ? Gesture::kMarkOut : Gesture::kMarkIn);
        else if (near(mMarkOut)) mGesture = Gesture::kMarkOut;
        else if (near(mMarkIn)) mGesture = Gesture::kMarkIn;
        else if (inside(mMarkIn, mMarkOut)) mGesture = Gesture::kMarkInOut;
    }
    if (mGesture == Gesture::kNone && mWorkBar && p.y >= rows.inOutBottom && (mThumbMask & kThumbWorkBar)) {
        if (near(mWorkIn) && near(mWorkOut)) mGesture = mWorkIn == mWorkOut ? Gesture::kWorkTied : (p.x >= TimeToX(mWorkOut) ? Gesture::kWorkOut : Gesture::kWorkIn);
        else if (near(mWorkOut)) mGesture = Gesture::kWorkOut;
        else if (near(mWorkIn)) mGesture = Gesture::kWorkIn;
        else if (inside(mWorkIn, mWorkOut)) mGesture = Gesture::kWorkInOut;
    }
    if (mGesture == Gesture::kNone) {
        // No mouse capture has been taken at this point, so a press that may not move the time
        // leaves no gesture behind.
        if (!(mThumbMask & kThumbEditTime)) return true;
        mGesture = Gesture::kEditTime;
    }
    // Drags of ranges and markers work with the distance from this time, so the object does not
    // jump to the pointer when it is grabbed off centre.
    mPressTime = GestureTime(p.x);
    // The starting values are copied because the setters overwrite the members at each step;
    // adding the whole distance to a changed value would count earlier moves again.
    switch (mGesture) {
        case Gesture::kMarkIn: case Gesture::kMarkOut: case Gesture::kMarkInOut: case Gesture::kMarkTied:
            mStartIn = mMarkIn;
            mStartOut = mMarkOut;
            break;
        case Gesture::kWorkIn: case Gesture::kWorkOut: case Gesture::kWorkInOut: case Gesture::kWorkTied:
            mStartIn = mWorkIn;
            mStartOut = mWorkOut;
            break;
        case Gesture::kMarker: case Gesture::kDVDMarker:
            mStartIn = mDragged->GetTime();
            break;
        default: break;
    }
    CaptureMouse();
    // Moving the current time takes effect at the press. The other gestures report nothing until
    // the mouse moves or the button is released.
    if (mGesture == Gesture::kEditTime) StepGesture(p, false);
    return true;
}

bool TimeBarControl::MouseMoveSelf(const Point& p, const KeyModifiers&) {
    if (mGesture == Gesture::kNone || !HasMouseCapture()) return false;
    StepGesture(p, false);
    return true;
}

bool TimeBarControl::LeftButtonUpSelf(const Point& p, const KeyModifiers&) {
    // Capture is given up before the last step, so it is no longer held while listeners handle the
    // final message.
    if (HasMouseCapture()) ReleaseMouse();
    if (mGesture == Gesture::kNone) return true;
    StepGesture(p, true);
    return true;
}

// Carries out one step of the gesture: updates the stored values, then broadcasts a changing
// message, or the changed message when final is set.
void TimeBarControl::StepGesture(const Point& p, bool final) {
    const TickTime t = GestureTime(p.x);
    const TickTime delta = t - mPressTime;
    // Two thumbs at one time: the first move picks the one that follows it (left the in
    // thumb, right the out thumb); a release before any move changes nothing.
    if (mGesture == Gesture::kMarkTied || mGesture == Gesture::kWorkTied) {
        const bool marks = mGesture == Gesture::kMarkTied;
        // Both times are aligned to frames, so movement within one frame still counts as no move
        // and keeps the thumbs tied.
        if (delta == TickTime(0)) {
            if (final) mGesture = Gesture::kNone;
            return;
        }
        // If both marks are at 2 s and the pointer goes to 1 s, delta is -1 s and the rest of the
        // drag moves the in mark alone.
        mGesture = delta < TickTime(0) ? (marks ? Gesture::kMarkIn : Gesture::kWorkIn) : (marks ? Gesture::kMarkOut : Gesture::kWorkOut);
    }
    // The copy lets the switch go on after mGesture is cleared. During the final message
    // IsLMouseButtonDown already returns false.
    const Gesture gesture = mGesture;
    // At the release the button is up before the gesture's last message goes out.
    if (final) mGesture = Gesture::kNone;
    // A range moved by the pointer keeps its length and stays within the limits.
    auto moved = [&](TickTime& in, TickTime& out) {
        in = mStartIn + delta;
        out = mStartOut + delta;
        if (in < mTimeMin) {
            // Uses the old in, so it has to run before in is set to the limit; otherwise the range
            // would shrink.
            out += mTimeMin - in;
            in = mTimeMin;
        }
        // With limits 0 to 60 s, a range of 50 to 58 s moved by 5 s becomes 55 to 63 s and is
        // pushed back by 3 s to 52 to 60 s.
        if (mTimeMax > mTimeMin && out > mTimeMax) {
            in -= out - mTimeMax;
            out = mTimeMax;
        }
    };
    switch (gesture) {
        case Gesture::kEditTime:
            // The member is written directly because SetTime would also report the change as one
            // made by code.
            if (t != mTime) {
                mTime = t;
                Invalidate();
            }
            if (final) SendTime<EditTimeChangedMessage>(mStation, t);
            else SendTime<EditTimeChangingMessage>(mStation, t);
            break;
        case Gesture::kMarkIn:
            SetMarkIn(t);
            if (final) SendTime<MarkInTimeChangedMessage>(mStation, t);
            else SendTime<MarkInTimeChangingMessage>(mStation, t);
            break;
        case Gesture::kMarkOut:
            SetMarkOut(t);
            if (final) SendTime<MarkOutTimeChangedMessage>(mStation, t);
            else SendTime<MarkOutTimeChangingMessage>(mStation, t);
            break;
        case Gesture::kMarkInOut: {
            TickTime in, out;
            moved(in, out);
            SetMarkInOutPoints(in, out);
            if (final) SendRange<MarkInOutTimeChangedMessage>(mStation, in, out);
            else SendRange<MarkInOutTimeChangingMessage>(mStation, in, out);
            break;
        }
        case Gesture::kWorkIn: {
            // The in point stops at the out point: with work out at 10 s, a pointer at 12 s gives
            // 10 s. The message carries the limited value, not the pointer's time.
            const TickTime in = std::min(t, mWorkOut);
            SetWorkIn(in);
            if (final) SendTime<WorkInTimeChangedMessage>(mStation, in);
            else SendTime<WorkInTimeChangingMessage>(mStation, in);
            break;
        }
        case Gesture::kWorkOut: {
            // The same limit from the other side, so the work area can shrink to nothing but not
            // turn round.
            const TickTime out = std::max(t, mWorkIn);
            SetWorkOut(out);
            if (final) SendTime<WorkOutTimeChangedMessage>(mStation, out);
            else SendTime<WorkOutTimeChangingMessage>(mStation, out);
            break;
        }
        case Gesture::kWorkInOut: {
            TickTime in, out;
            moved(in, out);
            SetWorkInOutPoints(in, out);
            if (final) SendRange<WorkInOutTimeChangedMessage>(mStation, in, out);
            else SendRange<WorkInOutTimeChangingMessage>(mStation, in, out);
            break;
        }
        case Gesture::kMarker:
        case Gesture::kDVDMarker: {
            // A marker dropped well away from the ruler is taken off it.
            const int away = ClientRect().Height() * 2;
            // Only the release can take a marker off. With a height of 30, that needs y below -60
            // or above 90.
            const bool off = final && (p.y < -away || p.y > ClientRect().Height() + away);
            // kTime_Invalid in the message tells listeners that the marker was taken off.
            // Otherwise the marker's starting time is moved by the distance dragged, raised to the
            // minimum if needed and then aligned.
            const TickTime at = off ? qormediatypes::kTime_Invalid : Display().rate.AlignToFrame(std::max(mTimeMin, mStartIn + delta));
            // Holds the reference for the message, since mDragged is emptied before the broadcast.
            // The marker's own time is not changed here; listeners get the proposed time.
            const MarkerRef marker = mDragged;
            if (final) mDragged = {};
            if (gesture == Gesture::kMarker) {
                if (final) SendMarker<MarkerTimeChangedMessage>(mStation, marker, at, mStartIn);
                else SendMarker<MarkerTimeChangingMessage>(mStation, marker, at, mStartIn);
            } else {
                if (final) SendMarker<DVDMarkerTimeChangedMessage>(mStation, marker, at, mStartIn);
                else SendMarker<DVDMarkerTimeChangingMessage>(mStation, marker, at, mStartIn);
            }
            Invalidate();
            break;
        }
        // Tied thumbs have become a single thumb or returned above, and the callers do not step
        // without a gesture.
        case Gesture::kNone: case Gesture::kMarkTied: case Gesture::kWorkTied: break;
    }
}

// Only reports what was hit and changes no marker or work area itself. A marker hit ends the
// search; a double click elsewhere outside the work bar is consumed without a message.
bool TimeBarControl::LeftButtonDoubleClickSelf(const Point& p, const KeyModifiers& mods) {
    if (!mEnabled) return true;
    if (p.y < GetRows().markerBottom + 2 && (mThumbMask & kThumbMarkers)) {
        if (const MarkerRef m = MarkerAt(p, false)) {
            EditSequenceMarkerMessage message;
            message.marker = m;
            qorcore::messaging::BroadcastMessage(mStation, message);
            return true;
        }
        if (const MarkerRef m = MarkerAt(p, true)) {
            EditDVDMarkerMessage message;
            message.marker = m;
            qorcore::messaging::BroadcastMessage(mStation, message);
            return true;
        }
    }
    if (mWorkBar && p.y >= GetRows().inOutBottom && (mThumbMask & kThumbWorkBar)) {
        WorkBarDoubleClickedMessage message;
        // first is true when Ctrl was held, which asks for the whole sequence.
        message.first = (mods & kModifierControl) != 0;
        qorcore::messaging::BroadcastMessage(mStation, message);
    }
    return true;
}

// Reported for any row and regardless of the thumb mask; the receiver has to find out from the
// point what lies there.
bool TimeBarControl::RightButtonDownSelf(const Point& p, const KeyModifiers&) {
    if (!mEnabled) return true;
    TimebarRightButtonDownMessage message;
    message.point = p;
    qorcore::messaging::BroadcastMessage(mStation, message);
    return true;
}

}  // namespace ZAF
