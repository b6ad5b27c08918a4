#pragma once
#include "HostExport.h"
#include "QV/ItemEditPlan.h"
#include "TK/IAction.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Executes an edit plan: every clip and transition that the plan names goes to its new place
// in one step. The places before are recorded when the action first executes, for the items
// that change only, and the plan is let go: undo puts every changed item back exactly where it
// was, redo exactly where the plan put it. A plan that was refused, or that would change
// nothing, does not execute.
class HOST_API ItemEditAction : public qorcore::classref::RefCounted<TK::IAction> {
public:
    static qorcore::classref::InterfaceRef<TK::IAction> Create(ItemEditPlan plan, Utf16String name);

    bool Execute() override;
    void Undo() override;
    void Redo() override;
    Utf16String GetName() const override { return mName; }

private:
    ItemEditAction(ItemEditPlan plan, Utf16String name);
    // Where a clip lies: its track (none when removed), start and end.
    struct ClipSpot {
        TK::Track* track;
        TK::TickTime start, end;
    };
    // A clip's change: where it lies before and after, and when more changes than that (media
    // timing, link or group), which entry of Changes::fullClips has its whole place.
    struct ClipMove {
        ClipSpot before, after;
        std::uint32_t full;
    };
    static constexpr std::uint32_t kOnlyMoved = static_cast<std::uint32_t>(-1);
    // A track's clips (places in Changes::clips) in the order they are moved or let go.
    struct Run {
        TK::Track* track;
        std::vector<std::uint32_t> clips;
    };
    // What one direction of the record does, worked out once when it first executes: the clips
    // that leave their track (by track), those on no track before, and the runs of clips that
    // stay on their track, in an order in which no clip needs the room of one not moved yet.
    struct Schedule {
        std::vector<Run> leaving;
        std::vector<std::uint32_t> unplaced;
        std::vector<Run> staying;
    };
    // The items that change, each with its place before and after. A clip that is on one track
    // before and after is held by that track whenever this record applies (steps apply in
    // journal order, and a track a record names is held by the sequence or by the step that
    // took it away); only the other clips are held here.
    struct Changes {
        std::vector<TK::ClipTrackItem*> clips;
        std::vector<qorcore::classref::InterfaceRef<TK::ClipTrackItem>> held;
        std::vector<ClipMove> clipMoves;
        std::vector<std::pair<ClipPlacement, ClipPlacement>> fullClips;
        std::vector<qorcore::classref::InterfaceRef<TK::TransitionTrackItem>> transitions;
        std::vector<TransitionPlacement> transitionsBefore, transitionsAfter;
        // Towards the places after, and back.
        Schedule forward, backward;
    };
    // Puts the changed items at their places after (or before); the clips are at the other
    // side's places, so where they are need not be read first.
    static void Apply(const Changes& changes, bool after);

    ItemEditPlan mPlan;
    Utf16String mName;
    Changes mChanges;
    bool mExecuted = false;
};

}  // namespace QV
