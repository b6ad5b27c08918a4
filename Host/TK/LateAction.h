#pragma once
#include <functional>
#include "HostExport.h"
#include "TK/IAction.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace TK {

// An action made when it executes, for a step of a compound that depends on what the earlier
// steps did (the items a cut made, a place a removal cleared). Refused when the maker gives
// none or the made action refuses.
class HOST_API LateAction : public qorcore::classref::RefCounted<IAction> {
public:
    using Maker = std::function<qorcore::classref::InterfaceRef<IAction>()>;
    static qorcore::classref::InterfaceRef<IAction> Create(Maker make);
    bool Execute() override;
    void Undo() override { mAction->Undo(); }
    void Redo() override { mAction->Redo(); }
    Utf16String GetName() const override { return mAction ? mAction->GetName() : Utf16String(); }

private:
    explicit LateAction(Maker make) : mMake(std::move(make)) {}
    Maker mMake;
    qorcore::classref::InterfaceRef<IAction> mAction;
};

}  // namespace TK
