/*
 * Measures how far linked clips have drifted, as the present distance between their media zero
 * times less the distance their stored sync references recorded.
 */
#include "QV/SequenceSync.h"
#include "TK/ClipTrackItem.h"
#include "TK/ModelAccess.h"

namespace QV::SequenceActions {

using qormediatypes::TickTime;

TickTime GetSyncOffset(const qorcore::classref::InterfaceRef<TK::ITrackItem>& a, const qorcore::classref::InterfaceRef<TK::ITrackItem>& b) {
    const TK::ClipTrackItem* first = TK::AsClipObject(a);
    const TK::ClipTrackItem* second = TK::AsClipObject(b);
    if (!first || !second) return qormediatypes::kTime_Zero;
    // With references 100 and 40 and media zero times now at 100 and 45, this gives 55 - 60 = -5:
    // b plays 5 ticks later than when linked.
    return (first->GetMediaZeroTime() - second->GetMediaZeroTime()) - (first->GetSyncReference() - second->GetSyncReference());
}

std::vector<TickTime> SyncReferencesForLink(const std::vector<const TK::ClipTrackItem*>& clips) {
    // An empty list skips both loops, so front() is not reached and the result is empty too.
    bool oneFile = true;
    for (const TK::ClipTrackItem* c : clips)
        if (c->GetMasterClipObject().Get() != clips.front()->GetMasterClipObject().Get()) oneFile = false;
    std::vector<TickTime> references;
    for (const TK::ClipTrackItem* c : clips) references.push_back(oneFile ? qormediatypes::kTime_Zero : c->GetMediaZeroTime());
    return references;
}

}  // namespace QV::SequenceActions
