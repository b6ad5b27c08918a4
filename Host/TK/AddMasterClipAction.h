#pragma once
#include "HostExport.h"
#include "TK/MasterClip.h"
#include "TK/ModelAction.h"
#include "TK/Project.h"

namespace TK {

// Adds a master clip to a project (undo takes it out again). Refused for a master clip that
// is already there.
class HOST_API AddMasterClipAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Project>& project,
                                                           const qorcore::classref::InterfaceRef<MasterClip>& clip);

protected:
    bool Prepare() override;
    void Apply() override { mProject->AddMasterClip(mClip); }
    void Revert() override { mProject->RemoveMasterClip(mClip); }

private:
    AddMasterClipAction(const qorcore::classref::InterfaceRef<Project>& project, const qorcore::classref::InterfaceRef<MasterClip>& clip)
        : mProject(project.Get()), mClip(clip) {}
    // The project keeps its undo journal, which keeps this action: a counted reference here
    // would keep the project alive through its own journal.
    Project* mProject;
    qorcore::classref::InterfaceRef<MasterClip> mClip;
};

}  // namespace TK
