/*
 * Forwards each call to the executor or to the project's undo journal and hands back its answer;
 * no state is kept here. The executor or project reference is used unchecked, so it must not be
 * empty.
 */
#include "QV/ExecuteAction.h"
#include "TK/UndoJournal.h"

namespace QV {

using qorcore::classref::InterfaceRef;

bool ExecuteAction(const InterfaceRef<TK::IExecutor>& executor, InterfaceRef<TK::IAction> action,
                   const qorcore::utility::ImmutableString& id, const Utf16String& name) {
    return executor->ExecuteAction(std::move(action), id, name, true);
}

bool ExecuteActionWithoutUndo(const InterfaceRef<TK::IExecutor>& executor, InterfaceRef<TK::IAction> action, bool) {
    // False is what keeps the change out of the journal, so the id and name stay empty; the
    // unnamed flag is ignored.
    return executor->ExecuteAction(std::move(action), {}, {}, false);
}

bool Undo(const InterfaceRef<TK::IProject>& project) { return project->GetUndoJournal().Undo(); }
bool Redo(const InterfaceRef<TK::IProject>& project) { return project->GetUndoJournal().Redo(); }
bool CanUndo(const InterfaceRef<TK::IProject>& project) { return project->GetUndoJournal().CanUndo(); }
bool CanRedo(const InterfaceRef<TK::IProject>& project) { return project->GetUndoJournal().CanRedo(); }

}  // namespace QV
