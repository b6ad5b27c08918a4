#pragma once
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/IExecutor.h"
#include "TK/IProject.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"

namespace QV {

// Executes an action through an executor (a project, or a sequence or marker list of one) as a
// new step of the project's undo journal. Answers whether the change was made; a refused
// action changes nothing and leaves no step. An empty compound action is no step either.
HOST_API bool ExecuteAction(const qorcore::classref::InterfaceRef<TK::IExecutor>& executor,
                            qorcore::classref::InterfaceRef<TK::IAction> action,
                            const qorcore::utility::ImmutableString& id = {}, const Utf16String& name = {});

// Executes an action that leaves no step in the journal. The flag is the host's and is kept
// for the callers that pass it; the change is made either way.
HOST_API bool ExecuteActionWithoutUndo(const qorcore::classref::InterfaceRef<TK::IExecutor>& executor,
                                       qorcore::classref::InterfaceRef<TK::IAction> action, bool flag = true);

// Undo and redo of the project's journal; false when there is nothing to undo (redo).
HOST_API bool Undo(const qorcore::classref::InterfaceRef<TK::IProject>& project);
HOST_API bool Redo(const qorcore::classref::InterfaceRef<TK::IProject>& project);
HOST_API bool CanUndo(const qorcore::classref::InterfaceRef<TK::IProject>& project);
HOST_API bool CanRedo(const qorcore::classref::InterfaceRef<TK::IProject>& project);

}  // namespace QV
