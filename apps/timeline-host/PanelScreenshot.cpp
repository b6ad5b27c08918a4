/*
 * Builds an untitled project, makes it current, and captures the panel's window from a short-lived
 * workspace. Failures are collected as text, so each outcome passes through the same cleanup.
 */
#include "PanelScreenshot.h"
#include "ORV/ClassIDs.h"
#include "ORV/ORVMessages.h"
#include "ORV/Workspace.h"
#include "QV/ActiveProject.h"
#include "TK/Project.h"
#include "qorcore/loop/UILoop.h"

std::string WritePanelScreenshot(const std::string& path, int width, int height) {
    using qorcore::classref::InterfaceRef;
    auto project = TK::Project::Create(u"Untitled", TK::ProjectSettings{});
    QV::SetProject(InterfaceRef<TK::IProject>(project));
    std::string error;
    {
        // The block ends the workspace's life before the last loop run, so work its teardown
        // queued still finds the project current.
        ORV::Workspace workspace;
        InterfaceRef<ORV::IORVView> view = workspace.CreateView(ORV::kTimelineClassID, ORV::kTimelineViewID);
        if (!view) {
            error = workspace.LastError();
        } else if (!workspace.OpenView(view, ZAF::Rect::FromXYWH(0, 0, width, height))) {
            error = "the panel window could not be created";
        } else {
            qorcore::loop::UILoop::Instance().RunUntilIdle();
            if (!workspace.WriteScreenshot(view, path)) error = "cannot write " + path;
            workspace.DestroyView(view);
        }
    }
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    QV::SetProject({});
    return error;
}
