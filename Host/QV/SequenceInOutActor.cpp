/*
 * Runs an in/out drag in two phases: provisional values that bypass the undo journal, then one
 * commit. The core records the points at construction, Apply previews each new value, and either
 * Commit or the destructor ends the drag. The three setters funnel into Apply, and the Kind
 * structs supply the undoable call.
 */
#include "QV/SequenceInOutActor.h"
#include "QV/SequencePointActions.h"
#include "qorcore/utility/Contract.h"

namespace QV {

using qormediatypes::TickTime;

// Despite its name it executes the change at once; the alignment flag is not used.
bool SetSequenceActorBase::CreateSetValueAction(const SequenceRef& sequence, TickTime in, TickTime out, bool) {
    return SequenceActions::SetInOutPointWithoutUndo(sequence, in, out);
}

bool SetSequenceInPointActor::Commit(const SetSequenceActorBase::SequenceRef& s, TickTime in, TickTime out) {
    return SequenceActions::SetInOutPoint(s, in, out);
}
bool SetSequenceOutPointActor::Commit(const SetSequenceActorBase::SequenceRef& s, TickTime in, TickTime out) {
    return SequenceActions::SetInOutPoint(s, in, out);
}
bool SetSequenceInOutPointActor::Commit(const SetSequenceActorBase::SequenceRef& s, TickTime in, TickTime out) {
    return SequenceActions::SetInOutPoint(s, in, out);
}

SequenceInOutActorCore::SequenceInOutActorCore(SetSequenceActorBase::SequenceRef sequence, bool alignToVideoFrames)
    : mSequence(std::move(sequence)), mAlign(alignToVideoFrames) {
    mRecordedIn = mIn = mSequence ? SequenceActions::GetInPoint(mSequence) : qormediatypes::kTime_Invalid;
    mRecordedOut = mOut = mSequence ? SequenceActions::GetOutPoint(mSequence) : qormediatypes::kTime_Invalid;
}

SequenceInOutActorCore::~SequenceInOutActorCore() {
    // After a commit, or when no value was ever set, there is nothing to put back.
    if (mValueSet && !mCommitted && mSequence) SetSequenceActorBase::CreateSetValueAction(mSequence, mRecordedIn, mRecordedOut, mAlign);
}

void SequenceInOutActorCore::Apply(TickTime in, TickTime out) {
    QOR_CONTRACT(!mCommitted);
    // SetInOutPointWithoutUndo also answers false when the points already have these values, so
    // the comparison tells that case from a refusal. After a refusal mIn and mOut keep the last
    // accepted values.
    if (SetSequenceActorBase::CreateSetValueAction(mSequence, in, out, mAlign) ||
        (in == SequenceActions::GetInPoint(mSequence) && out == SequenceActions::GetOutPoint(mSequence))) {
        mIn = in;
        mOut = out;
    }
    mValueSet = true;
}

// The other point comes from the start of the drag, not from an earlier setter call.
void SequenceInOutActorCore::SetInPoint(TickTime in) { Apply(in, mRecordedOut); }
void SequenceInOutActorCore::SetOutPoint(TickTime out) { Apply(mRecordedIn, out); }
void SequenceInOutActorCore::SetInOutPoint(TickTime in, TickTime out) { Apply(in, out); }

bool SequenceInOutActorCore::Commit() {
    QOR_CONTRACT(!mCommitted);
    QOR_CONTRACT(mValueSet);
    mCommitted = true;
    // Back to the start outside the journal, then the final points as one step.
    SetSequenceActorBase::CreateSetValueAction(mSequence, mRecordedIn, mRecordedOut, mAlign);
    return CommitPoints(mIn, mOut);
}

}  // namespace QV
