#include "QV/FeedbackTrackItem.h"

namespace QV {

using qorcore::classref::InterfaceRef;

// Either reference may be empty: without an original the kind is clip, the track's media type goes
// before the original's, and with neither it is video. Without a track the index is -1.
FeedbackTrackItem::FeedbackTrackItem(const InterfaceRef<TK::ITrackItem>& original, const InterfaceRef<TK::ITrack>& track,
                                     TK::TickTime start, TK::TickTime end)
    : mOriginal(original),
      mTrack(track),
      mType(original ? original->GetType() : TK::kTrackItemType_Clip),
      mMediaType(track ? track->GetMediaType() : (original ? original->GetMediaType() : TK::kMediaType_Video)),
      mTrackIndex(track ? track->GetIndex() : -1),
      mStart(start),
      mEnd(end) {}

InterfaceRef<TK::ITrackItem> FeedbackTrackItem::Create(const InterfaceRef<TK::ITrackItem>& original,
                                                       const InterfaceRef<TK::ITrack>& track, TK::TickTime start,
                                                       TK::TickTime end) {
    return InterfaceRef<TK::ITrackItem>(new FeedbackTrackItem(original, track, start, end));
}

}  // namespace QV
