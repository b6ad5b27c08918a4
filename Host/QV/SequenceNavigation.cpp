/*
 * Finds the clip edges next to a time and closes gaps by moving the clips behind them. The four
 * edit-time functions are one search, NearestEdit, with different direction and track filters.
 * RippleDeleteEmptyItem runs CanRippleDeleteEmptyItem first and leaves the move itself to
 * MoveItems.
 */
#include "QV/SequenceNavigation.h"
#include "QV/EditContext.h"
#include "QV/SequenceEditActions.h"
#include "TK/IClipTrack.h"
#include "TK/ITrack.h"
#include "TK/ITrackGroup.h"
#include "TK/Track.h"
#include "TK/TrackItemSelection.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV::SequenceActions {

namespace {

// The nearest clip edge after (forward) or before time over the sequence's clip tracks.
TickTime NearestEdit(const InterfaceRef<TK::ISequence>& sequence, TickTime time, bool forward, bool targetedOnly) {
    // Doubles as the "none found yet" marker and as the answer when no edge qualifies.
    TickTime best = qormediatypes::kTime_Invalid;
    auto consider = [&](TickTime t) {
        // Strict on both sides, so stepping from an edge moves on instead of staying. With edges
        // at 10, 20 and 30 and time 20, forward gives 30 and backward gives 10.
        if (forward ? t <= time : t >= time) return;
        // The marker is tested first so that its own value never takes part in the comparison.
        if (best == qormediatypes::kTime_Invalid || (forward ? t < best : t > best)) best = t;
    };
    for (const auto& group : {sequence->GetVideoTrackGroup(), sequence->GetAudioTrackGroup()}) {
        if (!group) continue;
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
            InterfaceRef<TK::ITrack> track = group->GetTrack(i);
            if (!track || (targetedOnly && !track->IsTargeted())) continue;
            // The reference is empty for a track that offers no IClipTrack; such a track has no
            // edges to add.
            InterfaceRef<TK::IClipTrack> clips(track);
            if (!clips) continue;
            for (const auto& clip : clips->GetClips()) {
                consider(clip->GetStart());
                consider(clip->GetEnd());
            }
        }
    }
    return best;
}

}  // namespace

TickTime GetNextEditTime(const InterfaceRef<TK::ISequence>& sequence, TickTime time) {
    return NearestEdit(sequence, time, true, false);
}

TickTime GetPreviousEditTime(const InterfaceRef<TK::ISequence>& sequence, TickTime time) {
    return NearestEdit(sequence, time, false, false);
}

TickTime GetNextEditTimeInTargetTrack(const InterfaceRef<TK::ISequence>& sequence, TickTime time) {
    return NearestEdit(sequence, time, true, true);
}

TickTime GetPreviousEditTimeInTargetTrack(const InterfaceRef<TK::ISequence>& sequence, TickTime time) {
    return NearestEdit(sequence, time, false, true);
}

bool CanRippleDeleteEmptyItem(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& gap) {
    if (!sequence || !gap || gap->GetType() != TK::kTrackItemType_Empty) return false;
    // A gap reaching kTime_Max is the trailing one, with no clip behind it to pull left.
    if (gap->GetEnd() == qormediatypes::kTime_Max || gap->GetEnd() <= gap->GetStart()) return false;
    InterfaceRef<TK::ITrack> track = gap->GetTrack();
    if (!track || !qorcore::classref::IsSameObject(track->GetSequence(), sequence)) return false;
    if (EditContext::IsLocked(dynamic_cast<const TK::Track*>(track.Get()))) return false;
    InterfaceRef<TK::IClipTrack> clips(track);
    // Still a gap: nothing lies in it now, and a clip follows it.
    return clips && clips->GetItems(gap->GetStart(), gap->GetEnd(), false, true).empty() &&
           !clips->GetItems(gap->GetEnd(), qormediatypes::kTime_Max, false, false).empty();
}

bool RippleDeleteEmptyItem(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& gap) {
    // Besides refusing, this ensures that the track and its clip interface exist and that at least
    // one clip follows.
    if (!CanRippleDeleteEmptyItem(sequence, gap)) return false;
    InterfaceRef<TK::IClipTrack> clips(gap->GetTrack());
    auto following = TK::TrackItemSelectionFactory::CreateSelection();
    // Only clips of the gap's own track are gathered.
    for (const auto& clip : clips->GetItems(gap->GetEnd(), qormediatypes::kTime_Max, false, false)) following->AddItem(clip);
    // The offset is negative: a gap from 40 to 55 gives 40 - 55 = -15, so a clip that started at
    // 55 lands at 40.
    return MoveItems(sequence, sequence, following, gap->GetStart() - gap->GetEnd(), 0, 0, false, false, false, false, false,
                     true, false, {});
}

}  // namespace QV::SequenceActions
