#pragma once
#include <cstddef>
#include <vector>
#include "HostExport.h"
#include "TK/IAction.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"

namespace TK {

// The project's list of undoable steps and the position between done and undone steps.
// Every execute, undo and redo runs inside one change batch, so the model's change messages
// go out once when it has finished.
class HOST_API UndoJournal {
public:
    struct Step {
        qorcore::classref::InterfaceRef<IAction> action;
        qorcore::utility::ImmutableString id;
        Utf16String name;
    };

    // Executes; a made change becomes the newest step and the redo steps are dropped.
    bool Execute(qorcore::classref::InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                 const Utf16String& name);
    // Executes as a late part of an earlier action that is the newest step, so one undo takes
    // back both (the later part first). When that action is not the newest step the action
    // becomes a step of its own. A refused action changes nothing.
    bool ExecuteWithinStep(const qorcore::classref::InterfaceRef<IAction>& step,
                           qorcore::classref::InterfaceRef<IAction> action);
    // Executes without recording (the change cannot be undone).
    static bool ExecuteWithoutUndo(const qorcore::classref::InterfaceRef<IAction>& action);

    bool CanUndo() const noexcept { return mDone > 0; }
    bool CanRedo() const noexcept { return mDone < mSteps.size(); }
    bool Undo();
    bool Redo();
    void Clear();

    std::size_t GetUndoCount() const noexcept { return mDone; }
    std::size_t GetRedoCount() const noexcept { return mSteps.size() - mDone; }
    // The step that Undo would take back; null when there is none.
    const Step* GetUndoStep() const noexcept { return mDone > 0 ? &mSteps[mDone - 1] : nullptr; }
    const Step* GetRedoStep() const noexcept { return mDone < mSteps.size() ? &mSteps[mDone] : nullptr; }

private:
    std::vector<Step> mSteps;
    std::size_t mDone = 0;
};

}  // namespace TK
