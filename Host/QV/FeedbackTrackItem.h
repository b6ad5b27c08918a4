#pragma once
#include "HostExport.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Where an item of the sequence would lie after an edit that a query only looked at: the
// feedback group of a query holds these. It answers the item's kind, media type and the track
// and extent that the edit would give it, and names the item it stands for.
class HOST_API FeedbackTrackItem : public qorcore::classref::RefCounted<TK::ITrackItem> {
public:
    static qorcore::classref::InterfaceRef<TK::ITrackItem> Create(const qorcore::classref::InterfaceRef<TK::ITrackItem>& original,
                                                                  const qorcore::classref::InterfaceRef<TK::ITrack>& track,
                                                                  TK::TickTime start, TK::TickTime end);

    TK::TrackItemType GetType() const override { return mType; }
    TK::MediaType GetMediaType() const override { return mMediaType; }
    std::int32_t GetTrackIndex() const override { return mTrackIndex; }
    TK::TickTime GetStart() const override { return mStart; }
    TK::TickTime GetEnd() const override { return mEnd; }
    qorcore::classref::InterfaceRef<TK::ITrack> GetTrack() const override { return mTrack; }

    // The item of the sequence that this one shows after the edit (empty for an added item).
    const qorcore::classref::InterfaceRef<TK::ITrackItem>& GetOriginal() const noexcept { return mOriginal; }

private:
    FeedbackTrackItem(const qorcore::classref::InterfaceRef<TK::ITrackItem>& original,
                      const qorcore::classref::InterfaceRef<TK::ITrack>& track, TK::TickTime start, TK::TickTime end);
    qorcore::classref::InterfaceRef<TK::ITrackItem> mOriginal;
    qorcore::classref::InterfaceRef<TK::ITrack> mTrack;
    TK::TrackItemType mType;
    TK::MediaType mMediaType;
    std::int32_t mTrackIndex;
    TK::TickTime mStart;
    TK::TickTime mEnd;
};

}  // namespace QV
