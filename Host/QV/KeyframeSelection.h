#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ComponentParam.h"
#include "TK/ICompoundAction.h"
#include "TK/ISequence.h"
#include "TK/KeyframeSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Edits of the selected keyframes of one parameter. Queries change nothing and hand back a
// copy of the parameter as the edit would leave it (drag feedback); each edit is one undo
// step; the selection follows the keyframes it moved.
class HOST_API KeyframeSelection {
public:
    KeyframeSelection(qorcore::classref::InterfaceRef<TK::ISequence> sequence,
                      qorcore::classref::InterfaceRef<TK::IKeyframeSelection> selection)
        : mSequence(std::move(sequence)), mSelection(std::move(selection)) {}

    // Drops from the selection the keyframes that the parameter no longer has.
    static void CleanUpSelection(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                 const qorcore::classref::InterfaceRef<TK::IKeyframeSelection>& selection);

    // Moves the selected keyframes by the time and value deltas, every one kept inside
    // [lower, upper]; refused when none is selected or a moved keyframe would land on one that
    // stays. The anchor (a selected keyframe's time) comes back moved.
    bool QueryMoveParamSelection(qormediatypes::TickTime anchor, qormediatypes::TickTime delta, double valueDelta,
                                 qormediatypes::TickTime lower, qormediatypes::TickTime upper, std::uint8_t modifiers, bool flag,
                                 bool clipFlag, qorcore::classref::InterfaceRef<TK::IComponentParam>& feedback,
                                 qormediatypes::TickTime& newAnchor) const;
    bool MoveSelectionTimeAndValue(const qorcore::classref::InterfaceRef<TK::ICompoundAction>& compound, qormediatypes::TickTime delta,
                                   double valueDelta, qormediatypes::TickTime lower, qormediatypes::TickTime upper);
    // Moves one side's direction handle of the selected keyframes: the side turns Bezier (a
    // continuous keyframe keeps one speed on both sides).
    bool QueryMove1dBezierHandles(qormediatypes::TickTime delta, double valueDelta, bool outgoing,
                                  qorcore::classref::InterfaceRef<TK::IComponentParam>& feedback) const;
    bool MoveSelection1dBezierHandles(qormediatypes::TickTime delta, double valueDelta, bool outgoing);
    // Removes the selected keyframes.
    bool RemoveSelection();
    // Sets the mode (0 hold, 1 linear, 2 Bezier, 3 continuous, 4 auto) on both sides of every
    // selected keyframe; Bezier sides start from the speeds the curve has there.
    bool SetKeyframeTemporalInterpolation(std::uint32_t mode);
    // Kind 0 eases into the keyframes, kind 1 out of them: that side becomes Bezier at speed 0.
    bool ApplyAutomaticEase(std::uint32_t kind);
    // Capability codes: 0 linear, 4 hold, 5 Bezier and the eases.
    bool SupportsInterpolationMode(std::uint32_t capability) const;
    // Every selected keyframe has the mode.
    bool TemporalInterpolationModeMatches(std::uint32_t mode) const;
    // Executes an action made elsewhere as one step and empties the selection.
    bool ExecuteMoveKeyframesAction(const qorcore::classref::InterfaceRef<TK::IAction>& action);

private:
    bool Moved(qormediatypes::TickTime delta, double valueDelta, qormediatypes::TickTime lower, qormediatypes::TickTime upper,
               TK::ParamData& out) const;
    bool HandlesMoved(qormediatypes::TickTime delta, double valueDelta, bool outgoing, TK::ParamData& out) const;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qorcore::classref::InterfaceRef<TK::IKeyframeSelection> mSelection;
};

}  // namespace QV
