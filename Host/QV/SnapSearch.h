#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "HostExport.h"
#include "QV/EdgeSnapInfo.h"
#include "QV/EdgeSnapInfoSet.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// Snaps a set of moving times that shift together by one offset. The targets come from a
// source that lists the snap points within a closed time window; each moving time asks for
// the window of the tolerance around it, so the cost follows the number of points near the
// moving times, not the number of points in the sequence.
class HOST_API SnapSearch {
public:
    // Adds to out every snap point with lo <= time <= hi whose kind shares a bit with mask.
    using TargetSource = std::function<void(qormediatypes::TickTime lo, qormediatypes::TickTime hi,
                                            std::uint32_t mask, std::vector<EdgeSnapInfo>& out)>;

    SnapSearch(TargetSource source, qormediatypes::TickTime tolerance, std::uint32_t mask);

    // A moving time, before the offset is applied.
    void AddMovingTime(qormediatypes::TickTime t) { mMoving.push_back(t); }

    // The offset after snapping: the proposed offset moved by the smallest shift that puts one
    // moving time onto a target within the tolerance (the earlier target wins a tie), or the
    // proposed offset when no target is that near or the tolerance is zero. The targets that
    // the moved times then lie on are added to snapped.
    qormediatypes::TickTime Snap(qormediatypes::TickTime offset, EdgeSnapInfoSet& snapped) const;

private:
    TargetSource mSource;
    qormediatypes::TickTime mTolerance;
    std::uint32_t mMask;
    std::vector<qormediatypes::TickTime> mMoving;
};

}  // namespace QV
