#pragma once
#include <map>
#include <utility>
#include "HostExport.h"
#include "TK/IExecutor.h"
#include "TK/IMarkers.h"
#include "TK/INotification.h"
#include "TK/Marker.h"

namespace TK {

class ClipTrackItem;
class Sequence;
class Track;

// A sequence's marker list (sequence and beat markers), its disc marker list, a clip's own
// markers (sequence and beat markers in the clip's media time) or a track's own markers (in
// sequence time). Markers are ordered by time,
// then by id (the order they were made in), so a marker put back by an undo returns to its
// place.
class HOST_API Markers : public qorcore::classref::RefCounted<IMarkers, INotification, IExecutor> {
public:
    static qorcore::classref::InterfaceRef<Markers> Create(Sequence& owner, bool discMarkers);
    // A clip's markers: changes run on the journal of the sequence the clip is in (refused
    // while it is in none) and show as changes of the clip.
    static qorcore::classref::InterfaceRef<Markers> CreateForClip(ClipTrackItem& clip);
    // A track's markers: changes run on the journal of the sequence the track is in (refused
    // while it is in none).
    static qorcore::classref::InterfaceRef<Markers> CreateForTrack(Track& track);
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
    void Detach() noexcept {
        mOwner = nullptr;
        mClip = nullptr;
        mTrack = nullptr;
    }
    // The clip whose markers these are; null for a sequence's lists.
    ClipTrackItem* GetClipObject() const noexcept { return mClip; }
    // Copies of every marker of other (new ids, same values); for a list not yet in the journal.
    void CopyMarkersFrom(const Markers& other);
    // The next id that MakeMarker hands out (project files keep it).
    std::uint64_t GetNextID() const noexcept { return mNextID; }

private:
    Markers(Sequence* owner, ClipTrackItem* clip, Track* track, bool disc) : mOwner(owner), mClip(clip), mTrack(track), mDisc(disc) {}
    void NoteChanged();
    using Key = std::pair<TickTime, std::uint64_t>;
    Sequence* mOwner;  // not owned
    ClipTrackItem* mClip;  // not owned
    Track* mTrack;  // not owned
    bool mDisc;
    std::uint64_t mNextID = 1;
    std::map<Key, qorcore::classref::InterfaceRef<Marker>> mMarkers;
    mutable qorcore::utility::ImmutableString mStation;
};

}  // namespace TK
