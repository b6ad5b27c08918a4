#include "MediaRequestCache.h"

namespace Vantrel {

namespace {
bool sInitialised = false;
}

void InitMediaRequests() { sInitialised = true; }
void ShutdownMediaRequests() { sInitialised = false; }
bool AreMediaRequestsInitialised() { return sInitialised; }

// No request is kept yet: the content views do not request thumbnails or waveforms so far.
void InvalidateMediaRequests(qorcore::classref::InterfaceRef<TK::ISequence> /*sequence*/, TrackContentView* /*view*/,
                             const qormediatypes::TickTime& /*start*/, const qormediatypes::TickTime& /*end*/, bool /*inside*/) {}

void CancelMediaRequestsForView(TrackContentView* /*view*/) {}

}  // namespace Vantrel
