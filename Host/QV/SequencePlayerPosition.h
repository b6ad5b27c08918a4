#pragma once
// The player position of each sequence: where the edit line (playhead) stands. It is view
// state, not part of the project, so setting it is no step of the undo journal.
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::SequenceActions {

HOST_API void SetSequencePlayerPosition(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime t);
// kTime_Invalid until a position is set.
HOST_API qormediatypes::TickTime GetSequencePlayerPosition(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

}  // namespace QV::SequenceActions
