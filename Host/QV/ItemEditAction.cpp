#include "QV/ItemEditAction.h"
#include <algorithm>
#include <optional>
#include "TK/ChangeNotifier.h"
#include "TK/Sequence.h"
#include "TK/TrackItemSelection.h"

namespace QV {

using qorcore::classref::InterfaceRef;

namespace {
InterfaceRef<TK::ITrackItem> AsItem(TK::ClipTrackItem* c) { return InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(c)); }
InterfaceRef<TK::ITrackItem> AsItem(TK::TransitionTrackItem* t) {
    return InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(t));
}
// How many clips ahead a long run of moves starts fetching a clip: far enough that it has
// arrived when its turn comes.
constexpr std::size_t kFetchAhead = 12;
TK::TrackItemSelection* SelectionOf(TK::Track* track) {
    TK::Sequence* s = track ? track->GetSequenceObject() : nullptr;
    return s ? &s->GetSelectionObject() : nullptr;
}
}  // namespace

namespace {
// The entries of one track among the clips of an edit, kept in a short list: an edit touches
// few tracks, and consecutive clips are mostly on the same one.
template <class Value>
class PerTrack {
public:
    explicit PerTrack(Value initial = Value{}) : mInitial(std::move(initial)) {}
    Value& operator[](TK::Track* track) {
        if (mLast < mEntries.size() && mEntries[mLast].first == track) return mEntries[mLast].second;
        for (mLast = 0; mLast < mEntries.size(); ++mLast)
            if (mEntries[mLast].first == track) return mEntries[mLast].second;
        mEntries.emplace_back(track, mInitial);
        return mEntries.back().second;
    }
    std::vector<std::pair<TK::Track*, Value>>& Entries() noexcept { return mEntries; }

private:
    Value mInitial;
    std::vector<std::pair<TK::Track*, Value>> mEntries;
    std::size_t mLast = 0;
};
// Clips in plan order, with whether their new starts never fall (or never rise) along the list:
// a plan that lists them in order, or in reverse, costs no sort.
struct OrderedGroup {
    std::vector<std::uint32_t> clips;
    TK::TickTime last{};
    bool rising = true, falling = true;
    void Add(std::uint32_t clip, TK::TickTime start) {
        if (!clips.empty()) {
            rising = rising && !(start < last);
            falling = falling && !(last < start);
        }
        last = start;
        clips.push_back(clip);
    }
};

// Gathers one direction's schedule as the record is made: Add for each clip, from where it is
// to where it goes; Finish with each clip's new start.
template <class Spot>
class ScheduleBuilder {
public:
    void Add(std::uint32_t clip, const Spot& from, const Spot& to) {
        if (from.track && from.track != to.track) mLeaving[from.track].push_back(clip);
        else if (!from.track) mUnplaced.push_back(clip);
        else (to.start <= from.start ? mLeft : mRight)[from.track].Add(clip, to.start);
    }
    // First those that move left or keep their start (by new start), then those that move right
    // (latest first); a plan that lists a track's clips in order (or in reverse) costs no sort.
    template <class Schedule, class Start>
    Schedule Finish(const Start& start) {
        Schedule s;
        for (auto& [track, list] : mLeaving.Entries()) s.leaving.push_back({track, std::move(list)});
        s.unplaced = std::move(mUnplaced);
        for (const bool ascending : {true, false}) {
            const auto before = [&](std::uint32_t a, std::uint32_t b) {
                return ascending ? start(a) < start(b) : start(a) > start(b);
            };
            for (auto& [track, group] : (ascending ? mLeft : mRight).Entries()) {
                auto& list = group.clips;
                if (!(ascending ? group.rising : group.falling)) {
                    if (ascending ? group.falling : group.rising) std::reverse(list.begin(), list.end());
                    else std::sort(list.begin(), list.end(), before);
                }
                s.staying.push_back({track, std::move(list)});
            }
        }
        return s;
    }

private:
    PerTrack<std::vector<std::uint32_t>> mLeaving;
    std::vector<std::uint32_t> mUnplaced;
    PerTrack<OrderedGroup> mLeft, mRight;
};
}  // namespace

ItemEditAction::ItemEditAction(ItemEditPlan plan, Utf16String name) : mPlan(std::move(plan)), mName(std::move(name)) {}

InterfaceRef<TK::IAction> ItemEditAction::Create(ItemEditPlan plan, Utf16String name) {
    return InterfaceRef<TK::IAction>(new ItemEditAction(std::move(plan), std::move(name)));
}

bool ItemEditAction::Execute() {
    if (mExecuted || (mPlan.result != kEditResult_OK && mPlan.result != kEditResult_PartlyLocked)) return false;
    // Only what changes is kept; the plan itself is let go.
    auto [clips, held] = mPlan.TakeClips();
    std::vector<ItemEditPlan::TransitionChange> transitions = mPlan.TakeTransitions();
    Changes changes;
    changes.clips.reserve(clips.size());
    changes.clipMoves.reserve(clips.size());
    ScheduleBuilder<ClipSpot> forward, backward;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (i + kFetchAhead < clips.size()) clips[i + kFetchAhead].clip->PrefetchEditState();
        auto& c = clips[i];
        ClipPlacement before = ItemEditPlan::PlacementOf(*c.clip);
        if (before == c.after) continue;
        ClipMove move{{before.track, before.timing.start, before.timing.end},
                      {c.after.track, c.after.timing.start, c.after.timing.end},
                      kOnlyMoved};
        ClipPlacement moved = before;
        moved.track = c.after.track;
        moved.timing.start = c.after.timing.start;
        moved.timing.end = c.after.timing.end;
        if (!(moved == c.after)) {
            move.full = static_cast<std::uint32_t>(changes.fullClips.size());
            changes.fullClips.emplace_back(std::move(before), std::move(c.after));
        }
        const auto at = static_cast<std::uint32_t>(changes.clips.size());
        forward.Add(at, move.before, move.after);
        backward.Add(at, move.after, move.before);
        changes.clips.push_back(c.clip);
        changes.clipMoves.push_back(move);
        // The plan's reference goes while the clip's record is at hand.
        if (!move.before.track || move.before.track != move.after.track) changes.held.push_back(std::move(held[i]));
        else held[i].Reset();
    }
    changes.transitions.reserve(transitions.size());
    changes.transitionsBefore.reserve(transitions.size());
    changes.transitionsAfter.reserve(transitions.size());
    for (auto& t : transitions) {
        TransitionPlacement before = ItemEditPlan::PlacementOf(*t.transition);
        if (before == t.after) continue;
        changes.transitions.push_back(std::move(t.transition));
        changes.transitionsBefore.push_back(std::move(before));
        changes.transitionsAfter.push_back(std::move(t.after));
    }
    if (changes.clips.empty() && changes.transitions.empty()) return false;
    if (changes.clips.size() < clips.size()) {
        changes.clips.shrink_to_fit();
        changes.clipMoves.shrink_to_fit();
    }
    changes.held.shrink_to_fit();
    const auto& moves = changes.clipMoves;
    changes.forward = forward.Finish<Schedule>([&](std::uint32_t k) { return moves[k].after.start; });
    changes.backward = backward.Finish<Schedule>([&](std::uint32_t k) { return moves[k].before.start; });
    if (changes.transitions.size() < transitions.size()) {
        changes.transitions.shrink_to_fit();
        changes.transitionsBefore.shrink_to_fit();
        changes.transitionsAfter.shrink_to_fit();
    }
    mChanges = std::move(changes);
    Apply(mChanges, true);
    mExecuted = true;
    return true;
}

// Undo finds every clip where this action left it, redo where undo left it: the places are
// taken from the other side of the record, not read from the clips.
void ItemEditAction::Undo() { Apply(mChanges, false); }

void ItemEditAction::Redo() { Apply(mChanges, true); }

// Clips that stay on their track are moved in place, in an order in which no clip needs the
// room of one that has not moved yet: first those that move left or keep their start (by new
// start), then those that move right (latest first); any clip still blocked (a cycle) and every
// clip that changes track is taken off its track, given its new times and put on the new
// track. Items taken off keep their membership of the sequence's selection. Each clip is
// visited as few times as can be: a long edit's clips do not stay in the cache between passes.
// The clips are at the other side's places (the first apply reads them just before).
void ItemEditAction::Apply(const Changes& changes, bool after) {
    const auto& clips = changes.clips;
    const auto& moves = changes.clipMoves;
    const auto to = [&](std::size_t i) -> const ClipSpot& { return after ? moves[i].after : moves[i].before; };
    // The whole place a clip goes to, when more than its spot changes; null otherwise.
    const auto full = [&](std::size_t i) -> const ClipPlacement* {
        const std::uint32_t f = moves[i].full;
        if (f == kOnlyMoved) return nullptr;
        return after ? &changes.fullClips[f].second : &changes.fullClips[f].first;
    };
    const auto& transitions = changes.transitions;
    const auto& transitionPlaces = after ? changes.transitionsAfter : changes.transitionsBefore;
    TK::ChangeBatch batch;
    // Transitions leave first: their places only depend on one another.
    std::vector<bool> transitionWasSelected(transitions.size(), false);
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        TK::TransitionTrackItem& t = *transitions[i];
        if (TK::Track* track = t.GetTrackObject()) {
            if (auto* sel = SelectionOf(track)) transitionWasSelected[i] = sel->Contains(AsItem(&t));
            track->RemoveTransition(t);
        }
    }

    const std::size_t n = clips.size();
    const Schedule& schedule = after ? changes.forward : changes.backward;
    std::vector<bool> wasSelected(n, false), detached(n, false);
    // Clips that leave their track: each track lets go of them at once.
    std::vector<TK::ClipTrackItem*> list;
    for (const Run& run : schedule.leaving) {
        auto* sel = SelectionOf(run.track);
        list.clear();
        for (std::uint32_t i : run.clips) {
            if (sel) wasSelected[i] = sel->Contains(AsItem(clips[i]));
            list.push_back(clips[i]);
            detached[i] = true;
        }
        run.track->RemoveClips(list);
    }
    for (std::uint32_t i : schedule.unplaced) detached[i] = true;
    // The first round goes over the runs of clips that stay on their track; clips still in the
    // way (only clips of one track can be) wait for the next.
    struct Move {
        std::size_t clip;
        TK::Track* track;
    };
    std::vector<Move> pending;
    bool progress = false;
    // Where each track's last move left its clip: the next clip in order is beside it.
    PerTrack<std::size_t> near(TK::Track::kNoPlace);
    const auto moveOrWait = [&](std::size_t i, TK::Track::MoveRun& run) {
        TK::ClipTrackItem& c = *clips[i];
        const ClipSpot& dest = to(i);
        if (!run.MoveIfFree(c, dest.start, dest.end)) {
            pending.push_back({i, &run.GetTrack()});
            return;
        }
        if (const ClipPlacement* whole = full(i)) {
            c.SetMediaTiming(whole->timing);
            c.SetLinkAndGroup(whole->linkID, whole->groupID);
        }
        progress = true;
    };
    for (const Run& run : schedule.staying) {
        TK::Track::MoveRun moves(*run.track, near[run.track]);
        const auto& order = run.clips;
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k + kFetchAhead < order.size()) clips[order[k + kFetchAhead]]->PrefetchEditState();
            moveOrWait(order[k], moves);
        }
        near[run.track] = moves.Near();
    }
    while (!pending.empty() && progress) {
        progress = false;
        std::vector<Move> round;
        round.swap(pending);
        std::optional<TK::Track::MoveRun> moves;
        for (std::size_t k = 0; k < round.size(); ++k) {
            if (k + kFetchAhead < round.size()) clips[round[k + kFetchAhead].clip]->PrefetchEditState();
            const auto [i, track] = round[k];
            if (!moves || &moves->GetTrack() != track) {
                if (moves) near[&moves->GetTrack()] = moves->Near();
                moves.emplace(*track, near[track]);
            }
            moveOrWait(i, *moves);
        }
        if (moves) near[&moves->GetTrack()] = moves->Near();
    }
    // Clips still blocked leave their track for a moment: held while they are on none.
    PerTrack<std::vector<TK::ClipTrackItem*>> leaving;
    std::vector<InterfaceRef<TK::ClipTrackItem>> keep;
    keep.reserve(pending.size());
    for (const auto& [i, track] : pending) {
        TK::ClipTrackItem& c = *clips[i];
        keep.emplace_back(&c);
        if (auto* sel = SelectionOf(track)) wasSelected[i] = sel->Contains(AsItem(&c));
        leaving[track].push_back(&c);
        detached[i] = true;
    }
    for (auto& [track, list] : leaving.Entries()) track->RemoveClips(list);
    // Clips that arrive on a track, by track: each track takes them in at once.
    PerTrack<std::vector<InterfaceRef<TK::ClipTrackItem>>> arriving;
    for (std::size_t i = 0; i < n; ++i) {
        if (!detached[i]) continue;
        TK::ClipTrackItem& c = *clips[i];
        const ClipSpot& dest = to(i);
        if (const ClipPlacement* whole = full(i)) {
            c.SetDetachedTiming(whole->timing);
        } else {
            // Only its place changes: the media side stays as the clip has it.
            TK::ClipTiming timing = c.GetTiming();
            timing.start = dest.start;
            timing.end = dest.end;
            c.SetDetachedTiming(timing);
        }
        if (dest.track) arriving[dest.track].emplace_back(&c);
    }
    for (auto& [track, list] : arriving.Entries()) track->InsertClips(list);
    for (std::size_t i = 0; i < n; ++i)
        if (detached[i] && wasSelected[i] && to(i).track)
            if (auto* sel = SelectionOf(to(i).track)) sel->AddItem(AsItem(clips[i]));
    // Links and groups once every clip is in place (the clips moved in place have theirs).
    for (std::size_t i = 0; i < n; ++i)
        if (detached[i])
            if (const ClipPlacement* whole = full(i)) clips[i]->SetLinkAndGroup(whole->linkID, whole->groupID);

    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const TransitionPlacement& to = transitionPlaces[i];
        transitions[i]->SetDetachedTiming(to.timing);
        if (!to.track) continue;
        to.track->InsertTransition(transitions[i]);
        if (transitionWasSelected[i])
            if (auto* sel = SelectionOf(to.track)) sel->AddItem(AsItem(transitions[i].Get()));
    }
}

}  // namespace QV
