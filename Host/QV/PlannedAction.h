#pragma once
#include <functional>
#include "HostExport.h"
#include "QV/ItemEditPlan.h"
#include "TK/IAction.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// An edit that plans itself when it executes, so that it sees the model as the actions before
// it in a compound left it. A plan that changes nothing succeeds when acceptNoChange (the edit
// finds its result already in place) and refuses otherwise.
class HOST_API PlannedAction : public qorcore::classref::RefCounted<TK::IAction> {
public:
    using Planner = std::function<ItemEditPlan()>;
    static qorcore::classref::InterfaceRef<TK::IAction> Create(Planner planner, Utf16String name, bool acceptNoChange);

    bool Execute() override;
    void Undo() override;
    void Redo() override;
    Utf16String GetName() const override { return mName; }

private:
    PlannedAction(Planner planner, Utf16String name, bool acceptNoChange)
        : mPlanner(std::move(planner)), mName(std::move(name)), mAcceptNoChange(acceptNoChange) {}
    Planner mPlanner;
    Utf16String mName;
    bool mAcceptNoChange;
    qorcore::classref::InterfaceRef<TK::IAction> mDone;
};

}  // namespace QV
