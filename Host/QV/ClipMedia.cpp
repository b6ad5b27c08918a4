/*
 * Converts between a clip's length on the track and the media it plays, and works out new timings
 * for trims, slips and stretches. The results are returned as values; the clip itself is not
 * changed.
 */
#include "QV/ClipMedia.h"
#include <cmath>

using qormediatypes::kTime_Max;
using qormediatypes::TickTime;

namespace QV {

TickTime ClipMedia::Span(TickTime duration, double speed) {
    if (speed == 1.0) return duration;
    return TickTime(static_cast<std::int64_t>(std::trunc(static_cast<double>(duration.GetTicks()) * speed)));
}

// Division and truncation can disagree by a tick, so the estimate is stepped until it fits. Media
// 50 at speed 0.5 starts at 100, but 101 also spans trunc(50.5) = 50, so the answer is 101. The
// speed must be above zero.
TickTime ClipMedia::MaxDuration(TickTime media, double speed) {
    if (speed == 1.0 || media >= kTime_Max) return media;
    TickTime d(static_cast<std::int64_t>(std::floor(static_cast<double>(media.GetTicks()) / speed)));
    while (d > TickTime(0) && Span(d, speed) > media) d -= TickTime(1);
    while (Span(d + TickTime(1), speed) <= media) d += TickTime(1);
    return d;
}

TickTime ClipMedia::HeadSideMedia(const TK::ClipTrackItem& clip) {
    if (IsUnbounded(clip)) return kTime_Max;
    const auto& t = clip.GetTiming();
    return t.reversed ? clip.GetMediaEnd() - t.inPoint : t.outPoint - clip.GetMediaStart();
}

TickTime ClipMedia::TailSideMedia(const TK::ClipTrackItem& clip) {
    if (IsUnbounded(clip)) return kTime_Max;
    const auto& t = clip.GetTiming();
    return t.reversed ? t.outPoint - clip.GetMediaStart() : clip.GetMediaEnd() - t.inPoint;
}

// A forward clip with in 100 and out 200 at normal speed, its head trimmed to leave 80 ticks,
// keeps out 200 and gets in 120.
TK::ClipTiming ClipMedia::Resize(const TK::ClipTrackItem& clip, TickTime start, TickTime end, bool headMoved) {
    TK::ClipTiming t = clip.GetTiming();
    const TickTime span = Span(end - start, t.speed);
    if (IsUnbounded(clip)) {
        t.outPoint = t.inPoint + span;
    } else if (headMoved != t.reversed) {
        // The media at the head side changes: a forward head trim or a reversed tail trim.
        t.inPoint = t.outPoint - span;
    } else {
        t.outPoint = t.inPoint + span;
    }
    t.start = start;
    t.end = end;
    return t;
}

TK::ClipTiming ClipMedia::Slip(const TK::ClipTrackItem& clip, TickTime delta) {
    TK::ClipTiming t = clip.GetTiming();
    const TickTime m = Span(delta, t.speed);
    t.inPoint += m;
    t.outPoint += m;
    return t;
}

// Playing 200 ticks of media in 100 gives speed 2.0, so end must lie after start.
TK::ClipTiming ClipMedia::Stretch(const TK::ClipTrackItem& clip, TickTime start, TickTime end) {
    TK::ClipTiming t = clip.GetTiming();
    const TickTime media = t.outPoint - t.inPoint;
    t.speed = static_cast<double>(media.GetTicks()) / static_cast<double>((end - start).GetTicks());
    t.start = start;
    t.end = end;
    return t;
}

}  // namespace QV
