/*
 * Keeps markers in a map keyed by time and id, and answers searches, edits and change notes on it.
 * ExecuteAction takes an action to the journal of the sequence behind the list. InsertMarker,
 * RemoveMarker and SetMarkerInfo change the map itself and report through NoteChanged, which
 * broadcasts only once GetStationName has registered a station.
 */
#include "TK/Markers.h"
#include <limits>
#include "TK/ChangeNotifier.h"
#include "TK/ClipTrackItem.h"
#include "TK/Track.h"
#include "TK/ModelMessages.h"
#include "TK/Sequence.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Contract.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<Markers> Markers::Create(Sequence& owner, bool discMarkers) {
    return InterfaceRef<Markers>(new Markers(&owner, nullptr, nullptr, discMarkers));
}

InterfaceRef<Markers> Markers::CreateForClip(ClipTrackItem& clip) { return InterfaceRef<Markers>(new Markers(nullptr, &clip, nullptr, false)); }

InterfaceRef<Markers> Markers::CreateForTrack(Track& track) { return InterfaceRef<Markers>(new Markers(nullptr, nullptr, &track, false)); }

void Markers::CopyMarkersFrom(const Markers& other) {
    // The copies are made in time and id order, so markers that share a time keep their order
    // under the new ids.
    for (const auto& [key, m] : other.mMarkers) InsertMarker(MakeMarker(m->GetInfo()));
}

Markers::~Markers() {
    if (!mStation.empty()) qorcore::messaging::DisposeStation(mStation);
}

MarkerList Markers::GetMarkers() const {
    MarkerList result;
    for (auto& [key, m] : mMarkers) result.push_back(InterfaceRef<IMarker>(m));
    return result;
}

MarkerList Markers::GetMarkersOfKind(MarkerKind kind) const {
    MarkerList result;
    for (auto& [key, m] : mMarkers)
        if (m->GetKind() == kind) result.push_back(InterfaceRef<IMarker>(m));
    return result;
}

InterfaceRef<IMarker> Markers::FindMarker(std::uint64_t id) const {
    for (auto& [key, m] : mMarkers)
        if (m->GetID() == id) return InterfaceRef<IMarker>(m);
    return {};
}

InterfaceRef<IMarker> Markers::GetNextMarker(TickTime t) const {
    // The largest id sorts after the markers at t, so only later ones qualify: with markers at 10,
    // 10 and 20, t = 10 gives the one at 20.
    auto it = mMarkers.upper_bound(Key(t, std::numeric_limits<std::uint64_t>::max()));
    return it == mMarkers.end() ? InterfaceRef<IMarker>() : InterfaceRef<IMarker>(it->second);
}

InterfaceRef<IMarker> Markers::GetPreviousMarker(TickTime t) const {
    // Id 0 sorts ahead of the markers at t, so those are passed over and the entry before is
    // strictly earlier. At begin there is no such entry, and std::prev must not be called.
    auto it = mMarkers.lower_bound(Key(t, 0));
    if (it == mMarkers.begin()) return {};
    return InterfaceRef<IMarker>(std::prev(it)->second);
}

qorcore::utility::ImmutableString Markers::GetStationName() const {
    if (mStation.empty()) mStation = qorcore::messaging::RegisterUniqueStation(mDisc ? "tk.discmarkers" : "tk.markers");
    return mStation;
}

bool Markers::ExecuteAction(InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                            const Utf16String& name, bool withUndo) {
    // A clip or track may change sequence, so its sequence is looked up on each call. A detached
    // list has no owner left and must not be asked to run an action.
    Sequence* sequence = mOwner;
    if (mClip) {
        const Track* track = mClip->GetTrackObject();
        sequence = track ? track->GetSequenceObject() : nullptr;
        if (!sequence) return false;
    }
    if (mTrack) {
        sequence = mTrack->GetSequenceObject();
        if (!sequence) return false;
    }
    QOR_CONTRACT(sequence != nullptr);
    return sequence->ExecuteAction(std::move(action), id, name, withUndo);
}

InterfaceRef<Marker> Markers::MakeMarker(const MarkerInfo& info) { return Marker::Create(mNextID++, info); }

void Markers::InsertMarker(const InterfaceRef<Marker>& marker) {
    QOR_CONTRACT(marker && AcceptsKind(marker->GetKind()));
    const bool inserted = mMarkers.emplace(Key(marker->GetTime(), marker->GetID()), marker).second;
    QOR_CONTRACT(inserted);
    // Keeps MakeMarker from giving out an id already in use: inserting id 7 while the counter is 3
    // moves it to 8.
    if (marker->GetID() >= mNextID) mNextID = marker->GetID() + 1;
    NoteChanged();
}

void Markers::RemoveMarker(Marker& marker) {
    const bool erased = mMarkers.erase(Key(marker.GetTime(), marker.GetID())) != 0;
    QOR_CONTRACT(erased);
    NoteChanged();
}

void Markers::SetMarkerInfo(Marker& marker, const MarkerInfo& info) {
    QOR_CONTRACT(AcceptsKind(info.kind));
    auto it = mMarkers.find(Key(marker.GetTime(), marker.GetID()));
    // The pointer check refuses a marker of another list that happens to have the same time and
    // id.
    QOR_CONTRACT(it != mMarkers.end() && it->second.Get() == &marker);
    if (info == marker.mInfo) return;
    // Erasing drops the map's reference, which may be the last one; this one keeps the marker
    // alive while it is written and filed again under its new time.
    InterfaceRef<Marker> keep = it->second;
    mMarkers.erase(it);
    marker.mInfo = info;
    mMarkers.emplace(Key(info.time, marker.GetID()), keep);
    NoteChanged();
}

void Markers::NoteChanged() {
    // The clip is told before the station test, so it learns of the change even when nobody has
    // asked for this list's station.
    if (mClip) mClip->NoteMarkersChanged();
    if (mStation.empty()) return;
    auto* self = static_cast<IMarkers*>(this);
    if (mDisc) {
        auto msg = std::make_unique<DVDMarkersChangedMessage>();
        msg->markers = InterfaceRef<IMarkers>(self);
        ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
    } else {
        auto msg = std::make_unique<MarkersChangedMessage>();
        msg->markers = InterfaceRef<IMarkers>(self);
        ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
    }
}

}  // namespace TK
