#include "MediaRequestCache.h"

namespace Vantrel {

// No request is kept yet: the content views do not request thumbnails or waveforms so far.
void InvalidateMediaRequests(qorcore::classref::InterfaceRef<TK::ISequence> /*sequence*/, TrackContentView* /*view*/,
                             const qormediatypes::TickTime& /*start*/, const qormediatypes::TickTime& /*end*/, bool /*inside*/) {}

void CancelMediaRequestsForView(TrackContentView* /*view*/) {}

}  // namespace Vantrel
