#pragma once
// The razor's edit locks on the active sequence's special tracks (QV::SequenceActions): while
// held, edits leave those tracks as they are, whatever the user's lock says, and releasing
// them leaves the user's lock untouched. Each answers whether the track exists.
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::SequenceActions {

HOST_API bool LockNarrationTrack(bool lock);
HOST_API bool LockBackgroundTrack(bool lock);
// This model has no adjustment layer: nothing to lock, answers false.
HOST_API bool LockAdjustmentLayer(bool lock, const qorcore::classref::InterfaceRef<TK::ITrackItem>& item,
                                  const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

}  // namespace QV::SequenceActions
