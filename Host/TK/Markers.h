#pragma once
#include <map>
#include <utility>
#include "HostExport.h"
#include "TK/IExecutor.h"
#include "TK/IMarkers.h"
#include "TK/INotification.h"
#include "TK/Marker.h"

namespace TK {

class Sequence;

// A sequence's marker list (sequence and beat markers) or its disc marker list. Markers are
// ordered by time, then by id (the order they were made in), so a marker put back by an undo
// returns to its place.
class HOST_API Markers : public qorcore::classref::RefCounted<IMarkers, INotification, IExecutor> {
public:
    static qorcore::classref::InterfaceRef<Markers> Create(Sequence& owner, bool discMarkers);
    ~Markers() override;

    std::size_t GetMarkerCount() const override { return mMarkers.size(); }
    MarkerList GetMarkers() const override;
    MarkerList GetMarkersOfKind(MarkerKind kind) const override;
    qorcore::classref::InterfaceRef<IMarker> FindMarker(std::uint64_t id) const override;
    qorcore::classref::InterfaceRef<IMarker> GetNextMarker(TickTime t) const override;
    qorcore::classref::InterfaceRef<IMarker> GetPreviousMarker(TickTime t) const override;
    bool IsDiscMarkerList() const override { return mDisc; }
    qorcore::utility::ImmutableString GetStationName() const override;
    bool ExecuteAction(qorcore::classref::InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                       const Utf16String& name, bool withUndo) override;

    // Model side: a new marker object with a fresh id (not yet in the list).
    qorcore::classref::InterfaceRef<Marker> MakeMarker(const MarkerInfo& info);
    // Whether the kind belongs in this list.
    bool AcceptsKind(MarkerKind kind) const noexcept { return IsDiscMarkerKind(kind) == mDisc; }
    void InsertMarker(const qorcore::classref::InterfaceRef<Marker>& marker);
    void RemoveMarker(Marker& marker);
    void SetMarkerInfo(Marker& marker, const MarkerInfo& info);
    void Detach() noexcept { mOwner = nullptr; }
    // The next id that MakeMarker hands out (project files keep it).
    std::uint64_t GetNextID() const noexcept { return mNextID; }

private:
    Markers(Sequence& owner, bool disc) : mOwner(&owner), mDisc(disc) {}
    void NoteChanged();
    using Key = std::pair<TickTime, std::uint64_t>;
    Sequence* mOwner;  // not owned
    bool mDisc;
    std::uint64_t mNextID = 1;
    std::map<Key, qorcore::classref::InterfaceRef<Marker>> mMarkers;
    mutable qorcore::utility::ImmutableString mStation;
};

}  // namespace TK
