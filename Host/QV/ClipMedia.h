#pragma once
#include "HostExport.h"
#include "TK/ClipTrackItem.h"

namespace QV {

// How the media of a clip follows its extent: a clip of duration D at speed s plays
// trunc(D x s) of media (exactly D at normal speed). A forward clip starts its media at its in
// point, a reversed one at its out point. A still has no media bounds: its in point stays and
// its out point follows the duration.
class HOST_API ClipMedia {
public:
    static TK::TickTime Span(TK::TickTime duration, double speed);
    // The longest duration whose span is at most media.
    static TK::TickTime MaxDuration(TK::TickTime media, double speed);

    // The media room on each side: how much media the clip may play when its head (or its tail)
    // moves and the other edge stays. kTime_Max for a still.
    static TK::TickTime HeadSideMedia(const TK::ClipTrackItem& clip);
    static TK::TickTime TailSideMedia(const TK::ClipTrackItem& clip);
    static bool IsUnbounded(const TK::ClipTrackItem& clip) { return !clip.HasFixedMediaEnd(); }

    // The timing after the clip takes [start, end), keeping the media of the edge that did not
    // move: headMoved tells which edge moved (a move of both keeps the in and out points).
    static TK::ClipTiming Resize(const TK::ClipTrackItem& clip, TK::TickTime start, TK::TickTime end, bool headMoved);
    // The timing after the media under the clip shifts by the span of delta (a slip).
    static TK::ClipTiming Slip(const TK::ClipTrackItem& clip, TK::TickTime delta);
    // The timing after a rate stretch to [start, end): the same media at a new speed.
    static TK::ClipTiming Stretch(const TK::ClipTrackItem& clip, TK::TickTime start, TK::TickTime end);
};

}  // namespace QV
