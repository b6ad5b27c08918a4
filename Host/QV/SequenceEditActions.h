#pragma once
// The edit commits of QV::SequenceActions. Each plans its edit with the same planner as the
// query of its role (TK::ISequenceEditor), so the committed result is the one the query
// reported, and executes it as one undoable step of the sequence's project. Each answers
// whether the model changed; a refused edit, or one that would change nothing, changes nothing
// and leaves no step.
//
// Reading of the flags:
// - alignToVideoFrames: times align down to the sequence's video frames when true, its audio
//   frames when false (the gateway passes frame-alignment mode == 0).
// - Trim: ripple (the items after the edge shift by the change; the head of a ripple-trimmed
//   clip keeps its start), syncAllTracks (with ripple, every other unlocked track shifts its
//   items after the edge as well), stopAtNeighbour (without ripple a lengthened edge stops at
//   the next clip; false lets it trim that clip back, which keeps a frame), rateStretch (the
//   media stays, the speed follows the length), trimLinked (the selection's linked clips are
//   trimmed too). The query's constrain flag holds a delta inside the limits (false: a delta
//   past them gives 0).
// - Move: copy (the selected clips stay, copies land), extract (accepted; the gap at the origin
//   stays: the panel extracts first when it wants it closed), insert (the items at and after
//   the insert point shift right by the moved length; otherwise the moved clips overwrite what
//   lies under them), syncAllTracks (kept with the other calls; an insert shifts every unlocked
//   track unless limited), limitToTargetTracks (an insert shifts only the target tracks; the
//   query clears it when that would leave a linked clip behind), moveLinked (the linked clips
//   of the selection move too). Clips of another sequence, or on no track, are placed as new
//   clips (on no track: the clips themselves).
// - Removal: closeGap extracts (the items after each removed clip shift left by its length),
//   removeLinked removes the linked clips too.
// - Razor and split: linked cuts the linked clips of the cut clip at the same time.
#include <cstdint>
#include <utility>
#include <vector>
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/ICompoundAction.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "TK/ITransitionTrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"

namespace QV::SequenceActions {

using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
using TransitionRef = qorcore::classref::InterfaceRef<TK::ITransitionTrackItem>;
using CompoundRef = qorcore::classref::InterfaceRef<TK::ICompoundAction>;
using TimeRanges = std::vector<std::pair<qormediatypes::TickTime, qormediatypes::TickTime>>;

// The journal id of a step that sets an item's end (a title's duration from its editor).
inline const qorcore::utility::ImmutableString kAction_SetEnd{"QV.SequenceActions.SetEnd"};

// Trims the head (edge 0) or tail (edge 1) of the selected clips. With a compound action the
// trim is added to it instead of being executed (the answer is then whether it would change).
HOST_API bool TrimItems(const SequenceRef& sequence, const SelectionRef& selection, std::uint32_t edge,
                        qormediatypes::TickTime delta, bool ripple, bool syncAllTracks, bool stopAtNeighbour, bool rateStretch,
                        bool alignToVideoFrames, bool trimLinked, const CompoundRef& compound);
HOST_API bool TrimTransition(const SequenceRef& sequence, const TransitionRef& transition, std::uint32_t edge,
                             qormediatypes::TickTime delta, bool alignToVideoFrames);
HOST_API bool RollItems(const SequenceRef& sequence, const SelectionRef& selection, std::uint32_t edge,
                        qormediatypes::TickTime delta, bool alignToVideoFrames);
HOST_API bool SlideItems(const SequenceRef& sequence, const SelectionRef& selection, qormediatypes::TickTime delta,
                         bool alignToVideoFrames);
HOST_API bool SlipItems(const SequenceRef& sequence, const SelectionRef& selection, qormediatypes::TickTime delta,
                        bool alignToVideoFrames);
HOST_API bool SlideTransition(const SequenceRef& sequence, const TransitionRef& transition, qormediatypes::TickTime delta,
                              bool alignToVideoFrames);

// Moves the selection by a time offset and track offsets (see the flags above). With a
// compound action the move is added to it and the compound executes as one step.
HOST_API bool MoveItems(const SequenceRef& sourceSequence, const SequenceRef& sequence, const SelectionRef& selection,
                        qormediatypes::TickTime timeOffset, std::int64_t videoTrackOffset, std::int64_t audioTrackOffset,
                        bool copy, bool extract, bool insert, bool syncAllTracks, bool limitToTargetTracks,
                        bool alignToVideoFrames, bool moveLinked, const CompoundRef& compound);

// Adds the selected clips (normally clips on no track, made from master clips, at times from
// zero) at timeOffset: video clips from the video target track up, audio clips from the audio
// target track up. ranges, when not empty, give the clips' media in and out points in order.
// With a compound action (the drop's own) the addition joins it and the compound executes as
// one step. autoFix and the four trailing flags are the host's and have no effect here.
HOST_API bool AddItems(const SequenceRef& sequence, const SelectionRef& selection, qormediatypes::TickTime timeOffset,
                       std::uint64_t videoTarget, std::uint64_t audioTarget, bool insert, bool syncAllTracks,
                       bool limitToTargetTracks, bool alignToVideoFrames, bool autoFix, TimeRanges ranges, bool reserved1,
                       bool reserved2, const CompoundRef& compound, bool reserved3, bool reserved4);

// Lift (extract false) or extract the sequence's own selection.
HOST_API bool Lift(const SequenceRef& sequence, bool extract);
HOST_API bool RemoveItems(const SequenceRef& sequence, const SelectionRef& selection, bool closeGap, bool alignToVideoFrames,
                          bool removeLinked, const qorcore::classref::InterfaceRef<TK::IProject>& project);

// Cuts at a time: every unlocked track of the media type (kMediaType_Any: all) with allTracks,
// else the clip at the time on the track (with linked, its linked clips too).
HOST_API bool Razor(const SequenceRef& sequence, qormediatypes::TickTime time, const TK::MediaType& mediaType, bool allTracks,
                    std::uint64_t trackIndex, bool linked, bool alignToVideoFrames);
// The cut of one track as an action to collect (planned when it executes, so that several can
// run in one compound). It refuses only when the track is missing or no clip starts, ends or
// lies at the time; where the cut is already there (an earlier linked cut made it), or the
// track is locked (also by an edit lock, SequenceEditLocks.h), it does nothing and succeeds.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> SplitClipAction(const SequenceRef& sequence, qormediatypes::TickTime time,
                                                                      const TK::MediaType& mediaType, std::uint64_t trackIndex,
                                                                      bool alignToVideoFrames, bool linked);
// Executes the collected cuts as one undoable step.
HOST_API bool ExecuteSplitClipActions(const SequenceRef& sequence, const CompoundRef& compound, qormediatypes::TickTime time,
                                      const SelectionRef& selection);

}  // namespace QV::SequenceActions
