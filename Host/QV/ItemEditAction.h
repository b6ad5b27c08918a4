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
    ~ItemEditAction() override;

private:
    ItemEditAction(ItemEditPlan plan, Utf16String name);
    // The items that change, each with its place before and after.
    struct Changes {
        std::vector<qorcore::classref::InterfaceRef<TK::ClipTrackItem>> clips;
        std::vector<ClipPlacement> clipsBefore, clipsAfter;
        std::vector<qorcore::classref::InterfaceRef<TK::TransitionTrackItem>> transitions;
        std::vector<TransitionPlacement> transitionsBefore, transitionsAfter;
    };
    // Puts the changed items at their places after (or before); current holds where the clips
    // are now, so they need not be read first.
    static void Apply(const Changes& changes, bool after, const std::vector<ClipPlacement>& current);

    ItemEditPlan mPlan;
    Utf16String mName;
    Changes mChanges;
    bool mExecuted = false;
};

}  // namespace QV
