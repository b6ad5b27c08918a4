/*
 * Turns a roll into a plan of new clip extents. The selected clips are first reduced to distinct
 * cuts, then each cut narrows one shared delta range, and the constrained delta is finally applied
 * to the clips on both sides of every cut. Because the range is shared, the tightest cut limits
 * all the others.
 */
#include "QV/RollPlanner.h"
#include <algorithm>
#include <map>
#include <set>
#include "QV/ClipMedia.h"
#include "QV/ClipSplit.h"
#include "QV/EdgeLimits.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

ItemEditPlan RollPlanner::Plan(const EditContext& context, const InterfaceRef<TK::ITrackItemSelection>& selection,
                               std::uint32_t edge, TickTime delta, bool constrain, const TK::MediaType& alignType) {
    ItemEditPlan plan;
    std::size_t locked = 0;
    const auto clips = context.EditableClips(selection, false, &locked);
    if (clips.empty()) {
        plan.result = locked ? kEditResult_TrackLocked : kEditResult_NothingToEdit;
        return plan;
    }
    const qormediatypes::FrameRate rate = context.FrameRateFor(alignType);
    // Without a valid rate, one tick stands in for the frame that a clip must keep.
    const TickTime frame = rate.IsValid() ? rate.FrameDuration() : TickTime(1);
    // Each cut once: the clip before it (may be null) and the clip after it (may be null).
    struct Cut {
        TK::ClipTrackItem* left;
        TK::ClipTrackItem* right;
    };
    std::vector<Cut> cuts;
    std::set<std::pair<const TK::Track*, TickTime>> seen;
    for (TK::ClipTrackItem* c : clips) {
        const TickTime at = edge == 0 ? c->GetStart() : c->GetEnd();
        // Track and time identify a cut. A cut entered twice would have the delta added twice to
        // its clips further down.
        if (!seen.insert({c->GetTrackObject(), at}).second) continue;
        TK::Track& track = *c->GetTrackObject();
        Cut cut{nullptr, nullptr};
        if (edge == 0) {
            cut.right = c;
            cut.left = track.FindClipEndingAt(at);
        } else {
            cut.left = c;
            cut.right = track.FindClipStartingAt(at);
        }
        cuts.push_back(cut);
    }
    DeltaRange range;
    for (const Cut& cut : cuts) {
        TK::ClipTrackItem* any = cut.left ? cut.left : cut.right;
        const TK::Track& track = *any->GetTrackObject();
        const TickTime at = cut.left ? cut.left->GetEnd() : cut.right->GetStart();
        if (EdgeLimits::TransitionOver(track, at)) {
            // Pinning the shared range to zero holds back the whole roll, not just this cut.
            range.AtLeast(TickTime(0));
            range.AtMost(TickTime(0));
        }
        if (cut.left) EdgeLimits::Tail(*cut.left, frame, range);
        if (cut.right) EdgeLimits::Head(*cut.right, frame, range);
        if (!cut.left) {
            TK::ClipTrackItem* prev = EditContext::PreviousClip(*cut.right);
            // With a gap before the clip, the head may move back to the previous clip's end: a
            // head at 100 and an end at 60 give a lower bound of -40.
            range.AtLeast((prev ? prev->GetEnd() : TickTime(0)) - at);
        }
        if (!cut.right) {
            TK::ClipTrackItem* next = EditContext::NextClip(*cut.left);
            if (next) range.AtMost(next->GetStart() - at);
        }
        // A transition at the far edge of either clip stays: the clip must keep covering it.
        if (cut.left)
            if (auto* t = EditContext::TransitionAtCut(track, cut.left->GetStart())) range.AtLeast(t->GetEnd() - at);
        if (cut.right)
            if (auto* t = EditContext::TransitionAtCut(track, cut.right->GetEnd())) range.AtMost(t->GetStart() - at);
    }
    const TickTime d = range.Constrain(delta, rate, constrain);
    plan.value = d;
    if (d == TickTime(0)) return plan;
    // A clip between two rolled cuts moves both edges: gather its new extent first.
    std::map<TK::ClipTrackItem*, std::pair<TickTime, TickTime>> extents;
    auto extent = [&](TK::ClipTrackItem* c) -> std::pair<TickTime, TickTime>& {
        // The current edges are stored only on the first request, so later cuts add to the same
        // entry. A clip at 100 to 200 between two cuts rolled by 10 ends up at 110 to 210.
        return extents.try_emplace(c, c->GetStart(), c->GetEnd()).first->second;
    };
    for (const Cut& cut : cuts) {
        if (cut.left) extent(cut.left).second += d;
        if (cut.right) extent(cut.right).first += d;
    }
    for (auto& [c, e] : extents) {
        ClipPlacement p = ItemEditPlan::PlacementOf(*c);
        p.timing = ClipSplit::Part(*c, e.first, e.second);
        plan.SetClip(InterfaceRef<TK::ClipTrackItem>(c), p);
    }
    return plan;
}

}  // namespace QV
