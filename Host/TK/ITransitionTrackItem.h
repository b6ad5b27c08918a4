#pragma once
#include "HostExport.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

// A transition: it lies over the cut between two neighbours of its track (or over the head or
// tail of one clip). The cut divides it: alignment 0 starts it at the cut, 1 ends it there,
// 0.5 centres it.
class HOST_API ITransitionTrackItem : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0014, 0x0001, 0x0000, 0x5452414E53495449ull);
    virtual Utf16String GetTransitionName() const = 0;
    virtual TickTime GetCutPoint() const = 0;
    // (cut - start) / duration.
    virtual double GetAlignment() const = 0;
    // The clip that ends at the cut and the one that starts there; empty where there is none.
    virtual qorcore::classref::InterfaceRef<ITrackItem> GetLeadingClip() const = 0;
    virtual qorcore::classref::InterfaceRef<ITrackItem> GetTrailingClip() const = 0;
};

}  // namespace TK
