#pragma once
// The in, out, work-area and zero-point operations of QV::SequenceActions. Each change is one
// undoable step and answers whether it was made.
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::SequenceActions {

HOST_API qormediatypes::TickTime GetInPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
HOST_API qormediatypes::TickTime GetOutPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
HOST_API qormediatypes::TickTime GetWorkInPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
HOST_API qormediatypes::TickTime GetWorkOutPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
HOST_API qormediatypes::TickTime GetZeroPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

// kTime_Invalid clears a point. Refused when the in point would lie after the out point.
HOST_API bool SetInPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime t);
HOST_API bool SetOutPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime t);
HOST_API bool SetInOutPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime in,
                            qormediatypes::TickTime out);
// The same outside the undo journal: the preview of a drag, whose release makes the step.
HOST_API bool SetInOutPointWithoutUndo(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime in,
                                       qormediatypes::TickTime out);
HOST_API bool SetWorkInOutPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime start,
                                qormediatypes::TickTime end);
// The work area that follows the sequence's length while the user has not set it: view state
// that goes with the edit that changed the length, so it is no step of the journal.
HOST_API bool FollowWithWorkArea(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime start,
                                 qormediatypes::TickTime end);
// The edit line (player position): view state, set at once and not a step of the journal.
HOST_API qormediatypes::TickTime GetEditLine(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
HOST_API void SetSequencePlayerPosition(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime t);

// Single ends of the work area (the other end kept); refused when the end would lie before the start.
HOST_API bool SetWorkInPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime t);
HOST_API bool SetWorkOutPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime t);

HOST_API bool SetZeroPoint(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime t);

}  // namespace QV::SequenceActions
