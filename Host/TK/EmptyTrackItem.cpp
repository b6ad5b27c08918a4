/*
 * Makes a gap item that copies the track's media type and index at creation, so later index
 * changes don't reach it, while it holds a reference to the track.
 */
#include "TK/EmptyTrackItem.h"
#include "TK/Track.h"

namespace TK {

qorcore::classref::InterfaceRef<ITrackItem> EmptyTrackItem::Create(const Track& track, TickTime start, TickTime end) {
    return qorcore::classref::InterfaceRef<ITrackItem>(new EmptyTrackItem(track, start, end));
}

EmptyTrackItem::EmptyTrackItem(const Track& track, TickTime start, TickTime end)
    : mMediaType(track.GetMediaType()),
      mTrackIndex(track.GetIndex()),
      mStart(start),
      mEnd(end),
      mTrackRef(static_cast<ITrack*>(const_cast<Track*>(&track))) {}

}  // namespace TK
