#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IChildClip.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// A clip item of a track.
class HOST_API IClipTrackItem : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0013, 0x0001, 0x0000, 0x434C495054524954ull);
    virtual qorcore::classref::InterfaceRef<IChildClip> GetChildClip() const = 0;
    // Linked with at least one other item on a track of the sequence.
    virtual bool HasLinks() const = 0;
    // In a group with at least one other item on a track of the sequence.
    virtual bool IsGrouped() const = 0;
    virtual bool IsDisabled() const = 0;
    // The transition at its head (start) or tail (end); empty when there is none.
    virtual qorcore::classref::InterfaceRef<ITrackItem> GetHeadTransition() const = 0;
    virtual qorcore::classref::InterfaceRef<ITrackItem> GetTailTransition() const = 0;
    // The link and group ids (0: none). Items with the same id are linked (grouped).
    virtual std::uint64_t GetLinkID() const = 0;
    virtual std::uint64_t GetGroupID() const = 0;
};

}  // namespace TK
