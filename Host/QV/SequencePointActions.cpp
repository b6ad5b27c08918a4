/*
 * Reads and changes a sequence's in, out, work area and zero points, and moves its edit line. The
 * point setters hand ChangePoints a lambda that edits a copy of the points, which then runs as a
 * TK::SetSequencePointsAction with or without undo. The edit line takes another path: it is set
 * directly on the sequence object and its playback engine, with no action.
 */
#include "QV/SequencePointActions.h"
#include "YM/PlaybackEngine.h"
#include "QV/ExecuteAction.h"
#include "TK/ModelAccess.h"
#include "TK/SetSequencePointsAction.h"

namespace QV::SequenceActions {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {
// Answers false when there is no sequence object, when nothing would change, and when execution
// answers false, so callers cannot read it as a refusal alone. With the in point at 10, setting 10
// runs no action, while setting 20 runs one that carries the other points unchanged.
template <class Change>
bool ChangePoints(const InterfaceRef<TK::ISequence>& sequence, Change change, bool withUndo = true) {
    TK::Sequence* s = TK::AsSequenceObject(sequence);
    if (!s) return false;
    TK::SequencePoints points = s->GetPoints();
    change(points);
    if (points == s->GetPoints()) return false;
    auto action = TK::SetSequencePointsAction::Create(InterfaceRef<TK::Sequence>(s), points);
    if (!withUndo) return QV::ExecuteActionWithoutUndo(InterfaceRef<TK::IExecutor>(sequence), action);
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), action);
}
}  // namespace

// The five point getters dereference the sequence directly, so it must not be null; the setters
// answer false instead.
TickTime GetInPoint(const InterfaceRef<TK::ISequence>& sequence) { return sequence->GetInPoint(); }
TickTime GetOutPoint(const InterfaceRef<TK::ISequence>& sequence) { return sequence->GetOutPoint(); }
TickTime GetWorkInPoint(const InterfaceRef<TK::ISequence>& sequence) { return sequence->GetWorkAreaStart(); }
TickTime GetWorkOutPoint(const InterfaceRef<TK::ISequence>& sequence) { return sequence->GetWorkAreaEnd(); }
TickTime GetZeroPoint(const InterfaceRef<TK::ISequence>& sequence) { return sequence->GetZeroPoint(); }

bool SetInPoint(const InterfaceRef<TK::ISequence>& sequence, TickTime t) {
    return ChangePoints(sequence, [&](TK::SequencePoints& p) { p.inPoint = t; });
}
bool SetOutPoint(const InterfaceRef<TK::ISequence>& sequence, TickTime t) {
    return ChangePoints(sequence, [&](TK::SequencePoints& p) { p.outPoint = t; });
}
// Both points travel in one action, so a single undo restores both; separate SetInPoint and
// SetOutPoint calls would make two steps.
bool SetInOutPoint(const InterfaceRef<TK::ISequence>& sequence, TickTime in, TickTime out) {
    return ChangePoints(sequence, [&](TK::SequencePoints& p) {
        p.inPoint = in;
        p.outPoint = out;
    });
}
// Serves the running drag, whose intermediate values must not fill the journal.
bool SetInOutPointWithoutUndo(const InterfaceRef<TK::ISequence>& sequence, TickTime in, TickTime out) {
    return ChangePoints(
        sequence,
        [&](TK::SequencePoints& p) {
            p.inPoint = in;
            p.outPoint = out;
        },
        false);
}
bool SetWorkInPoint(const InterfaceRef<TK::ISequence>& sequence, TickTime t) {
    return ChangePoints(sequence, [&](TK::SequencePoints& p) { p.workAreaStart = t; });
}
bool SetWorkOutPoint(const InterfaceRef<TK::ISequence>& sequence, TickTime t) {
    return ChangePoints(sequence, [&](TK::SequencePoints& p) { p.workAreaEnd = t; });
}
// Sets the same fields as SetWorkInOutPoint, but leaves no undo step.
bool FollowWithWorkArea(const InterfaceRef<TK::ISequence>& sequence, TickTime start, TickTime end) {
    return ChangePoints(
        sequence,
        [&](TK::SequencePoints& p) {
            p.workAreaStart = start;
            p.workAreaEnd = end;
        },
        false);
}
bool SetWorkInOutPoint(const InterfaceRef<TK::ISequence>& sequence, TickTime start, TickTime end) {
    return ChangePoints(sequence, [&](TK::SequencePoints& p) {
        p.workAreaStart = start;
        p.workAreaEnd = end;
    });
}
TickTime GetEditLine(const InterfaceRef<TK::ISequence>& sequence) {
    TK::Sequence* s = TK::AsSequenceObject(sequence);
    // Falls back to zero, not to kTime_Invalid, when there is no sequence object.
    return s ? s->GetEditLine() : qormediatypes::kTime_Zero;
}

void SetSequencePlayerPosition(const InterfaceRef<TK::ISequence>& sequence, TickTime t) {
    // Stored even when no engine is found, so GetEditLine reads the new time either way.
    if (TK::Sequence* s = TK::AsSequenceObject(sequence)) s->SetEditLine(t);
    // The sequence's players share one engine: moving it moves every playhead of the sequence.
    if (sequence) {
        if (auto engine = YM::PlaybackEngine::Find(sequence.Identity())) {
            engine->SetCurrentTime(t);
        }
    }
}

bool SetZeroPoint(const InterfaceRef<TK::ISequence>& sequence, TickTime t) {
    return ChangePoints(sequence, [&](TK::SequencePoints& p) { p.zeroPoint = t; });
}

}  // namespace QV::SequenceActions
