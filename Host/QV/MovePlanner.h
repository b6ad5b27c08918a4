#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include "HostExport.h"
#include "QV/EditContext.h"
#include "QV/ItemEditPlan.h"

namespace QV {

struct MoveOptions {
    // The selected clips stay and copies of them are placed. Clips of another sequence are
    // always copied; clips on no track are placed themselves unless copy is set.
    bool copy = false;
    // The items after the insert point shift right by the length of the moved items, instead
    // of being overwritten.
    bool insert = false;
    // With insert: shift only the target tracks (limited) instead of every unlocked track.
    // The planner clears it when a limited insert would pull the first shifted clip of a target
    // track away from a linked clip on a track that does not shift.
    bool limitToTargetTracks = false;
    // The linked clips of the selected clips move with them.
    bool moveLinked = false;
    // The track index each clip on no track comes from (the clipboard's copies); a clip on no
    // track that is not listed comes from index 0. The track offsets apply to it as to others.
    const std::map<const TK::ClipTrackItem*, std::int32_t>* detachedTracks = nullptr;
};

// Plans a move of the selected clips by a time offset (aligned down to a frame of the align
// type, then raised so that no clip starts before zero) and by track offsets (video clips by the
// video offset, audio clips by the audio offset). Clips on locked tracks stay. Refusals:
// kEditResult_NoSuchTrack for a target past the first or last track of a group,
// kEditResult_TrackLocked for a locked target. Overwrite cuts what lies under the moved clips
// (trims, removes or splits it, and removes the transitions there); insert shifts the items at
// or after the insert point (the moved clips' earliest new start) and splits the clip that
// spans it. Transitions between two moved clips move with them; the others at their edges go.
class HOST_API MovePlanner {
public:
    static ItemEditPlan Plan(const EditContext& context, const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                             TK::TickTime timeOffset, std::int64_t videoTrackOffset, std::int64_t audioTrackOffset,
                             MoveOptions& options, const TK::MediaType& alignType, bool full,
                             const std::function<std::uint64_t()>& newLinkID = {});
};

}  // namespace QV
