/*
 * Finds the smallest shift that puts a moving time on a target, then collects the targets hit. The
 * first pass gathers candidates around each offset time and keeps the best shift. The second tests
 * the same candidates against the final positions, which needs no new query because the shift
 * never exceeds the tolerance.
 */
#include "QV/SnapSearch.h"
#include <algorithm>
#include <optional>

using qormediatypes::TickTime;

namespace QV {

SnapSearch::SnapSearch(TargetSource source, TickTime tolerance, std::uint32_t mask)
    : mSource(std::move(source)), mTolerance(tolerance), mMask(mask) {}

TickTime SnapSearch::Snap(TickTime offset, EdgeSnapInfoSet& snapped) const {
    if (mTolerance <= qormediatypes::kTime_Zero || mMask == 0 || mMoving.empty() || !mSource) return offset;
    std::vector<EdgeSnapInfo> near;
    std::optional<TickTime> best;
    for (TickTime m : mMoving) {
        const TickTime at = m + offset;
        const std::size_t first = near.size();
        mSource(at - mTolerance, at + mTolerance, mMask, near);
        for (std::size_t i = first; i < near.size(); ++i) {
            const TickTime shift = near[i].GetTime() - at;
            if (shift > mTolerance || -shift > mTolerance) continue;
            const auto mag = [](TickTime s) { return s < TickTime(0) ? -s : s; };
            // With one moving time at 100, offset 10, tolerance 5 and targets at 108 and 112, the
            // shifts -2 and 2 tie; -2 wins, so the result is 8.
            if (!best || mag(shift) < mag(*best) || (mag(shift) == mag(*best) && shift < *best)) best = shift;
        }
    }
    if (!best) return offset;
    const TickTime result = offset + *best;
    std::vector<TickTime> landed;
    landed.reserve(mMoving.size());
    for (TickTime m : mMoving) landed.push_back(m + result);
    std::sort(landed.begin(), landed.end());
    for (const auto& p : near)
        if (std::binary_search(landed.begin(), landed.end(), p.GetTime())) snapped.Add(p);
    return result;
}

}  // namespace QV
