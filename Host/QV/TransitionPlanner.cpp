/*
 * Works out where a transition may lie around a cut and hands the answer back as an ItemEditPlan;
 * a refusal is reported in plan.result. Placing, trimming and sliding all take their limits from
 * TransitionRoom::At, with the transition being replaced or edited left out of the measurement.
 * Placing cuts each side down to its limit, while trimming and sliding turn the limits into a
 * range for the delta. The cut itself stays fixed throughout.
 */
#include "QV/TransitionPlanner.h"
#include <algorithm>
#include <cmath>
#include "QV/TransitionRoom.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Invalid;
using qormediatypes::kTime_Max;
using qormediatypes::TickTime;

namespace QV {

namespace {
TickTime Abs(TickTime t) { return t < TickTime(0) ? -t : t; }
}  // namespace

TickTime TransitionPlanner::FindNearestEdit(const TK::Track& track, TickTime time, TickTime window) {
    TickTime best = kTime_Invalid;
    auto consider = [&](TickTime cut) {
        if (Abs(cut - time) > window) return;
        // The kTime_Invalid test comes first so that the marker for "none yet" never enters the
        // distance arithmetic. With time 100 and cuts at 90 and 110, both are 10 away and 90 wins.
        if (best == kTime_Invalid || Abs(cut - time) < Abs(best - time) || (Abs(cut - time) == Abs(best - time) && cut < best))
            best = cut;
    };
    // A clip under the time offers both its edges; the two lookups below also find edges when the
    // time lies in a gap.
    if (const TK::ClipTrackItem* c = track.FindClipAt(time)) {
        consider(c->GetStart());
        consider(c->GetEnd());
    }
    if (auto before = track.GetClipEndingAtOrBefore(time)) consider(before->GetEnd());
    if (auto after = track.GetClipStartingAtOrAfter(time)) consider(after->GetStart());
    return best;
}

ItemEditPlan TransitionPlanner::PlanApply(const EditContext& context, TK::Track& track, const Utf16String& name, TickTime cut,
                                          TickTime duration, double alignment, bool force, const TK::MediaType& alignType,
                                          bool repeatFrames) {
    ItemEditPlan plan;
    if (EditContext::IsLocked(&track)) {
        plan.result = kEditResult_TrackLocked;
        return plan;
    }
    const TK::ClipTrackItem* lead = track.FindClipEndingAt(cut);
    const TK::ClipTrackItem* trail = track.FindClipStartingAt(cut);
    if (!lead && !trail) {
        plan.result = kEditResult_NoEditPoint;
        return plan;
    }
    const qormediatypes::FrameRate rate = context.FrameRateFor(alignType);
    const TickTime frame = rate.IsValid() ? rate.FrameDuration() : TickTime(1);
    duration = std::max(rate.AlignToFrame(duration), frame);
    alignment = std::clamp(alignment, 0.0, 1.0);
    // Only this part is rounded, and the other side takes the remainder, so the two still add up
    // to the duration. Ten frames at alignment 0.25 give 2.5, aligned down to 2 before the cut and
    // 8 after.
    TickTime before = rate.AlignToFrame(TickTime(static_cast<std::int64_t>(std::llround(static_cast<double>(duration.GetTicks()) * alignment))));
    if (!lead) before = TickTime(0);
    if (!trail) before = duration;
    TickTime after = duration - before;

    TK::TransitionTrackItem* existing = EditContext::TransitionAtCut(track, cut);
    const TransitionRoom room = TransitionRoom::At(track, cut, existing);
    // Repeated frames replace the media handles with the clip's own length as the bound. The
    // neighbouring transitions still count, through earliest and latest below.
    const TickTime roomBefore = repeatFrames ? (lead ? cut - lead->GetStart() : TickTime(0)) : room.before;
    const TickTime roomAfter = repeatFrames ? (trail ? trail->GetEnd() - cut : TickTime(0)) : room.after;
    const TickTime maxBefore = std::min(roomBefore, cut - room.earliest);
    const TickTime maxAfter = std::min(roomAfter, room.latest - cut);
    if (before > maxBefore || after > maxAfter) {
        if (force) {
            plan.result = kEditResult_TransitionDoesNotFit;
            return plan;
        }
        // Each side shortens on its own, so the alignment can change: 5 frames before and 5 after,
        // with only 2 available before, become 2 and 5, and plan.value is 7 frames.
        if (before > maxBefore) before = rate.AlignToFrame(maxBefore);
        if (after > maxAfter) after = rate.AlignToFrame(maxAfter);
        // The limit is negative when a neighbouring transition reaches past this cut, so that side
        // drops to nothing.
        before = std::max(before, TickTime(0));
        after = std::max(after, TickTime(0));
    }
    if (before + after < frame) {
        plan.result = kEditResult_TransitionDoesNotFit;
        return plan;
    }
    TK::TransitionTiming timing{cut - before, cut + after, cut};
    if (existing) {
        TransitionPlacement gone = ItemEditPlan::PlacementOf(*existing);
        // A null track in a placement means the item leaves its track.
        gone.track = nullptr;
        plan.SetTransition(InterfaceRef<TK::TransitionTrackItem>(existing), gone, false);
    }
    auto transition = TK::TransitionTrackItem::Create(track.GetMediaType(), name, timing);
    plan.SetTransition(transition, TransitionPlacement{&track, timing});
    plan.value = before + after;
    return plan;
}

ItemEditPlan TransitionPlanner::PlanTrim(const EditContext& context, TK::TransitionTrackItem& transition, std::uint32_t edge,
                                         TickTime delta, bool constrain, const TK::MediaType& alignType) {
    ItemEditPlan plan;
    TK::Track* track = transition.GetTrackObject();
    if (!track || EditContext::IsLocked(track)) {
        plan.result = track ? kEditResult_TrackLocked : kEditResult_NothingToEdit;
        return plan;
    }
    const qormediatypes::FrameRate rate = context.FrameRateFor(alignType);
    const TickTime frame = rate.IsValid() ? rate.FrameDuration() : TickTime(1);
    const TK::TransitionTiming t = transition.GetTiming();
    const TransitionRoom room = TransitionRoom::At(*track, t.cut, &transition);
    DeltaRange range;
    // A transition already shorter than a frame keeps its present length as the minimum, so this
    // limit still permits a delta of zero.
    const TickTime keep = std::min(frame, t.end - t.start);
    if (edge == 0) {
        // The start may not pass the cut, come closer to the end than keep, or leave the room.
        // With start 95, cut 100, end 105, keep 1, room.before 20 and earliest 90, the delta may
        // run from -5 to 5.
        range.AtMost(t.cut - t.start);
        range.AtMost(t.end - keep - t.start);
        range.AtLeast(t.cut - std::min(room.before, t.cut - room.earliest) - t.start);
    } else {
        range.AtLeast(t.cut - t.end);
        range.AtLeast(t.start + keep - t.end);
        range.AtMost(t.cut + std::min(room.after, room.latest - t.cut) - t.end);
    }
    const TickTime d = range.Constrain(delta, rate, constrain);
    plan.value = d;
    if (d == TickTime(0)) return plan;
    TransitionPlacement p = ItemEditPlan::PlacementOf(transition);
    if (edge == 0) p.timing.start += d;
    else p.timing.end += d;
    plan.SetTransition(InterfaceRef<TK::TransitionTrackItem>(&transition), p);
    return plan;
}

ItemEditPlan TransitionPlanner::PlanSlide(const EditContext& context, TK::TransitionTrackItem& transition, TickTime delta,
                                          bool constrain, const TK::MediaType& alignType) {
    ItemEditPlan plan;
    TK::Track* track = transition.GetTrackObject();
    if (!track || EditContext::IsLocked(track)) {
        plan.result = track ? kEditResult_TrackLocked : kEditResult_NothingToEdit;
        return plan;
    }
    const TK::TransitionTiming t = transition.GetTiming();
    const TransitionRoom room = TransitionRoom::At(*track, t.cut, &transition);
    DeltaRange range;
    // The first two limits keep the cut between start and end. Both ends move by the same delta,
    // so the length cannot change and no minimum length is needed here.
    range.AtMost(t.cut - t.start);
    range.AtLeast(t.cut - t.end);
    range.AtLeast(t.cut - std::min(room.before, t.cut - room.earliest) - t.start);
    range.AtMost(t.cut + std::min(room.after, room.latest - t.cut) - t.end);
    const TickTime d = range.Constrain(delta, context.FrameRateFor(alignType), constrain);
    plan.value = d;
    if (d == TickTime(0)) return plan;
    TransitionPlacement p = ItemEditPlan::PlacementOf(transition);
    p.timing.start += d;
    p.timing.end += d;
    plan.SetTransition(InterfaceRef<TK::TransitionTrackItem>(&transition), p);
    return plan;
}

}  // namespace QV
