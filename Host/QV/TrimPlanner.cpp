#include "QV/TrimPlanner.h"
#include <algorithm>
#include <cmath>
#include <map>
#include "HostPolicy.h"
#include "QV/ClipMedia.h"
#include "QV/DeltaRange.h"
#include "QV/EdgeLimits.h"
#include "QV/TrackShift.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Max;
using qormediatypes::TickTime;

namespace QV {

namespace {

// The durations a rate stretch allows for media of this length.
void StretchLimits(TickTime media, TickTime& shortest, TickTime& longest) {
    const double m = static_cast<double>(media.GetTicks());
    shortest = TickTime(static_cast<std::int64_t>(std::ceil(m / host::policy::kMaxClipSpeed)));
    longest = TickTime(static_cast<std::int64_t>(std::floor(m / host::policy::kMinClipSpeed)));
}

}  // namespace

ItemEditPlan TrimPlanner::Plan(const EditContext& context, const InterfaceRef<TK::ITrackItemSelection>& selection,
                               std::uint32_t edge, TickTime delta, const TrimOptions& options, const TK::MediaType& alignType,
                               bool full) {
    ItemEditPlan plan;
    std::size_t locked = 0;
    const std::vector<TK::ClipTrackItem*> clips = context.EditableClips(selection, options.trimLinked, &locked);
    if (clips.empty()) {
        plan.result = locked ? kEditResult_TrackLocked : kEditResult_NothingToEdit;
        return plan;
    }
    const bool head = edge == 0;
    const qormediatypes::FrameRate rate = context.FrameRateFor(alignType);
    const TickTime frame = rate.IsValid() ? rate.FrameDuration() : TickTime(1);
    const bool ripple = options.ripple && !options.rateStretch;
    const bool overwrite = !ripple && !options.stopAtNeighbour;

    DeltaRange range;
    std::map<TK::Track*, std::vector<TK::ClipTrackItem*>> byTrack;
    for (TK::ClipTrackItem* c : clips) {
        TK::Track& track = *c->GetTrackObject();
        byTrack[&track].push_back(c);
        const TickTime start = c->GetStart(), end = c->GetEnd(), dur = end - start;
        const TickTime keep = std::min(frame, dur);
        const auto& timing = c->GetTiming();
        // The delta shortens the clip when positive at the head, when negative at the tail.
        if (head) {
            if (EdgeLimits::TransitionOver(track, start)) range.AtMost(TickTime(0)), range.AtLeast(TickTime(0));
            range.AtMost(dur - keep);
            if (options.rateStretch) {
                TickTime shortest, longest;
                StretchLimits(timing.outPoint - timing.inPoint, shortest, longest);
                if (!ClipMedia::IsUnbounded(*c)) {
                    range.AtMost(dur - std::max(shortest, keep));
                    range.AtLeast(dur - longest);
                }
            } else if (!ClipMedia::IsUnbounded(*c)) {
                range.AtLeast(dur - ClipMedia::MaxDuration(ClipMedia::HeadSideMedia(*c), timing.speed));
            }
            // The clip keeps the part of its tail transition that lies on it (with ripple the
            // transition moves with the end, which the head's change pulls in).
            if (auto* tail = EditContext::TransitionAtCut(track, end)) range.AtMost(tail->GetStart() - start);
            if (!ripple) {
                range.AtLeast(-start);
                TK::ClipTrackItem* prev = EditContext::PreviousClip(*c);
                const TickTime prevEnd = prev ? prev->GetEnd() : TickTime(0);
                const bool prevEdited = prev && std::find(clips.begin(), clips.end(), prev) != clips.end();
                if (overwrite && prev && !prevEdited && prevEnd == start && !EdgeLimits::TransitionOver(track, prevEnd - TickTime(1)) &&
                    !EditContext::TransitionAtCut(track, prevEnd))
                {
                    TickTime keepUntil = prev->GetStart() + std::min(frame, prev->GetEnd() - prev->GetStart());
                    if (auto* t = EditContext::TransitionAtCut(track, prev->GetStart())) keepUntil = std::max(keepUntil, t->GetEnd());
                    range.AtLeast(keepUntil - start);
                }
                else
                    range.AtLeast(prevEnd - start);
            }
        } else {
            if (EdgeLimits::TransitionOver(track, end) || EditContext::TransitionAtCut(track, end)) range.AtMost(TickTime(0)), range.AtLeast(TickTime(0));
            range.AtLeast(keep - dur);
            if (options.rateStretch) {
                TickTime shortest, longest;
                StretchLimits(timing.outPoint - timing.inPoint, shortest, longest);
                if (!ClipMedia::IsUnbounded(*c)) {
                    range.AtLeast(std::max(shortest, keep) - dur);
                    range.AtMost(longest - dur);
                }
            } else if (!ClipMedia::IsUnbounded(*c)) {
                range.AtMost(ClipMedia::MaxDuration(ClipMedia::TailSideMedia(*c), timing.speed) - dur);
            }
            if (auto* headTransition = EditContext::TransitionAtCut(track, start))
                range.AtLeast(headTransition->GetEnd() - end);
            if (!ripple) {
                TK::ClipTrackItem* next = EditContext::NextClip(*c);
                const TickTime nextStart = next ? next->GetStart() : kTime_Max;
                const bool nextEdited = next && std::find(clips.begin(), clips.end(), next) != clips.end();
                if (overwrite && next && !nextEdited && nextStart == end && !EdgeLimits::TransitionOver(track, nextStart))
                {
                    TickTime keepFrom = next->GetEnd() - std::min(frame, next->GetEnd() - next->GetStart());
                    if (auto* t = EditContext::TransitionAtCut(track, next->GetEnd())) keepFrom = std::min(keepFrom, t->GetStart());
                    range.AtMost(keepFrom - end);
                }
                else
                    range.AtMost(nextStart - end);
            }
        }
    }

    // Ripple: each edited clip changes its duration by change; on its track the items after
    // it shift by the changes before them. With sync, every other unlocked track shifts its
    // items after the earliest edited end by the largest total change of one track.
    std::size_t mostOnOneTrack = 0;
    TickTime earliestEnd = kTime_Max;
    for (auto& [track, list] : byTrack) {
        mostOnOneTrack = std::max(mostOnOneTrack, list.size());
        for (auto* c : list) earliestEnd = std::min(earliestEnd, c->GetEnd());
    }
    // On each synced track the items from the boundary on shift: from the earliest edited end,
    // or from the end of a clip that spans it (that clip stays). A transition across the
    // boundary would be torn apart, so it holds the ripple.
    std::vector<std::pair<TK::Track*, TickTime>> syncTracks;
    if (ripple && options.syncAllTracks) {
        for (TK::Track* t : context.GetSequence().AllTracks()) {
            if (EditContext::IsLocked(t) || byTrack.count(t) || t->GetIndex() < 0) continue;
            TickTime from = earliestEnd;
            if (const TK::ClipTrackItem* spanning = t->FindClipAt(earliestEnd); spanning && spanning->GetStart() < earliestEnd)
                from = spanning->GetEnd();
            const auto& ts = t->Transitions();
            if (auto it = ts.lower_bound(from); it != ts.begin()) {
                const auto& g = std::prev(it)->second->GetTiming();
                if (g.end > from || g.cut >= from) {
                    range.AtLeast(TickTime(0));
                    range.AtMost(TickTime(0));
                }
            }
            syncTracks.emplace_back(t, from);
            // A shortening shifts them left: they need the room.
            const TickTime room = TrackShift::RoomBefore(*t, from);
            if (room < kTime_Max) {
                const auto k = static_cast<std::int64_t>(mostOnOneTrack);
                const TickTime perClip = room / k;
                if (head) range.AtMost(perClip);
                else range.AtLeast(-perClip);
            }
        }
    }

    const TickTime d = range.Constrain(delta, rate, options.constrain);
    plan.value = d;
    if (d == TickTime(0)) return plan;

    for (TK::ClipTrackItem* c : clips) {
        InterfaceRef<TK::ClipTrackItem> ref(c);
        ClipPlacement p = ItemEditPlan::PlacementOf(*c);
        const TickTime start = c->GetStart(), end = c->GetEnd();
        if (head) {
            // A ripple takes the media off the head side but keeps the start; the end follows.
            if (ripple) p.timing = ClipMedia::Resize(*c, start, end - d, true);
            else if (options.rateStretch) p.timing = ClipMedia::Stretch(*c, start + d, end);
            else p.timing = ClipMedia::Resize(*c, start + d, end, true);
        } else {
            p.timing = options.rateStretch ? ClipMedia::Stretch(*c, start, end + d) : ClipMedia::Resize(*c, start, end + d, false);
        }
        plan.SetClip(ref, p);
        if (overwrite) {
            if (head) {
                TK::ClipTrackItem* prev = EditContext::PreviousClip(*c);
                if (prev && d < TickTime(0) && prev->GetEnd() > start + d) {
                    ClipPlacement pp = ItemEditPlan::PlacementOf(*prev);
                    pp.timing = ClipMedia::Resize(*prev, prev->GetStart(), start + d, false);
                    plan.SetClip(InterfaceRef<TK::ClipTrackItem>(prev), pp);
                }
            } else {
                TK::ClipTrackItem* next = EditContext::NextClip(*c);
                if (next && d > TickTime(0) && next->GetStart() < end + d) {
                    ClipPlacement np = ItemEditPlan::PlacementOf(*next);
                    np.timing = ClipMedia::Resize(*next, end + d, next->GetEnd(), true);
                    plan.SetClip(InterfaceRef<TK::ClipTrackItem>(next), np);
                }
            }
        }
    }
    if (ripple && !full) {
        // Without the followers, the trimmed clips still shift by the changes of the trimmed
        // clips before them on their track, as the full plan shifts them.
        const TickTime change = head ? -d : d;
        for (auto& [track, list] : byTrack) {
            std::vector<TK::ClipTrackItem*> ordered = list;
            std::sort(ordered.begin(), ordered.end(), [](auto* x, auto* y) { return x->GetStart() < y->GetStart(); });
            TickTime shift(0);
            for (TK::ClipTrackItem* c : ordered) {
                if (shift != TickTime(0)) {
                    ClipPlacement p = *plan.FindClip(c);
                    p.timing.start += shift;
                    p.timing.end += shift;
                    plan.SetClip(InterfaceRef<TK::ClipTrackItem>(c), p);
                }
                shift += change;
            }
        }
    }
    if (ripple && full) {
        const TickTime change = head ? -d : d;
        // At most every clip of the tracks that shift.
        std::size_t most = plan.Clips().size();
        for (auto& [track, list] : byTrack) most += track->GetClipCount();
        for (auto& [t, from] : syncTracks) most += t->GetClipCount();
        plan.ReserveClips(most);
        for (auto& [track, list] : byTrack)
            for (TK::ClipTrackItem* c : list) TrackShift::ShiftFrom(plan, *track, c->GetEnd(), change);
        const TickTime total = change * static_cast<std::int64_t>(mostOnOneTrack);
        for (auto& [t, from] : syncTracks) TrackShift::ShiftFrom(plan, *t, from, total);
    }
    return plan;
}

}  // namespace QV
