#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/classref/GUID.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// One snap point: what kind of point it is (SnapKind.h), where it lies, on which track, and
// whether it lies on a frame of the sequence's video frame rate (aligned).
class HOST_API EdgeSnapInfo {
public:
    EdgeSnapInfo() = default;
    // A point of no particular track: video track 0, aligned.
    EdgeSnapInfo(std::uint32_t kind, qormediatypes::TickTime time);
    EdgeSnapInfo(std::uint32_t kind, qormediatypes::TickTime time, const qorcore::classref::GUID& mediaType,
                 std::uint64_t trackIndex, bool aligned);

    std::uint32_t GetKind() const noexcept { return mKind; }
    qormediatypes::TickTime GetTime() const noexcept { return mTime; }
    const qorcore::classref::GUID& GetMediaType() const noexcept { return mMediaType; }
    std::uint64_t GetTrackIndex() const noexcept { return mTrackIndex; }
    bool IsAligned() const noexcept { return mAligned; }

    // The set's order: time, then track index, then kind, then media type.
    bool operator<(const EdgeSnapInfo& o) const noexcept;
    bool operator==(const EdgeSnapInfo& o) const noexcept;

private:
    std::uint32_t mKind = 0;
    qormediatypes::TickTime mTime{};
    qorcore::classref::GUID mMediaType{};
    std::uint64_t mTrackIndex = 0;
    bool mAligned = true;
};

}  // namespace QV
