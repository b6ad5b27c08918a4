#include "QV/ItemEditAction.h"
#include <algorithm>
#include <unordered_map>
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

ItemEditAction::ItemEditAction(ItemEditPlan plan, Utf16String name) : mPlan(std::move(plan)), mName(std::move(name)) {}

InterfaceRef<TK::IAction> ItemEditAction::Create(ItemEditPlan plan, Utf16String name) {
    return InterfaceRef<TK::IAction>(new ItemEditAction(std::move(plan), std::move(name)));
}

ItemEditAction::~ItemEditAction() {
    // A long edit lets go of its clips with each clip fetched ahead.
    auto& clips = mChanges.clips;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (i + kFetchAhead < clips.size()) clips[i + kFetchAhead]->PrefetchReference();
        clips[i] = nullptr;
    }
}

bool ItemEditAction::Execute() {
    if (mExecuted || (mPlan.result != kEditResult_OK && mPlan.result != kEditResult_PartlyLocked)) return false;
    // Only what changes is kept; the plan itself is let go.
    std::vector<ItemEditPlan::ClipChange> clips = mPlan.TakeClips();
    std::vector<ItemEditPlan::TransitionChange> transitions = mPlan.TakeTransitions();
    Changes changes;
    changes.clips.reserve(clips.size());
    changes.clipsBefore.reserve(clips.size());
    changes.clipsAfter.reserve(clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (i + kFetchAhead < clips.size()) clips[i + kFetchAhead].clip->PrefetchEditState();
        auto& c = clips[i];
        ClipPlacement before = ItemEditPlan::PlacementOf(*c.clip);
        if (before == c.after) continue;
        changes.clips.push_back(std::move(c.clip));
        changes.clipsBefore.push_back(std::move(before));
        changes.clipsAfter.push_back(std::move(c.after));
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
        changes.clipsBefore.shrink_to_fit();
        changes.clipsAfter.shrink_to_fit();
    }
    if (changes.transitions.size() < transitions.size()) {
        changes.transitions.shrink_to_fit();
        changes.transitionsBefore.shrink_to_fit();
        changes.transitionsAfter.shrink_to_fit();
    }
    mChanges = std::move(changes);
    // The places before were read from the clips just now.
    Apply(mChanges, true, &mChanges.clipsBefore);
    mExecuted = true;
    return true;
}

void ItemEditAction::Undo() { Apply(mChanges, false); }

void ItemEditAction::Redo() { Apply(mChanges, true); }

// Clips that stay on their track are moved in place, in an order in which no clip needs the
// room of one that has not moved yet: first those that move left or keep their start (by new
// start), then those that move right (latest first); any clip still blocked (a cycle) and every
// clip that changes track is taken off its track, given its new times and put on the new
// track. Items taken off keep their membership of the sequence's selection. Each clip is
// visited as few times as can be: a long edit's clips do not stay in the cache between passes.
void ItemEditAction::Apply(const Changes& changes, bool after, const std::vector<ClipPlacement>* current) {
    const auto& clips = changes.clips;
    const auto& places = after ? changes.clipsAfter : changes.clipsBefore;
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
    std::vector<bool> wasSelected(n, false), detached(n, false);
    // The track each clip stays on, for the clips moved in place.
    std::vector<TK::Track*> trackOf(n, nullptr);
    std::vector<std::size_t> left, right;
    for (std::size_t i = 0; i < n; ++i) {
        if (!current && i + kFetchAhead < n) clips[i + kFetchAhead]->PrefetchEditState();
        TK::ClipTrackItem& c = *clips[i];
        const ClipPlacement& to = places[i];
        TK::Track* track = current ? (*current)[i].track.Get() : c.GetTrackObject();
        const TK::TickTime start = current ? (*current)[i].timing.start : c.GetTiming().start;
        if (track && track != to.track.Get()) {
            if (auto* sel = SelectionOf(track)) wasSelected[i] = sel->Contains(AsItem(&c));
            track->RemoveClip(c);
            detached[i] = true;
        } else if (!track) {
            detached[i] = true;
        } else {
            trackOf[i] = track;
            (to.timing.start <= start ? left : right).push_back(i);
        }
    }
    // Only clips of one track can be in each other's way: each track's clips are put in order
    // apart, and a plan that lists them in order (or in reverse) already costs no sort.
    std::vector<std::size_t> pending;
    pending.reserve(left.size() + right.size());
    auto appendInOrder = [&](const std::vector<std::size_t>& list, bool ascending) {
        std::unordered_map<const TK::Track*, std::vector<std::size_t>> byTrack;
        std::vector<const TK::Track*> tracks;
        for (std::size_t i : list) {
            auto [group, added] = byTrack.try_emplace(trackOf[i]);
            if (added) tracks.push_back(group->first);
            group->second.push_back(i);
        }
        const auto before = [&](std::size_t a, std::size_t b) {
            return ascending ? places[a].timing.start < places[b].timing.start : places[a].timing.start > places[b].timing.start;
        };
        for (const TK::Track* track : tracks) {
            std::vector<std::size_t>& group = byTrack[track];
            if (!std::is_sorted(group.begin(), group.end(), before)) {
                if (std::is_sorted(group.rbegin(), group.rend(), before)) std::reverse(group.begin(), group.end());
                else std::sort(group.begin(), group.end(), before);
            }
            pending.insert(pending.end(), group.begin(), group.end());
        }
    };
    appendInOrder(left, true);
    appendInOrder(right, false);
    // Where each track's last move left its clip: the next clip in order is beside it.
    std::unordered_map<TK::Track*, std::size_t> near;
    bool progress = true;
    while (!pending.empty() && progress) {
        progress = false;
        std::vector<std::size_t> blocked;
        for (std::size_t k = 0; k < pending.size(); ++k) {
            if (k + kFetchAhead < pending.size()) clips[pending[k + kFetchAhead]]->PrefetchEditState();
            const std::size_t i = pending[k];
            TK::ClipTrackItem& c = *clips[i];
            const ClipPlacement& to = places[i];
            TK::Track* track = trackOf[i];
            auto hint = near.try_emplace(track, TK::Track::kNoPlace).first;
            if (track->MoveClipIfFree(c, to.timing.start, to.timing.end, hint->second)) {
                c.SetMediaTiming(to.timing);
                c.SetLinkAndGroup(to.linkID, to.groupID);
                progress = true;
            } else {
                blocked.push_back(i);
            }
        }
        pending.swap(blocked);
    }
    for (std::size_t i : pending) {
        TK::ClipTrackItem& c = *clips[i];
        TK::Track* track = trackOf[i];
        if (auto* sel = SelectionOf(track)) wasSelected[i] = sel->Contains(AsItem(&c));
        track->RemoveClip(c);
        detached[i] = true;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!detached[i]) continue;
        TK::ClipTrackItem& c = *clips[i];
        const ClipPlacement& to = places[i];
        c.SetDetachedTiming(to.timing);
        if (!to.track) continue;
        to.track->InsertClip(clips[i]);
        if (wasSelected[i])
            if (auto* sel = SelectionOf(to.track.Get())) sel->AddItem(AsItem(&c));
    }
    // Links and groups once every clip is in place (the clips moved in place have theirs).
    for (std::size_t i = 0; i < n; ++i)
        if (detached[i]) clips[i]->SetLinkAndGroup(places[i].linkID, places[i].groupID);

    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const TransitionPlacement& to = transitionPlaces[i];
        transitions[i]->SetDetachedTiming(to.timing);
        if (!to.track) continue;
        to.track->InsertTransition(transitions[i]);
        if (transitionWasSelected[i])
            if (auto* sel = SelectionOf(to.track.Get())) sel->AddItem(AsItem(transitions[i].Get()));
    }
}

}  // namespace QV
