#pragma once
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::Utilities {

// The match name of the stabilizer among a clip's effects.
inline constexpr const char* kStabilizerMatchName = "stabilizer";

// The action that switches off the stabilizer effect of a video clip (takes it out of the
// clip's effects), to be executed with the edit that needs it (a ripple trim changes the frames
// the stabilizer analysed). Empty when the clip has no stabilizer to cancel.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateCancelStabilizerAction(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);

// Whether the user applied effects to the item (a clip with a non-empty effect list). The flag
// is the host's and is kept for its callers.
HOST_API bool TrackItemHasEffectsApplied(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item,
                                         const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, bool flag);

}  // namespace QV::Utilities
