/*
 * Answers where a timeline drag should land. Each query builds a SnapTargets without the points
 * that move along, enters the dragged times into a SnapSearch and asks it to snap the proposed
 * value. Queries on a selection enter clip edges and pass an offset, while queries on a plain time
 * enter zero and pass the time itself. Move and file drops also align an unsnapped result to a
 * frame.
 */
#include "QV/Sequence.h"
#include <unordered_set>
#include "QV/EditContext.h"
#include "QV/SnapTargets.h"
#include "TK/Sequence.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

namespace {

// Items that are not clips are skipped, and a selection without a group gives an empty list.
std::vector<TK::ClipTrackItem*> SelectedClips(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    std::vector<TK::ClipTrackItem*> result;
    if (InterfaceRef<TK::ITrackItemGroup> group{selection})
        for (const auto& item : group->GetItems())
            if (TK::ClipTrackItem* c = EditContext::AsClip(item)) result.push_back(c);
    return result;
}

// Only addresses are kept, to tell clips apart by identity; nothing is read through them.
std::unordered_set<const void*> Identities(const std::vector<TK::ClipTrackItem*>& clips) {
    return std::unordered_set<const void*>(clips.begin(), clips.end());
}

// An offset that did not snap aligns down to a frame.
TickTime AlignUnsnapped(TickTime proposed, TickTime snappedValue, const qormediatypes::FrameRate& rate) {
    // A value the search has shifted is kept as it is, since aligning could pull it off its snap
    // point. With frames of 10 ticks, an unsnapped 47 becomes 40, while a 47 snapped to 45 stays
    // 45.
    return snappedValue == proposed ? rate.AlignToFrame(proposed) : snappedValue;
}

}  // namespace

// The EditContext is a temporary that leads from the interface to the model object; the raw
// pointer is used beyond its life.
Sequence::Sequence(const InterfaceRef<TK::ISequence>& sequence) : mSequence(&EditContext(sequence).GetSequence()), mRef(sequence) {}

TickTime Sequence::GetTrimSnapInfo(const InterfaceRef<TK::ITrackItemSelection>& selection, std::uint32_t edge, TickTime delta,
                                   bool, bool, bool, bool, TickTime tolerance, std::uint32_t mask,
                                   EdgeSnapInfoSet& snapped) const {
    const auto clips = SelectedClips(selection);
    // The dragged clips must not be targets themselves. A tail at 100 moved by 2 with a tolerance
    // of 5 would otherwise snap back to its own old place.
    SnapTargets targets(*mSequence, Identities(clips));
    SnapSearch search(targets.Source(), tolerance, mask);
    for (const TK::ClipTrackItem* c : clips) search.AddMovingTime(edge == 0 ? c->GetStart() : c->GetEnd());
    return search.Snap(delta, snapped);
}

TickTime Sequence::GetRollSnapInfo(const InterfaceRef<TK::ITrackItemSelection>& selection, std::uint32_t edge, TickTime delta,
                                   TickTime tolerance, std::uint32_t mask, EdgeSnapInfoSet& snapped) const {
    const auto clips = SelectedClips(selection);
    auto excluded = Identities(clips);
    for (const TK::ClipTrackItem* c : clips) {
        const TK::Track* track = c->GetTrackObject();
        if (!track) continue;
        // The clip across the cut moves its edge too, so it is excluded as well. A gap on that
        // side enters a null, which matches no clip.
        if (edge == 0) excluded.insert(track->FindClipEndingAt(c->GetStart()));
        else excluded.insert(track->FindClipStartingAt(c->GetEnd()));
    }
    SnapTargets targets(*mSequence, std::move(excluded));
    SnapSearch search(targets.Source(), tolerance, mask);
    for (const TK::ClipTrackItem* c : clips) search.AddMovingTime(edge == 0 ? c->GetStart() : c->GetEnd());
    return search.Snap(delta, snapped);
}

TickTime Sequence::GetSlideSnapInfo(const InterfaceRef<TK::ITrackItemSelection>& selection, TickTime delta, TickTime tolerance,
                                    std::uint32_t mask, EdgeSnapInfoSet& snapped) const {
    const auto clips = SelectedClips(selection);
    auto excluded = Identities(clips);
    for (const TK::ClipTrackItem* c : clips) {
        const TK::Track* track = c->GetTrackObject();
        if (!track) continue;
        // Neighbours touching the clip have edges at its old start and end, which would pull a
        // small slide back to zero.
        excluded.insert(track->FindClipEndingAt(c->GetStart()));
        excluded.insert(track->FindClipStartingAt(c->GetEnd()));
    }
    SnapTargets targets(*mSequence, std::move(excluded));
    SnapSearch search(targets.Source(), tolerance, mask);
    for (const TK::ClipTrackItem* c : clips) {
        search.AddMovingTime(c->GetStart());
        search.AddMovingTime(c->GetEnd());
    }
    return search.Snap(delta, snapped);
}

TickTime Sequence::GetMoveSnapInfo(const InterfaceRef<TK::ITrackItemSelection>& selection, TickTime timeOffset, bool insert,
                                   TickTime tolerance, std::uint32_t mask, const qormediatypes::FrameRate& videoRate,
                                   const qormediatypes::FrameRate& audioRate, std::uint32_t alignMode,
                                   EdgeSnapInfoSet& snapped) const {
    const auto clips = SelectedClips(selection);
    SnapTargets targets(*mSequence, Identities(clips));
    SnapSearch search(targets.Source(), tolerance, mask);
    for (const TK::ClipTrackItem* c : clips) {
        search.AddMovingTime(c->GetStart());
        // With insert, a clip can snap by its start only.
        if (!insert) search.AddMovingTime(c->GetEnd());
    }
    return AlignUnsnapped(timeOffset, search.Snap(timeOffset, snapped), alignMode == 1 ? audioRate : videoRate);
}

TickTime Sequence::GetFilesSnapInfo(TickTime dropTime, std::int64_t, const TK::MediaType&, TickTime tolerance, std::uint32_t mask,
                                    const qormediatypes::FrameRate& videoRate, const qormediatypes::FrameRate& audioRate,
                                    std::uint32_t alignMode, EdgeSnapInfoSet& snapped) const {
    SnapTargets targets(*mSequence, {});
    SnapSearch search(targets.Source(), tolerance, mask);
    // The dragged point is entered as zero, so the proposed shift equals the drop time and the
    // result is a time, not an offset. A drop at 103 with a lone target at 100 and a tolerance of
    // 5 answers 100.
    search.AddMovingTime(TickTime(0));
    return AlignUnsnapped(dropTime, search.Snap(dropTime, snapped), alignMode == 1 ? audioRate : videoRate);
}

TickTime Sequence::GetRazorSnapInfo(TickTime time, TickTime tolerance, std::uint32_t mask, EdgeSnapInfoSet& snapped) const {
    SnapTargets targets(*mSequence, {});
    SnapSearch search(targets.Source(), tolerance, mask);
    // Zero again makes the shift equal the razor's time. No clip is excluded, because a razor
    // drags none.
    search.AddMovingTime(TickTime(0));
    return search.Snap(time, snapped);
}

TickTime Sequence::GetTimeBarAreaSnappingInfo(TickTime time, std::uint32_t snapKind, TickTime tolerance, std::uint32_t mask,
                                              EdgeSnapInfoSet& snapped) const {
    // Leaving out points of the dragged kind keeps the ruler edge from snapping to its own old
    // position.
    SnapTargets targets(*mSequence, {}, snapKind);
    SnapSearch search(targets.Source(), tolerance, mask);
    search.AddMovingTime(TickTime(0));
    return search.Snap(time, snapped);
}

TickTime Sequence::GetTimeBarAreaSnappingInfo(TickTime start, TickTime end, std::uint32_t snapKind, TickTime tolerance,
                                              std::uint32_t mask, EdgeSnapInfoSet& snapped) const {
    SnapTargets targets(*mSequence, {}, snapKind);
    SnapSearch search(targets.Source(), tolerance, mask);
    search.AddMovingTime(TickTime(0));
    // Both ends are entered relative to the start, so either can snap while the length is kept. A
    // range of 40 to 90 enters 0 and 50; with a lone target at 92 and a tolerance of 5, the end
    // snaps and the new start is 42.
    search.AddMovingTime(end - start);
    return search.Snap(start, snapped);
}

}  // namespace QV
