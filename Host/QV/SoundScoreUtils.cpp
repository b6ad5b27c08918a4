#include "QV/SoundScoreUtils.h"
#include <algorithm>
#include "QV/ClipKinds.h"
#include "QV/FeedbackTrackItem.h"
#include "TK/IClipTrack.h"
#include "TK/TrackItemSelection.h"

namespace QV::SoundScoreUtils {

using qorcore::classref::InterfaceRef;

namespace {

TK::TrackItemList ScoresOf(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    TK::TrackItemList scores;
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return scores;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip))
        if (IsScoreTrackItem(item)) scores.push_back(item);
    return scores;
}

// Edge 0 moves the start by delta, and any other value moves the end.
InterfaceRef<TK::ITrackItem> StandIn(const InterfaceRef<TK::ITrackItem>& item, std::uint32_t edge, TickTime delta) {
    return edge == 0 ? QV::FeedbackTrackItem::Create(item, item->GetTrack(), item->GetStart() + delta, item->GetEnd())
                     : QV::FeedbackTrackItem::Create(item, item->GetTrack(), item->GetStart(), item->GetEnd() + delta);
}

}  // namespace

bool IsScorePresentInSelection(const InterfaceRef<TK::ITrackItemSelection>& selection, std::int32_t& count) {
    count = static_cast<std::int32_t>(ScoresOf(selection).size());
    return count > 0;
}

InterfaceRef<TK::ITrackItemSelection> RemoveScoreTrackItemFromSelection(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const InterfaceRef<TK::ITrackItemSelection> copy = TK::TrackItemSelectionFactory::CreateSelection();
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (group)
        for (const auto& item : group->GetItems())
            if (!IsScoreTrackItem(item)) copy->AddItem(item);
    return copy;
}

TickTime QueryTrimItemsForScore(const InterfaceRef<TK::ITrackItemSelection>& selection, std::uint32_t edge, TickTime delta,
                                InterfaceRef<TK::ITrackItemGroup>* feedback, bool ripple) {
    const TK::TrackItemList scores = ScoresOf(selection);
    // The delta as a change of each score's length, then held by every score in turn.
    TickTime change = edge == 0 ? TickTime(0) - delta : delta;
    for (const auto& item : scores) {
        const TickTime start = item->GetStart(), end = item->GetEnd();
        // Take a score from 10 s to 14 s, edge 0 and a delta of 6 s: the change of -6 s is raised
        // to 1 - 4 = -3 s, so the start moves by 3 s and one second is left.
        change = std::max(change, kMinimumScoreDuration - (end - start));
        if (edge == 0) change = std::min(change, start);
        const InterfaceRef<TK::IClipTrack> track(item->GetTrack());
        // Only a score that grows can meet a neighbour, so a change of zero or less skips the
        // search.
        if (ripple || !track || change <= TickTime(0)) continue;
        if (edge == 1) {
            const InterfaceRef<TK::ITrackItem> next = track->GetClipStartingAtOrAfter(end);
            if (next && !qorcore::classref::IsSameObject(next, item)) change = std::min(change, next->GetStart() - end);
        } else {
            // Walks back from the tick before the start, over items that are not clips, until it
            // meets a clip, a time without an item or zero. Such an item from 8 s to 10 s sends
            // the search on to the tick before 8 s.
            for (TickTime t = start - TickTime(1); t >= TickTime(0);) {
                const InterfaceRef<TK::ITrackItem> before = track->GetItemAt(t);
                if (!before) break;
                if (before->GetType() == TK::kTrackItemType_Clip) {
                    change = std::min(change, start - before->GetEnd());
                    break;
                }
                t = before->GetStart() - TickTime(1);
            }
        }
    }
    const TickTime constrained = edge == 0 ? TickTime(0) - change : change;
    if (feedback) {
        const InterfaceRef<TK::ITrackItemSelection> group = TK::TrackItemSelectionFactory::CreateSelection();
        for (const auto& item : scores) group->AddItem(StandIn(item, edge, constrained));
        *feedback = InterfaceRef<TK::ITrackItemGroup>(group);
    }
    return constrained;
}

void ConstructFeedbackGroupHavingScores(const InterfaceRef<TK::ITrackItemSelection>& selection, InterfaceRef<TK::ITrackItemGroup>* feedback,
                                        std::uint32_t edge, TickTime result) {
    if (!feedback) return;
    const InterfaceRef<TK::ITrackItemSelection> group = TK::TrackItemSelectionFactory::CreateSelection();
    // Items already in the feedback go into the new group first and the scores follow; result is
    // applied as given, without the holds of the trim query.
    if (*feedback)
        for (const auto& item : (*feedback)->GetItems()) group->AddItem(item);
    for (const auto& item : ScoresOf(selection)) group->AddItem(StandIn(item, edge, result));
    *feedback = InterfaceRef<TK::ITrackItemGroup>(group);
}

}  // namespace QV::SoundScoreUtils
