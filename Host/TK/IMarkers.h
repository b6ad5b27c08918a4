#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

// One marker: a time (and a duration, 0 for a point), a kind, a name and a comment.
class HOST_API IMarker : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0018, 0x0001, 0x0000, 0x4D41524B45520001ull);
    // Unique in its list, kept across undo and redo.
    virtual std::uint64_t GetID() const = 0;
    virtual MarkerKind GetKind() const = 0;
    virtual TickTime GetTime() const = 0;
    virtual TickTime GetDuration() const = 0;
    virtual Utf16String GetName() const = 0;
    virtual Utf16String GetComment() const = 0;
};

using MarkerList = std::vector<qorcore::classref::InterfaceRef<IMarker>>;

// A list of markers in time order (markers at one time in the order they were added). It
// answers INotification (its station) and IExecutor (its project's).
class HOST_API IMarkers : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0018, 0x0002, 0x0000, 0x4D41524B45525300ull);
    virtual std::size_t GetMarkerCount() const = 0;
    virtual MarkerList GetMarkers() const = 0;
    virtual MarkerList GetMarkersOfKind(MarkerKind kind) const = 0;
    virtual qorcore::classref::InterfaceRef<IMarker> FindMarker(std::uint64_t id) const = 0;
    // Strict: the first marker after t, the last before t; empty when there is none.
    virtual qorcore::classref::InterfaceRef<IMarker> GetNextMarker(TickTime t) const = 0;
    virtual qorcore::classref::InterfaceRef<IMarker> GetPreviousMarker(TickTime t) const = 0;
    // True for the disc marker list.
    virtual bool IsDiscMarkerList() const = 0;
};

// The sequence's sequence and beat markers.
class HOST_API IMarkerOwner : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0018, 0x0003, 0x0000, 0x4D524B4F574E4552ull);
    virtual qorcore::classref::InterfaceRef<IMarkers> GetMarkers() const = 0;
};

// The sequence's disc markers.
class HOST_API IDVDMarkerOwner : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0018, 0x0004, 0x0000, 0x44564D4B4F574E52ull);
    virtual qorcore::classref::InterfaceRef<IMarkers> GetDVDMarkers() const = 0;
};

}  // namespace TK
