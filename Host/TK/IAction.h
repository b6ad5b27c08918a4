#pragma once
#include "HostExport.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

// One change of the model, with its exact inverse.
//
// Execute makes the change for the first time and answers whether it was made; a refused
// action has changed nothing. Undo restores the state before Execute exactly; Redo repeats the
// change exactly after an Undo. Undo and Redo are only called in that alternation.
class HOST_API IAction : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0004, 0x0001, 0x0000, 0x414354494F4E0001ull);
    virtual bool Execute() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual Utf16String GetName() const = 0;
};

}  // namespace TK
