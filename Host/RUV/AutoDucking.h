#pragma once
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

// Automatic ducking: the background music (the clips of the soundtrack track) is lowered
// while the narration (the clips of the narration track) plays. Where a narration stretch
// (narration clips closer than two ramps count as one) meets a soundtrack clip, the clip's
// volume goes from its level 0.5 s before the stretch down by 15 dB (no lower than the
// volume's range) at its start, stays there to its end and comes back up over 0.5 s after it;
// keyframes of the clip inside that range are replaced, the ramps are cut at the clip's ends.
// All the clips change in one undoable step. False, and nothing changed, without a
// narration or soundtrack track, without narration, or when no soundtrack clip meets it.
HOST_API bool PerformAutoDucking(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

}  // namespace RUV
