/*
 * Builds snap points and defines how they are ordered and compared.
 */
#include "QV/EdgeSnapInfo.h"
#include "TK/TKTypes.h"

namespace QV {

EdgeSnapInfo::EdgeSnapInfo(std::uint32_t kind, qormediatypes::TickTime time)
    : mKind(kind), mTime(time), mMediaType(TK::kMediaType_Video) {}

EdgeSnapInfo::EdgeSnapInfo(std::uint32_t kind, qormediatypes::TickTime time, const qorcore::classref::GUID& mediaType,
                           std::uint64_t trackIndex, bool aligned)
    : mKind(kind), mTime(time), mMediaType(mediaType), mTrackIndex(trackIndex), mAligned(aligned) {}

// Alignment takes no part in the order, so a set keeps only the first of two records that differ
// in nothing else.
bool EdgeSnapInfo::operator<(const EdgeSnapInfo& o) const noexcept {
    if (mTime != o.mTime) return mTime < o.mTime;
    if (mTrackIndex != o.mTrackIndex) return mTrackIndex < o.mTrackIndex;
    if (mKind != o.mKind) return mKind < o.mKind;
    return mMediaType < o.mMediaType;
}

// Alignment does count here, so two sets with equivalent keys can still compare unequal.
bool EdgeSnapInfo::operator==(const EdgeSnapInfo& o) const noexcept {
    return mKind == o.mKind && mTime == o.mTime && mMediaType == o.mMediaType && mTrackIndex == o.mTrackIndex &&
           mAligned == o.mAligned;
}

}  // namespace QV
