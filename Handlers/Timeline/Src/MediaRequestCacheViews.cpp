/*
 * Upcasts content views to MediaRequestView for the cache, which needs the full TrackContentView
 * definition that the cache's header only forward-declares.
 */
#include "MediaRequestCache.h"
#include "TrackContentView.h"

namespace Vantrel {

void CancelMediaRequestsForView(TrackContentView* view) { CancelMediaRequestsForView(static_cast<MediaRequestView*>(view)); }

void InvalidateMediaRequests(qorcore::classref::InterfaceRef<TK::ISequence> sequence, TrackContentView* view,
                             const qormediatypes::TickTime& start, const qormediatypes::TickTime& end, bool inside) {
    // The cast selects the other overload instead of calling this one again; a null view stays
    // null and so still means every view.
    InvalidateMediaRequests(std::move(sequence), static_cast<MediaRequestView*>(view), start, end, inside);
}

}  // namespace Vantrel
