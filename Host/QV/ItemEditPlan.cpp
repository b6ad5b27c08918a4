/*
 * Collects the places that clips and transitions would have after an edit, while the items
 * themselves stay as they are. Clip entries and the references that keep their clips grow in step,
 * and an index filled on demand leads from a clip to its entry. A finished plan can be turned into
 * a feedback group, compared with the present state, or emptied by the Take methods, which reset
 * the lookup state along with the entries.
 */
#include "QV/ItemEditPlan.h"
#include <algorithm>
#include <utility>
#include "QV/FeedbackTrackItem.h"
#include "TK/TrackItemSelection.h"

namespace QV {

using qorcore::classref::InterfaceRef;

ClipPlacement ItemEditPlan::PlacementOf(const TK::ClipTrackItem& clip) {
    ClipPlacement p;
    p.track = clip.GetTrackObject();
    p.timing = clip.GetTiming();
    p.linkID = clip.GetLinkID();
    p.groupID = clip.GetGroupID();
    return p;
}

TransitionPlacement ItemEditPlan::PlacementOf(const TK::TransitionTrackItem& transition) {
    TransitionPlacement p;
    p.track = transition.GetTrackObject();
    p.timing = transition.GetTiming();
    return p;
}

bool ItemEditPlan::HoldsClipsOn(const TK::Track* track) const noexcept {
    return std::find(mClipTracks.begin(), mClipTracks.end(), track) != mClipTracks.end();
}

void ItemEditPlan::NoteTrack(const TK::Track* track) {
    if (!HoldsClipsOn(track)) mClipTracks.push_back(track);
}

// Catches the index up with clips that were appended without a search. After three AddClip calls
// on a fresh plan mIndexed is still 0; the first lookup enters positions 0, 1 and 2, and the next
// one starts at 3. The const FindClip gets here too, hence the mutable members.
void ItemEditPlan::IndexClips() const {
    for (; mIndexed < mClips.size(); ++mIndexed) mClipIndex.Emplace(mClips[mIndexed].clip, mIndexed);
}

void ItemEditPlan::SetClip(const InterfaceRef<TK::ClipTrackItem>& clip, const ClipPlacement& after, bool shown) {
    if (HoldsClipsOn(clip->GetTrackObject())) {
        IndexClips();
        // One call both searches and inserts: Emplace yields the position already stored for the
        // clip, or stores mClips.size(), the slot that AddClip fills next. IndexClips has to run
        // before it, or a clip not yet indexed would look new and get a second entry.
        const std::size_t at = mClipIndex.Emplace(clip.Get(), mClips.size());
        if (at != mClips.size()) {
            mClips[at].after = after;
            // Once an item is shown it stays shown, even when a later call for it passes false.
            mClips[at].shown = mClips[at].shown || shown;
            return;
        }
        // The new clip is already in the index, so it is counted here, before AddClip appends it.
        ++mIndexed;
    }
    AddClip(clip, after, shown);
}

void ItemEditPlan::AddClip(const InterfaceRef<TK::ClipTrackItem>& clip, const ClipPlacement& after, bool shown) {
    NoteTrack(clip->GetTrackObject());
    mClips.push_back({clip.Get(), after, shown});
    mHeld.push_back(clip);
}

void ItemEditPlan::SetTransition(const InterfaceRef<TK::TransitionTrackItem>& transition, const TransitionPlacement& after,
                                 bool shown) {
    const std::size_t at = mTransitionIndex.Emplace(transition.Get(), mTransitions.size());
    if (at != mTransitions.size()) {
        mTransitions[at].after = after;
        mTransitions[at].shown = mTransitions[at].shown || shown;
        return;
    }
    mTransitions.push_back({transition, after, shown});
}

// The clip must not be null. The result points into mClips, so adding or taking clips can
// invalidate it.
const ClipPlacement* ItemEditPlan::FindClip(const TK::ClipTrackItem* clip) const {
    if (!HoldsClipsOn(clip->GetTrackObject())) return nullptr;
    IndexClips();
    const std::size_t at = mClipIndex.Find(clip);
    return at == PointerIndex::kNone ? nullptr : &mClips[at].after;
}

const TransitionPlacement* ItemEditPlan::FindTransition(const TK::TransitionTrackItem* transition) const {
    const std::size_t at = mTransitionIndex.Find(transition);
    return at == PointerIndex::kNone ? nullptr : &mTransitions[at].after;
}

void ItemEditPlan::ReserveClips(std::size_t count) {
    mClips.reserve(count);
    mHeld.reserve(count);
}

ItemEditPlan::TakenClips ItemEditPlan::TakeClips() {
    // The index stores positions in mClips; left uncleared, it would lead lookups past the end of
    // the emptied list.
    mClipIndex.Clear();
    mIndexed = 0;
    mClipTracks.clear();
    return {std::exchange(mClips, {}), std::exchange(mHeld, {})};
}

std::vector<ItemEditPlan::TransitionChange> ItemEditPlan::TakeTransitions() {
    mTransitionIndex.Clear();
    return std::exchange(mTransitions, {});
}

bool ItemEditPlan::ChangesNothing() const {
    // Compares with where the items are at the time of the call, so the answer can change after
    // other edits. An empty plan gives true.
    for (const auto& c : mClips)
        if (!(PlacementOf(*c.clip) == c.after)) return false;
    for (const auto& t : mTransitions)
        if (!(PlacementOf(*t.transition) == t.after)) return false;
    return true;
}

InterfaceRef<TK::ITrackItemGroup> ItemEditPlan::MakeFeedbackGroup() const {
    auto group = TK::TrackItemSelection::Create();
    for (const auto& c : mClips) {
        if (!c.shown || !c.after.track) continue;
        group->AddItem(FeedbackTrackItem::Create(InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(c.clip)),
                                                 InterfaceRef<TK::ITrack>(static_cast<TK::ITrack*>(c.after.track)),
                                                 c.after.timing.start, c.after.timing.end));
    }
    for (const auto& t : mTransitions) {
        if (!t.shown || !t.after.track) continue;
        group->AddItem(FeedbackTrackItem::Create(
            InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(t.transition.Get())),
            InterfaceRef<TK::ITrack>(static_cast<TK::ITrack*>(t.after.track)), t.after.timing.start, t.after.timing.end));
    }
    return InterfaceRef<TK::ITrackItemGroup>(group);
}

void ItemEditPlan::FillFeedback(InterfaceRef<TK::ITrackItemGroup>* group) const {
    if (group) *group = MakeFeedbackGroup();
}

}  // namespace QV
