#pragma once
#include "HostExport.h"
#include "TK/IAction.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"

namespace TK {

// What executes actions: the project (onto its undo journal), and the objects of a project
// (sequence, marker lists) on its behalf.
class HOST_API IExecutor : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0004, 0x0004, 0x0000, 0x4558454355544F52ull);
    // Executes the action; with undo it becomes the newest step of the project's undo journal
    // (and the steps that could be redone are dropped). Answers whether the change was made.
    virtual bool ExecuteAction(qorcore::classref::InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                               const Utf16String& name, bool withUndo) = 0;
};

}  // namespace TK
