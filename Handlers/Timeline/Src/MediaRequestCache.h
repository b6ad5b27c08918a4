#pragma once
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TrackContentView;

// The media request cache: the process-wide thumbnail and waveform requests of the content
// views, answered later.
//
// Drops the requests of a sequence (all sequences when empty) and a view (all views when null)
// that lie inside [start, end) (inside true) or outside it (inside false).
void InvalidateMediaRequests(qorcore::classref::InterfaceRef<TK::ISequence> sequence, TrackContentView* view,
                             const qormediatypes::TickTime& start, const qormediatypes::TickTime& end, bool inside);
// Drops every request of the view.
void CancelMediaRequestsForView(TrackContentView* view);
// Starts the process-wide cache of thumbnail and waveform requests of the content views.
void InitMediaRequests();
// Ends every request and forgets the cache; the next request starts it again.
void ShutdownMediaRequests();
bool AreMediaRequestsInitialised();

}  // namespace Vantrel
