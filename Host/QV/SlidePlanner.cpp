/*
 * Plans a slide in two passes. The first groups the selected clips of each track into runs and
 * narrows one shared DeltaRange by the limits of every run and its neighbours. The second applies
 * the constrained delta: runs move whole, adjacent neighbours get new edges, and transitions
 * inside runs follow. Nothing is written to the plan's placements until all runs have been
 * measured, because the tightest limit on any track holds for all of them.
 */
#include "QV/SlidePlanner.h"
#include <algorithm>
#include <map>
#include <unordered_set>
#include "QV/ClipMedia.h"
#include "QV/ClipSplit.h"
#include "QV/EdgeLimits.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

namespace {
// Selected clips that touch one another and so move as a block. A neighbour is set only when it
// touches the block; one across a gap merely limits the movement.
struct Run {
    std::vector<TK::ClipTrackItem*> clips;  // in time order, each ending where the next starts
    TK::ClipTrackItem* before = nullptr;    // adjacent clip before the run, or null
    TK::ClipTrackItem* after = nullptr;     // adjacent clip after the run, or null
};
}  // namespace

ItemEditPlan SlidePlanner::Plan(const EditContext& context, const InterfaceRef<TK::ITrackItemSelection>& selection,
                                TickTime delta, bool constrain, const TK::MediaType& alignType) {
    ItemEditPlan plan;
    std::size_t locked = 0;
    const auto clips = context.EditableClips(selection, false, &locked);
    if (clips.empty()) {
        // Tells a selection that holds only locked clips from one with nothing to slide.
        plan.result = locked ? kEditResult_TrackLocked : kEditResult_NothingToEdit;
        return plan;
    }
    const qormediatypes::FrameRate rate = context.FrameRateFor(alignType);
    const TickTime frame = rate.IsValid() ? rate.FrameDuration() : TickTime(1);
    std::unordered_set<const TK::ClipTrackItem*> selected(clips.begin(), clips.end());
    std::map<TK::Track*, std::vector<TK::ClipTrackItem*>> byTrack;
    for (TK::ClipTrackItem* c : clips) byTrack[c->GetTrackObject()].push_back(c);

    std::vector<Run> runs;
    DeltaRange range;
    for (auto& [track, list] : byTrack) {
        // Runs are found by comparing each clip with the one before it, so the list must be in
        // time order.
        std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->GetStart() < b->GetStart(); });
        for (std::size_t i = 0; i < list.size();) {
            Run run;
            run.clips.push_back(list[i++]);
            while (i < list.size() && list[i]->GetStart() == run.clips.back()->GetEnd()) run.clips.push_back(list[i++]);
            const TickTime first = run.clips.front()->GetStart(), last = run.clips.back()->GetEnd();
            TK::ClipTrackItem* prev = EditContext::PreviousClip(*run.clips.front());
            TK::ClipTrackItem* next = EditContext::NextClip(*run.clips.back());
            if (prev && prev->GetEnd() == first) run.before = prev;
            if (next && next->GetStart() == last) run.after = next;
            range.AtLeast(-first);
            // Sliding would carry this cut away from its transition, so the range closes to zero,
            // which holds every other run in place as well.
            if (EdgeLimits::TransitionOver(*track, first) || EdgeLimits::TransitionOver(*track, last)) {
                range.AtLeast(TickTime(0));
                range.AtMost(TickTime(0));
            }
            if (run.before) {
                EdgeLimits::Tail(*run.before, frame, range);
                // The shortened neighbour must still reach past the transition at its own start.
                // With that transition ending at 10 and the run starting at 100, the delta may not
                // go below -90.
                if (auto* t = EditContext::TransitionAtCut(*track, run.before->GetStart())) range.AtLeast(t->GetEnd() - first);
            } else {
                // With a gap, the run may move back only until it meets the previous clip: ending
                // at 80 before a run at 100, it allows -20. Without a previous clip the limit is
                // time zero.
                range.AtLeast((prev ? prev->GetEnd() : TickTime(0)) - first);
            }
            if (run.after) {
                EdgeLimits::Head(*run.after, frame, range);
                if (auto* t = EditContext::TransitionAtCut(*track, run.after->GetEnd())) range.AtMost(t->GetStart() - last);
            } else if (next) {
                // With no next clip at all, this run sets no upper limit.
                range.AtMost(next->GetStart() - last);
            }
            runs.push_back(std::move(run));
        }
    }
    const TickTime d = range.Constrain(delta, rate, constrain);
    plan.value = d;
    // The plan then carries the zero delta and no placements.
    if (d == TickTime(0)) return plan;
    // A neighbour between two runs changes at both edges: gather its new extent first.
    std::map<TK::ClipTrackItem*, std::pair<TickTime, TickTime>> extents;
    auto extent = [&](TK::ClipTrackItem* c) -> std::pair<TickTime, TickTime>& {
        // The first access stores the clip's present edges; a second one returns the pair already
        // changed. A neighbour at 100 to 200 between two runs, with a delta of 10, thus becomes
        // 110 to 210 in one placement.
        return extents.try_emplace(c, c->GetStart(), c->GetEnd()).first->second;
    };
    for (const Run& run : runs) {
        for (TK::ClipTrackItem* c : run.clips) {
            ClipPlacement p = ItemEditPlan::PlacementOf(*c);
            p.timing.start += d;
            p.timing.end += d;
            plan.SetClip(InterfaceRef<TK::ClipTrackItem>(c), p);
        }
        if (run.before) extent(run.before).second += d;
        if (run.after) extent(run.after).first += d;
    }
    for (auto& [c, e] : extents) {
        ClipPlacement p = ItemEditPlan::PlacementOf(*c);
        p.timing = ClipSplit::Part(*c, e.first, e.second);
        plan.SetClip(InterfaceRef<TK::ClipTrackItem>(c), p);
    }
    // Transitions inside a run move with it.
    for (const Run& run : runs) {
        TK::Track& track = *run.clips.front()->GetTrackObject();
        // Starts at 1 to visit only cuts between two clips of the run. Its outer cuts carry no
        // transition here, as one there would have forced the delta to zero.
        for (std::size_t i = 1; i < run.clips.size(); ++i)
            if (auto* t = EditContext::TransitionAtCut(track, run.clips[i]->GetStart())) {
                TransitionPlacement p = ItemEditPlan::PlacementOf(*t);
                p.timing.start += d;
                p.timing.end += d;
                p.timing.cut += d;
                plan.SetTransition(InterfaceRef<TK::TransitionTrackItem>(t), p);
            }
    }
    return plan;
}

}  // namespace QV
