/*
 * Filters an ordered set of snap points into a second, initially empty set.
 */
#include "QV/EdgeSnapInfoSet.h"
#include "qorcore/utility/Contract.h"

namespace QV {

const EdgeSnapInfo& EdgeSnapInfoSet::First() const {
    QOR_CONTRACT(!mRecords.empty());
    return *mRecords.begin();
}

void EdgeSnapInfoSet::GetEdgeSnapInfos(std::uint32_t kindMask, EdgeSnapInfoSet& outSnapInfos) const {
    QOR_CONTRACT(outSnapInfos.empty());
    // Records are visited in set order, so the end is always the right insertion hint. A mask of 0
    // selects nothing.
    for (const auto& r : mRecords)
        if ((r.GetKind() & kindMask) != 0) outSnapInfos.mRecords.insert(outSnapInfos.mRecords.end(), r);
}

void EdgeSnapInfoSet::GetEdgeSnapInfos(std::uint64_t trackIndex, const qorcore::classref::GUID& mediaType,
                                       EdgeSnapInfoSet& outSnapInfos) const {
    // The track index alone is ambiguous between media types, so both must match.
    QOR_CONTRACT(outSnapInfos.empty());
    for (const auto& r : mRecords)
        if (r.GetTrackIndex() == trackIndex && r.GetMediaType() == mediaType)
            outSnapInfos.mRecords.insert(outSnapInfos.mRecords.end(), r);
}

}  // namespace QV
