/*
 * Holds copied clips apart from their tracks and hands out fresh copies of them for each paste, so
 * the held clips are never given away by a paste and can serve the next one. mClips and
 * mTrackIndexes run in parallel, the same index meaning the same clip, so they must be filled and
 * cleared together. Storing clips drops the hold on a transition, and storing a transition empties
 * the clips.
 */
#include "QV/SequenceClipboard.h"
#include <algorithm>
#include "QV/EditContext.h"
#include "TK/TrackItemSelection.h"

using qorcore::classref::InterfaceRef;

namespace QV {

SequenceClipboard& SequenceClipboard::Instance() {
    static SequenceClipboard clipboard;
    return clipboard;
}

bool SequenceClipboard::SetClips(const TK::TrackItemList& items) {
    std::vector<InterfaceRef<TK::ClipTrackItem>> clips;
    std::vector<std::int32_t> tracks;
    qormediatypes::TickTime start = qormediatypes::kTime_Max;
    for (const auto& item : items) {
        TK::ClipTrackItem* c = EditContext::AsClip(item);
        // A clip on no track has no track index to remember, so it is skipped.
        if (!c || !c->GetTrackObject()) continue;
        auto copy = TK::ClipTrackItem::Create(c->GetMasterClipObject(), c->GetMediaType(), c->GetTiming());
        c->CopyContentTo(*copy);
        // The link id only pairs the copies with one another: a paste gives them a new one.
        copy->SetLinkAndGroup(c->GetLinkID(), 0);
        clips.push_back(copy);
        tracks.push_back(c->GetTrackIndex());
        // Starts of 40 and 25 leave 25, the point that a paste lines up with its own time.
        start = std::min(start, c->GetStart());
    }
    // The members are replaced only after this check, which is why the loop gathers into locals.
    if (clips.empty()) return false;
    mClips = std::move(clips);
    mTrackIndexes = std::move(tracks);
    mStart = start;
    mHasTransition = false;
    return true;
}

void SequenceClipboard::SetTransition(const Transition& transition) {
    mClips.clear();
    mTrackIndexes.clear();
    mTransition = transition;
    mHasTransition = true;
}

void SequenceClipboard::Clear() {
    mClips.clear();
    mTrackIndexes.clear();
    mHasTransition = false;
}

SequenceClipboard::PasteSet SequenceClipboard::MakePasteSet() const {
    PasteSet set;
    set.selection = TK::TrackItemSelectionFactory::CreateSelection();
    for (std::size_t i = 0; i < mClips.size(); ++i) {
        const auto& held = mClips[i];
        auto copy = TK::ClipTrackItem::Create(held->GetMasterClipObject(), held->GetMediaType(), held->GetTiming());
        held->CopyContentTo(*copy);
        copy->SetLinkAndGroup(held->GetLinkID(), 0);
        // The copy is on no track, so its pointer is the key by which the planner can look up
        // where it came from.
        set.tracks[copy.Get()] = mTrackIndexes[i];
        set.selection->AddItem(EditContext::AsItem(copy.Get()));
    }
    return set;
}

}  // namespace QV
