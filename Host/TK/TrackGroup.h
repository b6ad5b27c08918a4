#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/INotification.h"
#include "TK/ITrackGroup.h"
#include "TK/IVideoTrackGroup.h"
#include "TK/Track.h"

namespace TK {

// A sequence's tracks of one media type. The video group also answers IVideoTrackGroup: its
// transitions need rendering until a stretch is marked rendered.
class HOST_API TrackGroup : public qorcore::classref::RefCounted<ITrackGroup, INotification>, public IVideoTrackGroup {
public:
    static qorcore::classref::InterfaceRef<TrackGroup> Create(const MediaType& type);
    ~TrackGroup() override;
    qorcore::utility::ImmutableString GetStationName() const override;
    void GetPreviewInfo(TickTime start, TickTime end, WrappedPreviewInfoVector& out) const override;
    // Marks [start, end) rendered, or not; the render status is announced.
    void SetRendered(TickTime start, TickTime end, bool rendered);
    // Announces the render status of the whole group (after its contents changed).
    void NotePreviewStatusChanged();
    MediaType GetMediaType() const override { return mMediaType; }
    std::int32_t GetTrackCount() const override { return static_cast<std::int32_t>(mTracks.size()); }
    qorcore::classref::InterfaceRef<ITrack> GetTrack(std::int32_t index) const override;

    Track* GetTrackObject(std::int32_t index) const;
    const std::vector<qorcore::classref::InterfaceRef<Track>>& Tracks() const noexcept { return mTracks; }
    // Puts a track in at index (0 ... count); the following tracks move up one index.
    void InsertTrack(std::int32_t index, const qorcore::classref::InterfaceRef<Track>& track, Sequence* sequence);
    // Takes the track at index out; the following tracks move down.
    qorcore::classref::InterfaceRef<Track> RemoveTrack(std::int32_t index);
    void DetachAll();

private:
    explicit TrackGroup(const MediaType& type) : mMediaType(type) {}
    void* QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept override;
    std::vector<TimeRange> mRendered;  // in time order, apart
    mutable qorcore::utility::ImmutableString mStation;
    void Renumber(Sequence* sequence);
    MediaType mMediaType;
    std::vector<qorcore::classref::InterfaceRef<Track>> mTracks;
};

}  // namespace TK
