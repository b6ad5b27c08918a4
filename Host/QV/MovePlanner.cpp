/*
 * Works out where moved, copied or placed clips land and what becomes of the items already there,
 * and records it in an ItemEditPlan. Plan gathers the clips and their target tracks, limits the
 * time offset, settles the transitions at the edges, tests for pieces that would be too short, and
 * then plans the shift or the overwrite. Later steps read entries that earlier ones put into the
 * plan, so their order matters. With full off, the plan holds just the moved clips and the edge
 * transitions that go, but the same refusals apply.
 */
#include "QV/MovePlanner.h"
#include <algorithm>
#include <map>
#include <unordered_set>
#include "QV/ClipSplit.h"
#include "QV/EdgeLimits.h"
#include "QV/TrackShift.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::kTime_Max;
using qormediatypes::kTime_Min;
using qormediatypes::TickTime;

namespace QV {

namespace {

struct Mover {
    TK::ClipTrackItem* source;                // the selected clip
    InterfaceRef<TK::ClipTrackItem> placed;   // the clip that lands: the source, or its copy
    TK::Track* target = nullptr;
};

// A removal is recorded as a placement with no track. Null is accepted, and a transition that the
// plan already holds keeps its entry, so several steps may ask to remove the same one.
void RemoveTransition(ItemEditPlan& plan, TK::TransitionTrackItem* t) {
    if (!t || plan.FindTransition(t)) return;
    TransitionPlacement p = ItemEditPlan::PlacementOf(*t);
    p.track = nullptr;
    plan.SetTransition(InterfaceRef<TK::TransitionTrackItem>(t), p, false);
}

// What remains of [start, end) outside the ranges (sorted, not overlapping).
std::vector<std::pair<TickTime, TickTime>> PiecesOutside(TickTime start, TickTime end,
                                                          const std::vector<std::pair<TickTime, TickTime>>& ranges) {
    // With 0 to 100 and the ranges 20 to 30 and 50 to 120, the pieces are 0 to 20 and 30 to 50.
    // Nothing follows, because pos ends at 120, past the end.
    std::vector<std::pair<TickTime, TickTime>> pieces;
    TickTime pos = start;
    for (const auto& [s, e] : ranges) {
        // Ranges that only touch the span take nothing from it.
        if (e <= pos || s >= end) continue;
        if (s > pos) pieces.emplace_back(pos, s);
        pos = std::max(pos, e);
    }
    if (pos < end) pieces.emplace_back(pos, end);
    return pieces;
}

// The clips of a track under the ranges, except those in keep.
std::vector<TK::ClipTrackItem*> ClipsUnder(const TK::Track& track, const std::vector<std::pair<TickTime, TickTime>>& ranges,
                                           const std::unordered_set<const void*>& keep) {
    std::vector<TK::ClipTrackItem*> hit;
    if (ranges.empty()) return hit;
    // The search covers everything from the first range's start to the last one's end, so a clip
    // lying wholly in a gap between two ranges is returned as well. The callers sort that out
    // through PiecesOutside.
    const TickTime lo = ranges.front().first, hi = ranges.back().second;
    auto it = track.Clips().upper_bound(lo);
    // The clip before the found position may start at or before lo and still reach past it, so the
    // walk begins one step back.
    if (it != track.Clips().begin()) --it;
    for (; it != track.Clips().end() && it->first < hi; ++it)
        if (it->second->GetEnd() > lo && !keep.count(it->second.Get())) hit.push_back(it->second.Get());
    return hit;
}

// Cuts the ranges (sorted, not overlapping) free on a track, sparing the clips in keep: each
// clip under them keeps its first remaining piece; every further piece becomes a new clip.
void Overwrite(ItemEditPlan& plan, TK::Track& track, const std::vector<std::pair<TickTime, TickTime>>& ranges,
               const std::unordered_set<const void*>& keep) {
    if (ranges.empty()) return;
    const TickTime lo = ranges.front().first, hi = ranges.back().second;
    for (TK::ClipTrackItem* c : ClipsUnder(track, ranges, keep)) {
        // An entry made by an earlier step takes precedence over the clip's present placement, and
        // a clip already planned for removal is not brought back.
        const ClipPlacement* planned = plan.FindClip(c);
        if (planned && !planned->track) continue;
        ClipPlacement p = planned ? *planned : ItemEditPlan::PlacementOf(*c);
        const auto pieces = PiecesOutside(p.timing.start, p.timing.end, ranges);
        // The clip lies in a gap between the ranges and stays whole, so it needs no entry.
        if (pieces.size() == 1 && pieces.front() == std::make_pair(p.timing.start, p.timing.end)) continue;
        if (pieces.empty()) {
            p.track = nullptr;
            plan.SetClip(InterfaceRef<TK::ClipTrackItem>(c), p, false);
            continue;
        }
        // For a clip from 0 to 100 and a range from 40 to 60, the clip itself is trimmed to 0 to
        // 40, and the loop below makes a new clip for 60 to 100.
        p.timing = ClipSplit::Part(*c, pieces.front().first, pieces.front().second);
        plan.SetClip(InterfaceRef<TK::ClipTrackItem>(c), p, false);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            auto piece = TK::ClipTrackItem::Create(c->GetMasterClipObject(), c->GetMediaType(),
                                                   ClipSplit::Part(*c, pieces[i].first, pieces[i].second));
            c->CopyContentTo(*piece);
            ClipPlacement np;
            np.track = p.track;
            np.timing = piece->GetTiming();
            // The new piece stays in the group of the clip it was cut from; the link id is not
            // passed on.
            np.groupID = p.groupID;
            plan.SetClip(piece, np, false);
        }
    }
    auto tt = track.Transitions().upper_bound(lo);
    if (tt != track.Transitions().begin()) --tt;
    for (; tt != track.Transitions().end() && tt->first <= hi; ++tt) {
        if (keep.count(tt->second.Get())) continue;
        // Both comparisons include the edges, so a transition that merely touches a range goes
        // too. With a range from 40 to 60, a transition from 60 to 70 is removed.
        for (const auto& [s, e] : ranges)
            if (tt->second->GetEnd() >= s && tt->second->GetStart() <= e) {
                RemoveTransition(plan, tt->second.Get());
                break;
            }
    }
}

}  // namespace

ItemEditPlan MovePlanner::Plan(const EditContext& context, const InterfaceRef<TK::ITrackItemSelection>& selection,
                               TickTime timeOffset, std::int64_t videoTrackOffset, std::int64_t audioTrackOffset,
                               MoveOptions& options, const TK::MediaType& alignType, bool full,
                               const std::function<std::uint64_t()>& newLinkID) {
    ItemEditPlan plan;
    TK::Sequence& seq = context.GetSequence();
    // Kept so that an empty result can be told apart below: clips that were held back by locked
    // tracks give a different refusal from a selection with nothing to move.
    std::size_t locked = 0;
    std::vector<TK::ClipTrackItem*> own = context.EditableClips(selection, options.moveLinked, &locked);
    // Clips that are not on this sequence's tracks.
    std::vector<TK::ClipTrackItem*> foreign;
    if (InterfaceRef<TK::ITrackItemGroup> group{selection})
        for (const auto& item : group->GetItems())
            if (TK::ClipTrackItem* c = EditContext::AsClip(item)) {
                TK::Track* t = c->GetTrackObject();
                if (!t || t->GetSequenceObject() != &seq)
                    if (std::find(foreign.begin(), foreign.end(), c) == foreign.end()) foreign.push_back(c);
            }
    if (own.empty() && foreign.empty()) {
        plan.result = locked ? kEditResult_TrackLocked : kEditResult_NothingToEdit;
        return plan;
    }

    std::vector<Mover> movers;
    TickTime earliest = kTime_Max, latest = kTime_Min;
    auto addMover = [&](TK::ClipTrackItem* c, bool copy) {
        Mover m{c, {}, nullptr};
        // A clip without a track index counts from track 0, unless detachedTracks names the track
        // it came from.
        std::int32_t from = c->GetTrackIndex() < 0 ? 0 : c->GetTrackIndex();
        if (!c->GetTrackObject() && options.detachedTracks) {
            const auto home = options.detachedTracks->find(c);
            if (home != options.detachedTracks->end()) from = home->second;
        }
        const std::int64_t offset = c->GetMediaType() == TK::kMediaType_Video ? videoTrackOffset : audioTrackOffset;
        const std::int64_t to = from + offset;
        // The sum is made in 64 bits and tested before the cast, so an index that does not fit in
        // 32 bits counts as no track instead of wrapping round to a valid one.
        m.target = to < 0 || to > INT32_MAX ? nullptr : seq.GetTrackObject(c->GetMediaType(), static_cast<std::int32_t>(to));
        if (!m.target || m.target->GetRole() == TK::TrackRole::kSubmix || m.target->GetRole() == TK::TrackRole::kMaster) {
            // The first refusal is kept. The loop still visits the remaining clips, because
            // earliest and latest must cover them all before the offset is worked out.
            if (plan.result == kEditResult_OK) plan.result = kEditResult_NoSuchTrack;
        } else if (EditContext::IsLocked(m.target) && plan.result == kEditResult_OK) {
            plan.result = kEditResult_TrackLocked;
        }
        if (copy) {
            m.placed = TK::ClipTrackItem::Create(c->GetMasterClipObject(), c->GetMediaType(), c->GetTiming());
            c->CopyContentTo(*m.placed);
        } else {
            m.placed = InterfaceRef<TK::ClipTrackItem>(c);
        }
        earliest = std::min(earliest, c->GetStart());
        latest = std::max(latest, c->GetEnd());
        movers.push_back(std::move(m));
    };
    for (TK::ClipTrackItem* c : own) addMover(c, options.copy);
    // Clips on no track are placed themselves; those of another sequence as copies.
    for (TK::ClipTrackItem* c : foreign) addMover(c, options.copy || c->GetTrackObject() != nullptr);

    DeltaRange range;
    // The earliest clip sets how far left the move may go. If it starts at 100 and the offset is
    // -250, the limit is -100 and the clip lands at 0, with the others keeping their distance from
    // it.
    range.AtLeast(-earliest);
    const qormediatypes::FrameRate rate = context.FrameRateFor(alignType);
    const TickTime d = range.Constrain(timeOffset, rate);
    // Set before the return, so a refused move still reports the offset it would have used.
    plan.value = d;
    if (plan.result != kEditResult_OK) return plan;

    // Where the moved clips land.
    std::unordered_set<const void*> moving;
    for (const Mover& m : movers) {
        moving.insert(m.source);
        moving.insert(m.placed.Get());
    }
    // The span runs from the first start to the last end, gaps included. For clips at 100 to 200
    // and 300 to 400 with an offset of 50, the insert point is 150 and the span is 300.
    const TickTime insertPoint = earliest + d, span = latest - earliest;

    // Transitions at the edges of moved clips: they move along when both their clips move (or
    // the one they lie on), and go otherwise.
    std::map<TK::TransitionTrackItem*, TK::Track*> carried;
    for (const Mover& m : movers) {
        TK::Track* from = m.source->GetTrackObject();
        // Just clips that themselves leave a track of this sequence affect its transitions. Copies
        // leave the originals and their transitions in place.
        if (!from || from->GetSequenceObject() != &seq || m.placed.Get() != m.source) continue;
        for (TickTime cut : {m.source->GetStart(), m.source->GetEnd()}) {
            TK::TransitionTrackItem* t = EditContext::TransitionAtCut(*from, cut);
            if (!t || carried.count(t)) continue;
            const TK::ClipTrackItem* lead = from->FindClipEndingAt(cut);
            const TK::ClipTrackItem* trail = from->FindClipStartingAt(cut);
            // A side without a clip does not hold a transition back, so one that lies on a single
            // clip moves with that clip. If either neighbour stays behind, the transition is
            // removed.
            if ((!lead || moving.count(lead)) && (!trail || moving.count(trail))) carried[t] = m.target;
            else RemoveTransition(plan, t);
        }
    }

    // A plan that is not full gets its clip placements here and goes on to the refusal tests
    // below. A full plan sets the same placements after the insert step.
    if (!full) {
        for (const Mover& m : movers) {
            ClipPlacement p = ItemEditPlan::PlacementOf(*m.source);
            p.track = m.target;
            p.timing.start += d;
            p.timing.end += d;
            plan.SetClip(m.placed, p);
        }
    }
    // Each target is a real, unlocked track by now, since a move without one has already returned.
    std::map<TK::Track*, std::vector<const Mover*>> byTarget;
    for (const Mover& m : movers) byTarget[m.target].push_back(&m);
    // The landing ranges on each target track, merged.
    std::map<TK::Track*, std::vector<std::pair<TickTime, TickTime>>> landing;
    for (auto& [track, list] : byTarget) {
        std::vector<std::pair<TickTime, TickTime>> ranges;
        for (const Mover* m : list) ranges.emplace_back(m->source->GetStart() + d, m->source->GetEnd() + d);
        std::sort(ranges.begin(), ranges.end());
        auto& merged = landing[track];
        for (const auto& r : ranges) {
            // Ranges that touch are joined as well: 0 to 10, 10 to 20 and 15 to 30 become 0 to 30.
            // ClipsUnder and PiecesOutside rely on ranges that are sorted and do not overlap.
            if (!merged.empty() && r.first <= merged.back().second) merged.back().second = std::max(merged.back().second, r.second);
            else merged.push_back(r);
        }
    }
    // A cut that would leave a piece of a clip shorter than a frame refuses the move.
    const TickTime shortest = std::min(seq.GetVideoFrameRate().FrameDuration(), seq.GetAudioFrameRate().FrameDuration());
    // The piece of the clip across at that would stay before at (before) or after it.
    auto leavesSliver = [&](const TK::Track& track, TickTime at, bool before, bool after) {
        const TK::ClipTrackItem* c = track.FindClipAt(at);
        // Moving clips are not cut, and a cut at a clip's own start divides nothing. Otherwise,
        // with a frame of 100 ticks and a clip from 0 to 1000, a cut at 950 leaves 50 ticks after
        // it and counts as a sliver.
        if (!c || moving.count(c) || c->GetStart() >= at) return false;
        return (before && at - c->GetStart() < shortest) || (after && c->GetEnd() - at < shortest);
    };
    auto refuse = [&](EditResult why) {
        // Starting again from an empty plan drops the entries made so far, so a refusal does not
        // hand back half a move; the offset is kept.
        plan = ItemEditPlan();
        plan.value = d;
        plan.result = why;
    };

    if (options.insert) {
        std::vector<TK::Track*> shifted;
        auto targetsOnly = [&] {
            shifted.clear();
            for (auto& [t, list] : byTarget) shifted.push_back(t);
        };
        auto everyTrack = [&] {
            shifted.clear();
            for (TK::Track* t : seq.AllTracks())
                if (t->GetIndex() >= 0 && !EditContext::IsLocked(t)) shifted.push_back(t);
        };
        if (options.limitToTargetTracks) {
            targetsOnly();
            // The first clip that would shift on each target must not leave a linked clip behind.
            for (TK::Track* t : shifted) {
                auto it = t->Clips().lower_bound(insertPoint);
                const TK::ClipTrackItem* spanning = t->FindClipAt(insertPoint);
                // A clip across the insert point counts as the first to shift, because its right
                // part will move.
                const TK::ClipTrackItem* first = spanning ? spanning : (it == t->Clips().end() ? nullptr : it->second.Get());
                if (!first || first->GetLinkID() == 0 || moving.count(first)) continue;
                if (const auto* partners = seq.LinkedClips(first->GetLinkID()))
                    for (const TK::ClipTrackItem* p : *partners)
                        if (std::find(shifted.begin(), shifted.end(), p->GetTrackObject()) == shifted.end())
                            options.limitToTargetTracks = false;
            }
            // Done after the loop, because everyTrack refills the very list the loop walks. The
            // cleared option goes back to the caller through the reference.
            if (!options.limitToTargetTracks) everyTrack();
        } else {
            everyTrack();
        }
        // Every shifting track is tested before the first split is planned.
        for (TK::Track* t : shifted)
            if (leavesSliver(*t, insertPoint, true, true)) {
                refuse(kEditResult_PieceTooShort);
                return plan;
            }
        if (full) {
            for (TK::Track* t : shifted) {
                TK::ClipTrackItem* spanning = t->FindClipAt(insertPoint);
                // A clip that starts exactly at the insert point needs no split; it can shift as a
                // whole.
                if (spanning && spanning->GetStart() < insertPoint && !moving.count(spanning)) {
                    if (EdgeLimits::TransitionOver(*t, insertPoint))
                        if (auto* tr = EditContext::TransitionAtCut(*t, insertPoint)) RemoveTransition(plan, tr);
                    // Split puts both parts into the plan and returns the right one, which is then
                    // moved on by the span. A clip from 0 to 100 split at 40 with a span of 300
                    // becomes 0 to 40 and 340 to 400.
                    auto right = ClipSplit::Split(plan, *spanning, insertPoint, 0, false);
                    ClipPlacement rp = *plan.FindClip(right.Get());
                    rp.timing.start += span;
                    rp.timing.end += span;
                    plan.SetClip(right, rp, false);
                }
                // A transition that starts before the insert point and would be torn by it (it
                // reaches past the point, or its cut would shift away from its start) goes.
                const auto& ts = t->Transitions();
                auto tt = ts.lower_bound(insertPoint);
                if (tt != ts.begin()) {
                    // Transitions on a track do not overlap, so just the last one that starts
                    // before the point can reach it.
                    auto p = std::prev(tt);
                    const auto& g = p->second->GetTiming();
                    // The test on the cut catches a transition that ends at the point. One from 90
                    // to 100 with its cut at 100 does not pass an insert point of 100, but the
                    // clip after its cut would shift away.
                    if ((g.end > insertPoint || g.cut >= insertPoint) && !carried.count(p->second.Get()))
                        RemoveTransition(plan, p->second.Get());
                }
                // Moved clips and carried transitions get their own placements further down, so
                // the shift must leave them out.
                std::unordered_set<const void*> skip = moving;
                for (auto& [tr, to] : carried) skip.insert(tr);
                TrackShift::ShiftFrom(plan, *t, insertPoint, span, &skip);
            }
        }
    }
    // Runs before Overwrite plans any cut and for both kinds of plan, so a move refused by one is
    // refused by the other.
    if (!options.insert)
        for (auto& [track, ranges] : landing)
            for (const TK::ClipTrackItem* c : ClipsUnder(*track, ranges, moving))
                for (const auto& [s, e] : PiecesOutside(c->GetStart(), c->GetEnd(), ranges))
                    if (e - s < shortest) {
                        refuse(kEditResult_PieceTooShort);
                        return plan;
                    }
    if (full) {
        for (const Mover& m : movers) {
            // A copy starts from its source's placement, link and group ids included; the
            // renumbering below replaces those.
            ClipPlacement p = ItemEditPlan::PlacementOf(*m.source);
            p.track = m.target;
            p.timing.start += d;
            p.timing.end += d;
            plan.SetClip(m.placed, p);
        }
        if (!options.insert) {
            std::unordered_set<const void*> keep = moving;
            for (auto& [tr, to] : carried) keep.insert(tr);
            for (auto& [track, merged] : landing) Overwrite(plan, *track, merged, keep);
        }
        // Links: moved clips keep theirs; copies of clips that were linked with one another share
        // a new id, and so do clips placed from no track (their ids only paired them there), which
        // also keep their groups under new ids.
        std::map<std::uint64_t, std::uint64_t> copyLinks, placedGroups;
        // Each old id asks for a new one once, and later clips with the same old id get the same
        // answer, which is what keeps partners together. Without a generator, or for id 0, the
        // clip ends up unlinked.
        const auto renumber = [&](std::map<std::uint64_t, std::uint64_t>& ids, std::uint64_t id) -> std::uint64_t {
            if (id == 0 || !newLinkID) return 0;
            auto [it, added] = ids.emplace(id, 0);
            if (added) it->second = newLinkID();
            return it->second;
        };
        for (const Mover& m : movers) {
            // True for a clip that is placed itself and lies on no track, as opposed to a copy or
            // a clip moved from a track.
            const bool fromNoTrack = m.placed.Get() == m.source && !m.source->GetTrackObject();
            if (m.placed.Get() == m.source && !fromNoTrack) continue;
            ClipPlacement p = *plan.FindClip(m.placed.Get());
            // Links and groups use separate maps, because equal numbers in the two have nothing to
            // do with each other. Copies leave their group.
            p.groupID = fromNoTrack ? renumber(placedGroups, m.source->GetGroupID()) : 0;
            p.linkID = renumber(copyLinks, m.source->GetLinkID());
            plan.SetClip(m.placed, p);
        }
        for (auto& [t, to] : carried) {
            TransitionPlacement p = ItemEditPlan::PlacementOf(*t);
            p.track = to;
            p.timing.start += d;
            p.timing.end += d;
            // The cut shifts with both ends, so the transition keeps its shape around the moved
            // cut.
            p.timing.cut += d;
            plan.SetTransition(InterfaceRef<TK::TransitionTrackItem>(t), p, false);
        }
    }
    return plan;
}

}  // namespace QV
