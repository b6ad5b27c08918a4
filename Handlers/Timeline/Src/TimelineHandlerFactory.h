#pragma once
#include "qorcore/classref/InterfaceRef.h"

namespace Vantrel {

// The class factory's creator of the timeline panel: out receives a new panel holding its
// only reference (whatever out held is released). Throws InterfaceNotFoundException when no
// panel could be made; an exception of the panel's construction passes on unchanged.
void TimelineHandlerFactory(qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& out);

}  // namespace Vantrel
