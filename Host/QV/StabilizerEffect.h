#pragma once
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::Utilities {

// The action that switches off the stabilizer effect of a video clip, to be executed with the
// edit that needs it (a ripple trim changes the frames the stabilizer analysed). Empty when the
// clip has no stabilizer to cancel; this model's clips carry no effects, so it is always empty.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateCancelStabilizerAction(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);

}  // namespace QV::Utilities
