#pragma once
#include <cstddef>
#include "HostExport.h"
#include "TK/ITrackItemGroup.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// The items of a track. Clips never overlap; gaps fill the time between them and the last
// gap ends at kTime_Max; transitions lie over cuts. Lookups by time are logarithmic in the
// number of clips.
class HOST_API IClipTrack : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0016, 0x0002, 0x0000, 0x434C50545241434Bull);
    // The clip or gap at time t (a clip covers [start, end)). Empty for t < 0.
    virtual qorcore::classref::InterfaceRef<ITrackItem> GetItemAt(TickTime t) const = 0;
    // The start and end of the item GetItemAt(t) gives, without making it (false for t < 0):
    // for drawing many items that fall into one pixel. Fast while the track stays unchanged.
    virtual bool GetItemSpanAt(TickTime t, TickTime& start, TickTime& end) const = 0;
    // The items that overlap [start, end), in time order; gaps when includeEmpty, transitions
    // (after the clip or gap where each starts) when includeTransitions.
    virtual TrackItemList GetItems(TickTime start, TickTime end, bool includeEmpty, bool includeTransitions) const = 0;
    virtual std::size_t GetClipCount() const = 0;
    virtual std::size_t GetTransitionCount() const = 0;
    // All clips, in time order; all transitions, in time order.
    virtual TrackItemList GetClips() const = 0;
    virtual TrackItemList GetTransitions() const = 0;
    // The first clip that starts at or after t; the last clip that ends at or before t.
    virtual qorcore::classref::InterfaceRef<ITrackItem> GetClipStartingAtOrAfter(TickTime t) const = 0;
    virtual qorcore::classref::InterfaceRef<ITrackItem> GetClipEndingAtOrBefore(TickTime t) const = 0;
    // The transition that covers t ([start, end)); empty when none does.
    virtual qorcore::classref::InterfaceRef<ITrackItem> GetTransitionAt(TickTime t) const = 0;
    // The end of the last clip (kTime_Zero on an empty track).
    virtual TickTime GetEndTime() const = 0;
};

}  // namespace TK
