#pragma once
#include "HostExport.h"
#include "TK/IAction.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// The base of the model's primitive actions. Execute asks Prepare (which checks the change
// and records what it needs to take it back; false refuses, and nothing has changed), then
// Apply; Undo calls Revert, Redo calls Apply again.
class HOST_API ModelAction : public qorcore::classref::RefCounted<IAction> {
public:
    bool Execute() final;
    void Undo() final;
    void Redo() final;
    Utf16String GetName() const override { return mName; }
    bool IsDone() const noexcept { return mDone; }

protected:
    explicit ModelAction(Utf16String name = {}) : mName(std::move(name)) {}
    virtual bool Prepare() = 0;
    virtual void Apply() = 0;
    virtual void Revert() = 0;

private:
    Utf16String mName;
    bool mDone = false;
    bool mPrepared = false;
};

}  // namespace TK
