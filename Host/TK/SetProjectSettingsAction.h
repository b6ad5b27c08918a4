#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Project.h"

namespace TK {

// Gives a project new settings. Refused for frame rates that are not positive, a frame size
// that is not positive, or a pixel aspect that is not positive.
class HOST_API SetProjectSettingsAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Project>& project,
                                                           const ProjectSettings& settings);

protected:
    bool Prepare() override;
    void Apply() override { mProject->SetSettings(mNew); }
    void Revert() override { mProject->SetSettings(mOld); }

private:
    SetProjectSettingsAction(const qorcore::classref::InterfaceRef<Project>& p, const ProjectSettings& s) : mProject(p.Get()), mNew(s) {}
    // The project keeps its undo journal, which keeps this action: a counted reference here
    // would keep the project alive through its own journal.
    Project* mProject;
    ProjectSettings mNew;
    ProjectSettings mOld;
};

}  // namespace TK
