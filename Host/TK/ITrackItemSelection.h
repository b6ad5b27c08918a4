#pragma once
#include "HostExport.h"
#include "TK/ITrackItemGroup.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// A changeable set of track items (the sequence's clip selection, an edit's items). Every
// selection also answers ITrackItemGroup. Adding an item twice, or removing one that is not
// there, changes nothing and answers false.
class HOST_API ITrackItemSelection : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0015, 0x0002, 0x0000, 0x53454C454354494Full);
    virtual bool AddItem(const qorcore::classref::InterfaceRef<ITrackItem>& item) = 0;
    virtual bool RemoveItem(const qorcore::classref::InterfaceRef<ITrackItem>& item) = 0;
    virtual void AddGroup(const qorcore::classref::InterfaceRef<ITrackItemGroup>& group) = 0;
    virtual void RemoveGroup(const qorcore::classref::InterfaceRef<ITrackItemGroup>& group) = 0;
    virtual void AddSelection(const qorcore::classref::InterfaceRef<ITrackItemSelection>& other) = 0;
    virtual void RemoveSelection(const qorcore::classref::InterfaceRef<ITrackItemSelection>& other) = 0;
    virtual void Clear() = 0;
    // A new selection with the same items.
    virtual qorcore::classref::InterfaceRef<ITrackItemSelection> Clone() const = 0;
};

}  // namespace TK
