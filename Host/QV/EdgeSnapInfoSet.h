#pragma once
#include <cstdint>
#include <set>
#include "HostExport.h"
#include "QV/EdgeSnapInfo.h"

namespace QV {

// The snap points that a snap query found, ordered as EdgeSnapInfo orders them: the first
// record is the earliest point.
class HOST_API EdgeSnapInfoSet {
public:
    using Records = std::set<EdgeSnapInfo>;
    using const_iterator = Records::const_iterator;

    void Add(const EdgeSnapInfo& info) { mRecords.insert(info); }
    void Clear() noexcept { mRecords.clear(); }
    bool empty() const noexcept { return mRecords.empty(); }
    std::size_t size() const noexcept { return mRecords.size(); }
    const_iterator begin() const noexcept { return mRecords.begin(); }
    const_iterator end() const noexcept { return mRecords.end(); }
    // The earliest record; the set must not be empty.
    const EdgeSnapInfo& First() const;

    // Adds to outSnapInfos every record whose kind shares a bit with kindMask. outSnapInfos
    // must be empty (input contract).
    void GetEdgeSnapInfos(std::uint32_t kindMask, EdgeSnapInfoSet& outSnapInfos) const;
    // Adds to outSnapInfos every record of exactly this track. outSnapInfos must be empty.
    void GetEdgeSnapInfos(std::uint64_t trackIndex, const qorcore::classref::GUID& mediaType,
                          EdgeSnapInfoSet& outSnapInfos) const;

    bool operator==(const EdgeSnapInfoSet& o) const { return mRecords == o.mRecords; }

private:
    Records mRecords;
};

}  // namespace QV
