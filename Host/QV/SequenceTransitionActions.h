#pragma once
// The transition operations of QV::SequenceActions: finding the cut for a transition, asking
// whether one fits there, and putting it there. The alignment places it on the cut (0 starting
// there, 1 ending there, 0.5 centred); force refuses a transition that does not fit at its full
// duration instead of shortening it to the clips' handles; isNew is the caller's account (a
// transition already at the cut is replaced either way); repeatFrames lets it reach past the
// media of the clips (their end frames repeat), bounded by the clips alone. Answers are
// QV::EditResult codes.
#include "HostExport.h"
#include "QV/EditResult.h"
#include "TK/IAction.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ICompoundAction.h"
#include "TK/ITrackItemGroup.h"
#include "TK/PropertyStore.h"
#include "YM/ITransitionModule.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::SequenceActions {

// The cut nearest to time on the track within window (a clip's start or end; the earlier on a
// tie), or kTime_Invalid.
HOST_API qormediatypes::TickTime FindNearestEdit(const qorcore::classref::InterfaceRef<TK::ITrack>& track,
                                                 qormediatypes::TickTime time, qormediatypes::TickTime window);

// The model unchanged; the feedback group receives the transition where it would lie.
HOST_API EditResult QueryApplyTransition(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                         const qorcore::classref::InterfaceRef<TK::ITrack>& track,
                                         const qorcore::classref::InterfaceRef<YM::ITransitionModule>& module,
                                         qormediatypes::TickTime editPoint, qormediatypes::TickTime duration, float alignment,
                                         bool force, bool alignToVideoFrames,
                                         qorcore::classref::InterfaceRef<TK::ITrackItemGroup>* feedback,
                                         bool repeatFrames = false);
// Executes the placement as one undoable step.
HOST_API EditResult ApplyTransition(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                    const qorcore::classref::InterfaceRef<TK::ITrack>& track,
                                    const qorcore::classref::InterfaceRef<YM::ITransitionModule>& module,
                                    qormediatypes::TickTime editPoint, qormediatypes::TickTime duration, float alignment,
                                    bool force, bool alignToVideoFrames, bool isNew, bool repeatFrames = false);
// The placement as an action to collect; empty when it is refused.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateApplyTransitionAction(
    const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const qorcore::classref::InterfaceRef<TK::ITrack>& track,
    const qorcore::classref::InterfaceRef<YM::ITransitionModule>& module, qormediatypes::TickTime editPoint,
    qormediatypes::TickTime duration, float alignment, bool force, bool alignToVideoFrames, bool isNew,
    bool repeatFrames = false);

// Gives a transition a new duration over its cut, keeping its alignment and the transition
// itself (its settings stay), as one undoable step. Where the room of the cut is short it
// shortens to fit; at least a frame. kEditResult_NothingToEdit when the duration stays.
HOST_API EditResult SetTransitionDuration(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                          const qorcore::classref::InterfaceRef<TK::ITrackItem>& transition,
                                          qormediatypes::TickTime duration, bool alignToVideoFrames);

// Executes gathered placements (of one media kind, or any) as one undoable step; false when
// nothing was placed.
HOST_API bool ExecuteApplyTransitionAction(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                           const TK::MediaType& mediaType,
                                           const qorcore::classref::InterfaceRef<TK::IAction>& action, bool flag);
// Executes the placements of a transition paste as one undoable step.
HOST_API bool ExecutePasteTransitionAction(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                           const qorcore::classref::InterfaceRef<TK::IAction>& action);
// Gives the transition that lies on the cut of the track, once it is there, the settings (the
// kept properties of another transition). Gathered after its placement, it joins that step;
// undo gives the transition its settings back.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateCopyTransitionSettingsAction(
    const qorcore::classref::InterfaceRef<TK::ITrack>& track, qormediatypes::TickTime editPoint, const TK::PropertyStore& settings);

}  // namespace QV::SequenceActions
