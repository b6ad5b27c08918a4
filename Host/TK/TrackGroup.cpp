#include "TK/TrackGroup.h"
#include "qorcore/utility/Contract.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<TrackGroup> TrackGroup::Create(const MediaType& type) { return InterfaceRef<TrackGroup>(new TrackGroup(type)); }

InterfaceRef<ITrack> TrackGroup::GetTrack(std::int32_t index) const {
    return InterfaceRef<ITrack>(static_cast<ITrack*>(GetTrackObject(index)));
}

Track* TrackGroup::GetTrackObject(std::int32_t index) const {
    if (index < 0 || index >= GetTrackCount()) return nullptr;
    return mTracks[static_cast<std::size_t>(index)].Get();
}

void TrackGroup::InsertTrack(std::int32_t index, const InterfaceRef<Track>& track, Sequence* sequence) {
    QOR_CONTRACT(track && track->GetMediaType() == mMediaType);
    QOR_CONTRACT(index >= 0 && index <= GetTrackCount());
    mTracks.insert(mTracks.begin() + index, track);
    Renumber(sequence);
}

InterfaceRef<Track> TrackGroup::RemoveTrack(std::int32_t index) {
    QOR_CONTRACT(index >= 0 && index < GetTrackCount());
    InterfaceRef<Track> track = mTracks[static_cast<std::size_t>(index)];
    Sequence* sequence = track->GetSequenceObject();
    mTracks.erase(mTracks.begin() + index);
    track->AttachToSequence(nullptr, -1);
    Renumber(sequence);
    return track;
}

void TrackGroup::DetachAll() {
    for (auto& t : mTracks) t->AttachToSequence(nullptr, -1);
}

void TrackGroup::Renumber(Sequence* sequence) {
    for (std::size_t i = 0; i < mTracks.size(); ++i) mTracks[i]->AttachToSequence(sequence, static_cast<std::int32_t>(i));
}

}  // namespace TK
