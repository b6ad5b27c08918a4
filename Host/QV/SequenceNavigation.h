#pragma once
// The edit points of a sequence (clip starts and ends) as QV::SequenceActions finds them for
// the playhead, and the ripple deletion of a gap.
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::SequenceActions {

// The first clip start or end strictly after (before) time on any clip track of the sequence;
// kTime_Invalid when there is none.
HOST_API qormediatypes::TickTime GetNextEditTime(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                                 qormediatypes::TickTime time);
HOST_API qormediatypes::TickTime GetPreviousEditTime(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                                     qormediatypes::TickTime time);
// The same on the targeted tracks only.
HOST_API qormediatypes::TickTime GetNextEditTimeInTargetTrack(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                                              qormediatypes::TickTime time);
HOST_API qormediatypes::TickTime GetPreviousEditTimeInTargetTrack(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime time);

// A gap between clips (not the trailing one) on an unlocked track of the sequence.
HOST_API bool CanRippleDeleteEmptyItem(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                       const qorcore::classref::InterfaceRef<TK::ITrackItem>& gap);
// Closes the gap: what follows it on its track moves left by its length, as one undoable step.
HOST_API bool RippleDeleteEmptyItem(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                    const qorcore::classref::InterfaceRef<TK::ITrackItem>& gap);

}  // namespace QV::SequenceActions
