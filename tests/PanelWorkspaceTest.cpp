// The panel as the host application meets it: the module loaded with dlopen, panels created by
// the workspace through the module's class, and the host program's screenshot.
#include "ScratchFile.h"
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <unistd.h>
#include "HostPolicy.h"
#include "ORV/ClassIDs.h"
#include "ORV/ORVMessages.h"
#include "ORV/Workspace.h"
#include "QV/ActiveProject.h"
#include "QV/ProjectFileReader.h"
#include "TK/Project.h"
#include "ZAF/Bitmap.h"
#include "ZAF/ColorManager.h"
#include "ZAF/DC.h"
#include "ZAF/PolicyColor.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/loop/UILoop.h"

using qorcore::classref::InterfaceRef;

TEST(PanelWorkspace, ModulePanelsOpenSizeAndCloseAndRegisterTheColoursOnce) {
    auto& loop = qorcore::loop::UILoop::Instance();
    loop.Reset();
    void* module = dlopen(TIMELINE_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto project = TK::Project::Create(u"Module", TK::ProjectSettings{});
    project->AddSequence(TK::SequenceLayout{u"Sequence 1"});
    QV::SetProject(InterfaceRef<TK::IProject>(project));
    {
        ORV::Workspace workspace;
        const std::size_t registrations = ZAF::ColorManager::RegistrationCount("timelinecolors");
        for (int i = 0; i < 3; ++i) {
            InterfaceRef<ORV::IORVView> view = workspace.CreateView(ORV::kTimelineClassID, ORV::kTimelineViewID);
            ASSERT_TRUE(view) << workspace.LastError();
            EXPECT_EQ(view->RefCount(), 2u);
            ASSERT_TRUE(workspace.OpenView(view, ZAF::Rect::FromXYWH(0, 0, 500, 180)));
            ZAF::WindowImpl* window = view->GetWindow();
            ASSERT_EQ(window->GetChildren().size(), 1u);
            ZAF::SubView* timeline = window->GetChildren().front();
            EXPECT_EQ(timeline->GetName(), "TimelineView");
            EXPECT_EQ(timeline->GetBounds(), ZAF::Rect::FromXYWH(0, 0, 500, 180));
            workspace.SizeView(view, ZAF::Size{300, 120});
            EXPECT_EQ(timeline->GetBounds(), ZAF::Rect::FromXYWH(0, 0, 300, 120));
            if (i == 2) break;  // the last stays open for the workspace to close
            ASSERT_TRUE(workspace.CloseView(view));
            EXPECT_TRUE(window->GetChildren().empty());
            loop.RunPending();
            EXPECT_EQ(view->RefCount(), 1u);
        }
        // The module's views registered the table from the module's own resources, once.
        EXPECT_LE(ZAF::ColorManager::RegistrationCount("timelinecolors"), registrations + 1);
        EXPECT_TRUE(ZAF::ColorManager::HasColor("colors.timeline.EditLine"));
        EXPECT_EQ(workspace.GetViews().size(), 1u);
    }
    loop.RunPending();
    QV::SetProject({});
    dlclose(module);
}

TEST(PanelWorkspace, TheHostProgramWritesAScreenshotOfThePanel) {
    const testsupport::ScratchFile path("panel-screenshot.png");
    const std::string command =
        std::string("'") + TIMELINE_HOST_PATH + "' --screenshot '" + path.Path() + "' --size 320x90 '" + TIMELINE_SOURCE_DIR +
        "/samples/garden-walk.otio' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const ZAF::Bitmap image = ZAF::Bitmap::FromPNGFile(path);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.Width(), 320);
    EXPECT_EQ(image.Height(), 90);
    ZAF::DC dc(320, 90);
    dc.DrawImage(image, ZAF::Point{0, 0});
    // The shown panel is filled by its timeline view: the time ruler along the top, the track
    // area below it.
    EXPECT_EQ(dc.GetPixel({250, 15}), ZAF::PolicyColor(host::policy::kTimeBarBackgroundColor));
    EXPECT_NE(dc.GetPixel({250, 50}), ZAF::PolicyColor(host::policy::kTimeBarBackgroundColor));

    const std::string bad = std::string("'") + TIMELINE_HOST_PATH + "' --size 0x0 > /dev/null 2>&1";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

// The panel shown on a sample project: the timeline view lays out its ruler, bars, track area
// and scroll bar inside the panel.
TEST(PanelWorkspace, AShownPanelLaysOutTheTimelineOnASampleProject) {
    auto& loop = qorcore::loop::UILoop::Instance();
    loop.Reset();
    void* module = dlopen(TIMELINE_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto read = QV::ProjectFileReader::ReadFile(std::string(TIMELINE_SOURCE_DIR) + "/samples/birthday-party.otio");
    ASSERT_TRUE(read.Ok());
    QV::SetProject(InterfaceRef<TK::IProject>(read.project));
    const testsupport::ScratchFile path("panel-shown.png");
    {
        ORV::Workspace workspace;
        InterfaceRef<ORV::IORVView> view = workspace.CreateView(ORV::kTimelineClassID, ORV::kTimelineViewID);
        ASSERT_TRUE(view);
        ASSERT_TRUE(workspace.OpenView(view, ZAF::Rect::FromXYWH(0, 0, 640, 240)));
        ASSERT_TRUE(workspace.ShowView(view, true));
        loop.RunUntilIdle();
        ZAF::SubView* timeline = view->GetWindow()->GetChildren().front();
        // Ruler, render-status bar, beat track, track area, scroll bar, the two view buttons, the
        // marker button and the zoom slider.
        EXPECT_EQ(timeline->GetChildren().size(), 9u);
        ASSERT_TRUE(workspace.WriteScreenshot(view, path));
        workspace.DestroyView(view);
    }
    loop.RunUntilIdle();
    QV::SetProject({});
    const ZAF::Bitmap image = ZAF::Bitmap::FromPNGFile(path);
    ASSERT_TRUE(image.IsValid());
    ZAF::DC dc(640, 240);
    dc.DrawImage(image, ZAF::Point{0, 0});
    EXPECT_EQ(dc.GetPixel({400, 20}), (ZAF::Color{0x3C, 0x3C, 0x3C, 255})) << "the ruler";
    EXPECT_EQ(dc.GetPixel({639, 239}), (ZAF::Color{143, 141, 141, 255})) << "the corner beside the scroll bar";
    EXPECT_EQ(dc.GetPixel({300, 239}), (ZAF::Color{0x2B, 0x2B, 0x2B, 255})) << "the scroll bar's track";
    dlclose(module);
}
