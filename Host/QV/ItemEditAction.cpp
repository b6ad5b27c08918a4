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
TK::TrackItemSelection* SelectionOf(TK::Track* track) {
    TK::Sequence* s = track ? track->GetSequenceObject() : nullptr;
    return s ? &s->GetSelectionObject() : nullptr;
}
}  // namespace

ItemEditAction::ItemEditAction(ItemEditPlan plan, Utf16String name) : mPlan(std::move(plan)), mName(std::move(name)) {}

InterfaceRef<TK::IAction> ItemEditAction::Create(ItemEditPlan plan, Utf16String name) {
    return InterfaceRef<TK::IAction>(new ItemEditAction(std::move(plan), std::move(name)));
}

bool ItemEditAction::Execute() {
    if (mExecuted || (mPlan.result != kEditResult_OK && mPlan.result != kEditResult_PartlyLocked) || mPlan.ChangesNothing())
        return false;
    for (const auto& c : mPlan.Clips()) {
        mClipsBefore.clips.push_back(c.clip);
        mClipsBefore.places.push_back(ItemEditPlan::PlacementOf(*c.clip));
        mClipsAfter.clips.push_back(c.clip);
        mClipsAfter.places.push_back(c.after);
    }
    for (const auto& t : mPlan.Transitions()) {
        mTransitionsBefore.transitions.push_back(t.transition);
        mTransitionsBefore.places.push_back(ItemEditPlan::PlacementOf(*t.transition));
        mTransitionsAfter.transitions.push_back(t.transition);
        mTransitionsAfter.places.push_back(t.after);
    }
    Apply(mClipsAfter, mTransitionsAfter);
    mExecuted = true;
    return true;
}

void ItemEditAction::Undo() { Apply(mClipsBefore, mTransitionsBefore); }

void ItemEditAction::Redo() { Apply(mClipsAfter, mTransitionsAfter); }

// Clips that stay on their track are moved in place, in an order in which no clip needs the
// room of one that has not moved yet: first those that move left or keep their start (by new
// start), then those that move right (latest first); any clip still blocked (a cycle) and every
// clip that changes track is taken off its track, given its new times and put on the new
// track. Items taken off keep their membership of the sequence's selection.
void ItemEditAction::Apply(const ClipStates& clips, const TransitionStates& transitions) {
    TK::ChangeBatch batch;
    // Transitions leave first: their places only depend on one another.
    std::vector<bool> transitionWasSelected(transitions.transitions.size(), false);
    for (std::size_t i = 0; i < transitions.transitions.size(); ++i) {
        TK::TransitionTrackItem& t = *transitions.transitions[i];
        if (TK::Track* track = t.GetTrackObject()) {
            if (auto* sel = SelectionOf(track)) transitionWasSelected[i] = sel->Contains(AsItem(&t));
            track->RemoveTransition(t);
        }
    }

    const std::size_t n = clips.clips.size();
    std::vector<bool> wasSelected(n, false), detached(n, false);
    std::vector<std::size_t> left, right;
    for (std::size_t i = 0; i < n; ++i) {
        TK::ClipTrackItem& c = *clips.clips[i];
        const ClipPlacement& to = clips.places[i];
        TK::Track* track = c.GetTrackObject();
        if (track && track != to.track.Get()) {
            if (auto* sel = SelectionOf(track)) wasSelected[i] = sel->Contains(AsItem(&c));
            track->RemoveClip(c);
            detached[i] = true;
        } else if (!track) {
            detached[i] = true;
        } else if (to.timing.start <= c.GetStart()) {
            left.push_back(i);
        } else {
            right.push_back(i);
        }
    }
    // Only clips of one track can be in each other's way: each track's clips are put in order
    // apart, and a plan that lists them in order (or in reverse) already costs no sort.
    std::vector<std::size_t> pending;
    pending.reserve(n);
    auto appendInOrder = [&](const std::vector<std::size_t>& list, bool ascending) {
        std::unordered_map<const TK::Track*, std::vector<std::size_t>> byTrack;
        std::vector<const TK::Track*> tracks;
        for (std::size_t i : list) {
            auto [group, added] = byTrack.try_emplace(clips.clips[i]->GetTrackObject());
            if (added) tracks.push_back(group->first);
            group->second.push_back(i);
        }
        const auto before = [&](std::size_t a, std::size_t b) {
            return ascending ? clips.places[a].timing.start < clips.places[b].timing.start
                             : clips.places[a].timing.start > clips.places[b].timing.start;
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
    std::unordered_map<TK::Track*, TK::Track::ClipMap::const_iterator> near;
    bool progress = true;
    while (!pending.empty() && progress) {
        progress = false;
        std::vector<std::size_t> blocked;
        for (std::size_t i : pending) {
            TK::ClipTrackItem& c = *clips.clips[i];
            const TK::ClipTiming& t = clips.places[i].timing;
            TK::Track* track = c.GetTrackObject();
            auto hint = near.try_emplace(track, track->Clips().end()).first;
            if (track->MoveClipIfFree(c, t.start, t.end, hint->second)) {
                c.SetMediaTiming(t);
                progress = true;
            } else {
                blocked.push_back(i);
            }
        }
        pending.swap(blocked);
    }
    for (std::size_t i : pending) {
        TK::ClipTrackItem& c = *clips.clips[i];
        TK::Track* track = c.GetTrackObject();
        if (auto* sel = SelectionOf(track)) wasSelected[i] = sel->Contains(AsItem(&c));
        track->RemoveClip(c);
        detached[i] = true;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!detached[i]) continue;
        TK::ClipTrackItem& c = *clips.clips[i];
        const ClipPlacement& to = clips.places[i];
        c.SetDetachedTiming(to.timing);
        if (!to.track) continue;
        to.track->InsertClip(clips.clips[i]);
        if (wasSelected[i])
            if (auto* sel = SelectionOf(to.track.Get())) sel->AddItem(AsItem(&c));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const ClipPlacement& to = clips.places[i];
        clips.clips[i]->SetLinkAndGroup(to.linkID, to.groupID);
    }

    for (std::size_t i = 0; i < transitions.transitions.size(); ++i) {
        const TransitionPlacement& to = transitions.places[i];
        transitions.transitions[i]->SetDetachedTiming(to.timing);
        if (!to.track) continue;
        to.track->InsertTransition(transitions.transitions[i]);
        if (transitionWasSelected[i])
            if (auto* sel = SelectionOf(to.track.Get())) sel->AddItem(AsItem(transitions.transitions[i].Get()));
    }
}

}  // namespace QV
