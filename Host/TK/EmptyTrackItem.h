#pragma once
#include "HostExport.h"
#include "TK/ITrackItem.h"

namespace TK {

class Track;

// A gap between clips, made on demand. Two gaps are the same gap when their start, end, track
// index and media type agree.
class HOST_API EmptyTrackItem : public qorcore::classref::RefCounted<ITrackItem> {
public:
    static qorcore::classref::InterfaceRef<ITrackItem> Create(const Track& track, TickTime start, TickTime end);

    TrackItemType GetType() const override { return kTrackItemType_Empty; }
    MediaType GetMediaType() const override { return mMediaType; }
    std::int32_t GetTrackIndex() const override { return mTrackIndex; }
    TickTime GetStart() const override { return mStart; }
    TickTime GetEnd() const override { return mEnd; }
    qorcore::classref::InterfaceRef<ITrack> GetTrack() const override { return mTrackRef; }

private:
    EmptyTrackItem(const Track& track, TickTime start, TickTime end);
    MediaType mMediaType;
    std::int32_t mTrackIndex;
    TickTime mStart;
    TickTime mEnd;
    qorcore::classref::InterfaceRef<ITrack> mTrackRef;
};

}  // namespace TK
