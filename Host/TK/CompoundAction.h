/*
 * Keeps the name and the ordered list of actions of a compound, holding a reference to each action
 * for as long as the compound lives.
 */
#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/ICompoundAction.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

class HOST_API CompoundAction : public qorcore::classref::RefCounted<ICompoundAction> {
public:
    static qorcore::classref::InterfaceRef<ICompoundAction> Create(Utf16String name = {});

    bool Execute() override;
    void Undo() override;
    void Redo() override;
    Utf16String GetName() const override { return mName; }
    // Add actions only before Execute: Undo and Redo walk the whole current list, so one added
    // later would be undone without having been executed.
    void AddAction(qorcore::classref::InterfaceRef<IAction> action) override;
    std::size_t GetActionCount() const override { return mActions.size(); }
    bool IsEmpty() const override { return mActions.empty(); }

protected:
    void* QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept override;

private:
    explicit CompoundAction(Utf16String name) : mName(std::move(name)) {}
    Utf16String mName;
    std::vector<qorcore::classref::InterfaceRef<IAction>> mActions;
};

}  // namespace TK
