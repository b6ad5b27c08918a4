#pragma once
// Whether linked clips still play in sync.
#include <vector>
#include "HostExport.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace TK {
class ClipTrackItem;
}

namespace QV::SequenceActions {

// How far b has moved against a since they were linked: the change of the distance between
// the sequence times at which media time 0 of a and of b plays (speed and reverse included).
// Negative when b plays later; 0 for items that are not clips.
HOST_API qormediatypes::TickTime GetSyncOffset(const qorcore::classref::InterfaceRef<TK::ITrackItem>& a,
                                               const qorcore::classref::InterfaceRef<TK::ITrackItem>& b);

// The sync references that clips about to be linked with one another take: all 0 when they
// play one file (they are in sync when its media time 0 plays at one time), otherwise where each
// plays media time 0 now, so that they count as in sync as they are.
HOST_API std::vector<qormediatypes::TickTime> SyncReferencesForLink(const std::vector<const TK::ClipTrackItem*>& clips);

}  // namespace QV::SequenceActions
