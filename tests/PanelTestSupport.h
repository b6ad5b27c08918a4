#pragma once
// A project made current, a workspace, and panels of the panel code linked into the tests,
// created through the class factory under a class id of the tests' own.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ORV/ORVMessages.h"
#include "ORV/Workspace.h"
#include "PanelResources.h"
#include "QV/ActiveProject.h"
#include "TK/Project.h"
#include "TimelineHandler.h"
#include "TimelineHandlerFactory.h"
#include "YM/PlaybackEngine.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/classref/ClassFactory.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

namespace paneltest {

using qorcore::classref::InterfaceRef;

inline constexpr qorcore::classref::GUID kTestPanelClassID =
    qorcore::classref::MakeGUID(0x7E57AB1E, 0x0001, 0x0001, 0x50414E454C544553ull);

// Records every message of a few types broadcast on a station.
template <class... Messages>
struct Recorder : qorcore::messaging::Listener {
    qorcore::messaging::StationName station;
    std::vector<std::string> got;
    explicit Recorder(qorcore::messaging::StationName s) : station(std::move(s)) {
        qorcore::messaging::AddListener(station, this);
    }
    void ReceiveMessage(const qorcore::messaging::Message& m) override {
        ((qorcore::messaging::MessageCast<Messages>(m) ? (void)got.push_back(m.TypeName()) : (void)0), ...);
    }
};

struct PanelFixture : ::testing::Test {
    qorcore::loop::UILoop& loop = qorcore::loop::UILoop::Instance();
    InterfaceRef<TK::Project> project = TK::Project::Create(u"Panel test", TK::ProjectSettings{});
    InterfaceRef<TK::Sequence> first;
    InterfaceRef<TK::Sequence> second;
    std::unique_ptr<ORV::Workspace> workspace;

    // withSequences false: a project without any sequence.
    void MakeProject(bool withSequences = true) {
        if (withSequences) {
            first = project->AddSequence(TK::SequenceLayout{u"First"});
            second = project->AddSequence(TK::SequenceLayout{u"Second"});
        }
        QV::SetProject(InterfaceRef<TK::IProject>(project));
    }
    void SetUp() override {
        loop.Reset();
        EnsurePanelResourcesInTests();
        qorcore::classref::ClassFactory::RegisterClassW(kTestPanelClassID, L"kTestPanelClassID",
                                                        L"Vantrel::TimelineHandler", &Vantrel::TimelineHandlerFactory);
        workspace = std::make_unique<ORV::Workspace>();
    }
    void TearDown() override {
        workspace.reset();
        loop.RunPending();
        QV::SetProject({});
        loop.Reset();
        YM::PlaybackEngine::SetStopLatencyMs(40);
    }
    InterfaceRef<ORV::IORVView> NewView() { return workspace->CreateView(kTestPanelClassID, ORV::kTimelineViewID); }
    static Vantrel::TimelineHandler* Panel(const InterfaceRef<ORV::IORVView>& view) {
        return dynamic_cast<Vantrel::TimelineHandler*>(view->GetWindow());
    }
    // A panel opened in a window of the size.
    Vantrel::TimelineHandler* OpenPanel(InterfaceRef<ORV::IORVView>& view, int width = 800, int height = 300) {
        view = NewView();
        if (!view) return nullptr;
        EXPECT_TRUE(workspace->OpenView(view, ZAF::Rect::FromXYWH(0, 0, width, height)));
        return Panel(view);
    }
};

}  // namespace paneltest
