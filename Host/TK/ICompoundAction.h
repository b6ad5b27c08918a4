#pragma once
#include <cstddef>
#include "HostExport.h"
#include "TK/IAction.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// An ordered list of actions that executes and undoes as one step. Execute runs the actions in
// order; when one refuses, those already made are undone in reverse and the compound refuses.
class HOST_API ICompoundAction : public IAction {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0004, 0x0002, 0x0000, 0x434F4D504F554E44ull);
    virtual void AddAction(qorcore::classref::InterfaceRef<IAction> action) = 0;
    virtual std::size_t GetActionCount() const = 0;
    virtual bool IsEmpty() const = 0;
};

// The class id under which the class factory makes compound actions.
inline constexpr qorcore::classref::GUID kCompoundActionClassID =
    qorcore::classref::MakeGUID(0x544B0004, 0x0003, 0x0000, 0x434F4D50434C5301ull);

}  // namespace TK
