#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

using TrackItemList = std::vector<qorcore::classref::InterfaceRef<ITrackItem>>;

// A set of track items seen as a group: membership, item lists, extents.
class HOST_API ITrackItemGroup : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0015, 0x0001, 0x0000, 0x4954454D47525550ull);
    virtual std::size_t GetItemCount() const = 0;
    // In the order they were added.
    virtual TrackItemList GetItems() const = 0;
    virtual TrackItemList GetItemsOfMediaType(const MediaType& type) const = 0;
    virtual TrackItemList GetItemsOfType(TrackItemType type) const = 0;
    virtual TrackItemList GetItemsOnTrack(const MediaType& type, std::int32_t trackIndex) const = 0;
    virtual bool Contains(const qorcore::classref::InterfaceRef<ITrackItem>& item) const = 0;
    virtual bool HasMediaType(const MediaType& type) const = 0;
    // Earliest start and latest end of the items; kTime_Invalid for an empty group.
    virtual TickTime GetStart() const = 0;
    virtual TickTime GetEnd() const = 0;
    // The lowest and highest track index of the items of that type; false when it has none.
    virtual bool GetTrackExtent(const MediaType& type, std::int32_t& lowest, std::int32_t& highest) const = 0;
};

}  // namespace TK
