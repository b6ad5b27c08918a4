#pragma once
#include <cstdint>
#include <unordered_set>
#include "HostExport.h"
#include "QV/SnapSearch.h"
#include "TK/Sequence.h"

namespace QV {

// The snap points of a sequence, listed by time window: the edges of the clips on every track
// (from each track's clips ordered by start, so a window costs a logarithmic search per track),
// the edit line, the sequence, disc and beat markers, the in and out points, the work area and
// zero. Clips in the excluded set (the ones being edited) and kinds in excludedKinds are left
// out. A point is aligned when it lies on a video frame of the sequence.
class HOST_API SnapTargets {
public:
    SnapTargets(const TK::Sequence& sequence, std::unordered_set<const void*> excludedItems, std::uint32_t excludedKinds = 0);

    void List(TK::TickTime lo, TK::TickTime hi, std::uint32_t mask, std::vector<EdgeSnapInfo>& out) const;
    SnapSearch::TargetSource Source() const;

private:
    const TK::Sequence& mSequence;
    std::unordered_set<const void*> mExcluded;
    std::uint32_t mExcludedKinds;
};

}  // namespace QV
