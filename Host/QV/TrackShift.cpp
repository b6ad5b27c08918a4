#include "QV/TrackShift.h"
#include <algorithm>

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

void TrackShift::ShiftFrom(ItemEditPlan& plan, TK::Track& track, TickTime from, TickTime shift,
                           const std::unordered_set<const void*>* skip) {
    if (shift == TickTime(0)) return;
    const auto& clips = track.Clips();
    // A long shift fetches the clips a few places ahead of the one it plans.
    constexpr int kFetchAhead = 8;
    auto ahead = clips.lower_bound(from);
    for (int k = 0; k < kFetchAhead && ahead != clips.end(); ++k) ++ahead;
    // Each clip is visited once: on a track that has none planned yet, none needs a search.
    const bool searched = plan.HoldsClipsOn(&track);
    for (auto it = clips.lower_bound(from); it != clips.end(); ++it) {
        if (ahead != clips.end()) {
            ahead->second.Get()->PrefetchEditState();
            ++ahead;
        }
        TK::ClipTrackItem* c = it->second.Get();
        if (skip && skip->count(c)) continue;
        const ClipPlacement* planned = searched ? plan.FindClip(c) : nullptr;
        if (planned && !planned->track) continue;  // leaves the track
        ClipPlacement p = planned ? *planned : ItemEditPlan::PlacementOf(*c);
        p.timing.start += shift;
        p.timing.end += shift;
        if (searched) plan.SetClip(it->second, p, false);
        else plan.AddClip(it->second, p, false);
    }
    // Cuts grow with starts (transitions do not overlap): step back over those that start
    // before from but cut at or after it.
    auto tt = track.Transitions().lower_bound(from);
    while (tt != track.Transitions().begin() && std::prev(tt)->second->GetTiming().cut >= from) --tt;
    for (; tt != track.Transitions().end(); ++tt) {
        TK::TransitionTrackItem* t = tt->second.Get();
        if (t->GetTiming().cut < from || (skip && skip->count(t))) continue;
        const TransitionPlacement* planned = plan.FindTransition(t);
        if (planned && !planned->track) continue;
        TransitionPlacement p = planned ? *planned : ItemEditPlan::PlacementOf(*t);
        p.timing.start += shift;
        p.timing.end += shift;
        p.timing.cut += shift;
        plan.SetTransition(tt->second, p, false);
    }
}

TickTime TrackShift::RoomBefore(const TK::Track& track, TickTime from) {
    const auto& clips = track.Clips();
    auto it = clips.lower_bound(from);
    if (it == clips.end()) return qormediatypes::kTime_Max;
    TickTime shiftedStart = it->first;
    TickTime stays = it == clips.begin() ? TickTime(0) : std::prev(it)->second->GetEnd();
    // The last transition that stays (cut before from) and the first that shifts.
    const auto& ts = track.Transitions();
    const TK::TransitionTrackItem* before = nullptr;
    const TK::TransitionTrackItem* after = nullptr;
    auto tt = ts.upper_bound(from);
    if (tt != ts.begin()) {
        auto p = std::prev(tt);
        if (p->second->GetTiming().cut < from) {
            before = p->second.Get();
            if (tt != ts.end()) after = tt->second.Get();
        } else {
            after = p->second.Get();
            if (p != ts.begin()) before = std::prev(p)->second.Get();
        }
    } else if (tt != ts.end()) {
        after = tt->second.Get();
    }
    if (before) stays = std::max(stays, before->GetEnd());
    if (after) shiftedStart = std::min(shiftedStart, after->GetStart());
    return std::max(TickTime(0), shiftedStart - stays);
}

}  // namespace QV
