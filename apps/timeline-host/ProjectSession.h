#pragma once
#include <memory>
#include <string>

#include "RUV/RemixTipNotifier.h"
#include "TK/IProject.h"
#include "qorcore/classref/InterfaceRef.h"

namespace timelinehost {

// The project the host program has open: read from its file, made the editing model's current
// project (its first sequence the active one) for as long as the session lives, and written
// back on request.
class ProjectSession {
public:
    // Throws HostError naming the file and the problem when it cannot be read.
    explicit ProjectSession(const std::string& path);
    ~ProjectSession();
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;

    // The project's name (UTF-8), shown in the window title.
    std::string Name() const;
    // Writes the project as it now is; throws HostError when it cannot be written.
    void Save(const std::string& path) const;

private:
    qorcore::classref::InterfaceRef<TK::IProject> mProject;
    // The host asks for the remix tip when music lands on the background track.
    std::unique_ptr<RUV::RemixTipNotifier> mRemixTip;
};

}  // namespace timelinehost
