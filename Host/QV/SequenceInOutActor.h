#pragma once
// The editing model's actors of an in/out drag on a time ruler. While the drag runs, each new
// value is applied to the sequence at once, outside the undo journal; Commit makes the final
// points one step of the journal (undo returns to the points the drag started from); an actor
// deleted without a commit puts the points back as they were.
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// The shared part: the sequence, the points at the start, the values set.
class HOST_API SetSequenceActorBase {
public:
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    // Applies in and out to the sequence outside the journal; false when refused.
    static bool CreateSetValueAction(const SequenceRef& sequence, qormediatypes::TickTime in, qormediatypes::TickTime out,
                                     bool alignToVideoFrames);
};

// The commits of the three drags: each one undoable step.
struct HOST_API SetSequenceInPointActor {
    static bool Commit(const SetSequenceActorBase::SequenceRef& s, qormediatypes::TickTime in, qormediatypes::TickTime out);
};
struct HOST_API SetSequenceOutPointActor {
    static bool Commit(const SetSequenceActorBase::SequenceRef& s, qormediatypes::TickTime in, qormediatypes::TickTime out);
};
struct HOST_API SetSequenceInOutPointActor {
    static bool Commit(const SetSequenceActorBase::SequenceRef& s, qormediatypes::TickTime in, qormediatypes::TickTime out);
};

class HOST_API SequenceInOutActorCore {
public:
    SequenceInOutActorCore(SetSequenceActorBase::SequenceRef sequence, bool alignToVideoFrames);
    virtual ~SequenceInOutActorCore();
    SequenceInOutActorCore(const SequenceInOutActorCore&) = delete;
    SequenceInOutActorCore& operator=(const SequenceInOutActorCore&) = delete;

    // Contract: not yet committed.
    void SetInPoint(qormediatypes::TickTime in);
    void SetOutPoint(qormediatypes::TickTime out);
    void SetInOutPoint(qormediatypes::TickTime in, qormediatypes::TickTime out);
    // Contracts: not yet committed, and a value was set. Answers whether a step was made.
    bool Commit();

    qormediatypes::TickTime GetRecordedIn() const noexcept { return mRecordedIn; }
    qormediatypes::TickTime GetRecordedOut() const noexcept { return mRecordedOut; }

protected:
    virtual bool CommitPoints(qormediatypes::TickTime in, qormediatypes::TickTime out) = 0;
    SetSequenceActorBase::SequenceRef mSequence;

private:
    void Apply(qormediatypes::TickTime in, qormediatypes::TickTime out);
    bool mAlign;
    qormediatypes::TickTime mRecordedIn, mRecordedOut;
    qormediatypes::TickTime mIn, mOut;
    bool mValueSet = false;
    bool mCommitted = false;
};

template <class Kind>
class SequenceInOutActor final : public SequenceInOutActorCore {
public:
    using SequenceInOutActorCore::SequenceInOutActorCore;

protected:
    bool CommitPoints(qormediatypes::TickTime in, qormediatypes::TickTime out) override { return Kind::Commit(mSequence, in, out); }
};

}  // namespace QV
