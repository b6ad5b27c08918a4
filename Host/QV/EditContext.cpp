/*
 * Gives edit planners the concrete model objects behind the interfaces and the parts of a
 * selection they may change. The constructor fixes the sequence, and the selection queries drop
 * items that belong to another sequence or lie on a locked track. The neighbour and cut lookups
 * are static and read the track's ordered maps directly, so they need no context.
 */
#include "QV/EditContext.h"
#include <unordered_set>
#include "QV/EditLocks.h"
#include "qorcore/classref/Exceptions.h"

namespace QV {

using qorcore::classref::InterfaceRef;

// The cast gives null for an empty reference as well as for a foreign implementation. mRef keeps
// the object alive behind the raw mSequence pointer.
EditContext::EditContext(const InterfaceRef<TK::ISequence>& sequence)
    : mSequence(dynamic_cast<TK::Sequence*>(sequence.Get())), mRef(sequence) {
    if (!mSequence) throw qorcore::classref::NullInterfaceException();
}

InterfaceRef<TK::ISequence> EditContext::GetSequenceRef() const { return mRef; }

bool EditContext::IsLocked(const TK::Track* track) { return !track || track->IsLocked() || EditLocks::IsHeld(track); }

qormediatypes::FrameRate EditContext::FrameRateFor(const TK::MediaType& alignType) const {
    return alignType == TK::kMediaType_Audio ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate();
}

TK::ClipTrackItem* EditContext::AsClip(const InterfaceRef<TK::ITrackItem>& item) {
    return dynamic_cast<TK::ClipTrackItem*>(item.Get());
}

TK::TransitionTrackItem* EditContext::AsTransition(const InterfaceRef<TK::ITrackItem>& item) {
    return dynamic_cast<TK::TransitionTrackItem*>(item.Get());
}

InterfaceRef<TK::ITrackItem> EditContext::AsItem(TK::ClipTrackItem* clip) {
    return InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(clip));
}

InterfaceRef<TK::ITrackItem> EditContext::AsItem(TK::TransitionTrackItem* transition) {
    return InterfaceRef<TK::ITrackItem>(static_cast<TK::ITrackItem*>(transition));
}

std::vector<TK::ClipTrackItem*> EditContext::EditableClips(const InterfaceRef<TK::ITrackItemSelection>& selection,
                                                           bool withLinks, std::size_t* lockedCount) const {
    std::vector<TK::ClipTrackItem*> result;
    std::unordered_set<const TK::ClipTrackItem*> seen;
    std::size_t locked = 0;
    auto consider = [&](TK::ClipTrackItem* c) {
        // Marking a clip as seen before the other tests also makes a locked clip count only once,
        // even if it is selected and linked.
        if (!c || !seen.insert(c).second) return;
        TK::Track* track = c->GetTrackObject();
        if (!track || track->GetSequenceObject() != mSequence) return;
        if (IsLocked(track)) {
            ++locked;
            return;
        }
        result.push_back(c);
    };
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (group) {
        for (const auto& item : group->GetItems()) consider(AsClip(item));
        if (withLinks) {
            // Partners are appended to the list being read, so the loop goes by index and stops at
            // the original size. With two selected clips and one further partner, direct is 2 and
            // the partner's own links are not followed. Partners of a locked clip are not added
            // through it, since it is not in the list.
            const std::size_t direct = result.size();
            for (std::size_t i = 0; i < direct; ++i)
                if (const auto* linked = mSequence->LinkedClips(result[i]->GetLinkID()); linked && result[i]->GetLinkID() != 0)
                    for (TK::ClipTrackItem* partner : *linked) consider(partner);
        }
    }
    // Also written, as 0, when the selection gives no group.
    if (lockedCount) *lockedCount = locked;
    return result;
}

std::vector<TK::TransitionTrackItem*> EditContext::EditableTransitions(const InterfaceRef<TK::ITrackItemSelection>& selection) const {
    std::vector<TK::TransitionTrackItem*> result;
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return result;
    for (const auto& item : group->GetItems()) {
        TK::TransitionTrackItem* t = AsTransition(item);
        // IsLocked is true for a missing track, so it must be tested before the track is
        // dereferenced.
        if (!t || IsLocked(t->GetTrackObject()) || t->GetTrackObject()->GetSequenceObject() != mSequence) continue;
        if (std::find(result.begin(), result.end(), t) == result.end()) result.push_back(t);
    }
    return result;
}

// The clip must be on a track. It is looked up by its start, and a start that is not in the map
// gives null.
TK::ClipTrackItem* EditContext::PreviousClip(const TK::ClipTrackItem& clip) {
    const auto& clips = clip.GetTrackObject()->Clips();
    auto it = clips.find(clip.GetStart());
    if (it == clips.begin() || it == clips.end()) return nullptr;
    return std::prev(it)->second.Get();
}

TK::ClipTrackItem* EditContext::NextClip(const TK::ClipTrackItem& clip) {
    const auto& clips = clip.GetTrackObject()->Clips();
    auto it = clips.find(clip.GetStart());
    // The end test must come before the increment, which is not allowed on the end iterator.
    if (it == clips.end() || ++it == clips.end()) return nullptr;
    return it->second.Get();
}

TK::TransitionTrackItem* EditContext::TransitionAtCut(const TK::Track& track, TK::TickTime cut) {
    // Transitions do not overlap: only the one that starts last at or before the cut, and the
    // one before it when it ends exactly there, can hold it.
    const auto& ts = track.Transitions();
    // The first transition starting after the cut; the candidates lie before it. With transitions
    // over 80 to 100 and 100 to 120 and a cut at 100, the second is tried first, then the first,
    // whose cut may lie at its end.
    auto it = ts.upper_bound(cut);
    for (int i = 0; i < 2 && it != ts.begin(); ++i) {
        --it;
        if (it->second->GetTiming().cut == cut) return it->second.Get();
        // Earlier transitions end sooner still, so none of them can reach the cut.
        if (it->second->GetEnd() < cut) break;
    }
    return nullptr;
}

}  // namespace QV
