// The guided workflow host: steps begin and are done by a broadcast or posted done message, by
// Next and by cancel; each reaches the step targets; the arrow and the info window are drawn over
// the window; while a workflow runs, input reaches only the active views and the workflow's windows.
#include <gtest/gtest.h>

#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "ZAF/ActiveView.h"
#include "ZAF/ColorManager.h"
#include "ZAF/EventInjector.h"
#include "ZAF/GDIObjectID.h"
#include "ZAFTestViews.h"
#include "qorcore/messaging/Messaging.h"

namespace {

using LD::LodestepManager;
using Event = LodestepManager::Event;
using zaftest::Log;
using zaftest::RecordingView;

struct RecordingTarget : LD::StepTarget {
    std::vector<std::string> seen;
    std::function<void(std::uint32_t)> onBegin;
    std::function<void(std::uint32_t)> onDone;
    void LodestepStepBegins(std::uint32_t step) override {
        seen.push_back("begin " + std::to_string(step));
        if (onBegin) onBegin(step);
    }
    void LodestepStepDone(std::uint32_t step, std::uint32_t completion) override {
        seen.push_back("done " + std::to_string(step) + " " + std::to_string(completion));
        if (onDone) onDone(step);
    }
};

LD::Workflow Steps(std::initializer_list<std::uint32_t> ids) {
    LD::Workflow w;
    w.name = L"Demo";
    for (std::uint32_t id : ids) w.steps.push_back({id, {}});
    return w;
}

void Broadcast(const qorcore::messaging::Message& m) {
    qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(LD::kStation_Manager), m);
}

class Lodestep : public zaftest::ZAFFixture {
protected:
    void SetUp() override {
        ZAFFixture::SetUp();
        manager().Reset();
        manager().AddStepTarget(&target);
    }
    void TearDown() override {
        manager().RemoveStepTarget(&target);
        manager().Reset();
        ZAFFixture::TearDown();
    }
    static LodestepManager& manager() { return *LodestepManager::Instance(); }
    RecordingTarget target;
};

TEST_F(Lodestep, StepsAreDoneByTheirActionBroadcastOrPostedByNextAndByCancel) {
    EXPECT_FALSE(manager().Start(Steps({})));
    ASSERT_TRUE(manager().Start(Steps({1153, 1200, 1300})));
    EXPECT_FALSE(manager().Start(Steps({5}))) << "one workflow at a time";
    EXPECT_TRUE(manager().IsActive());
    EXPECT_EQ(manager().GetWorkflowStepID(), 1153u);
    EXPECT_EQ(manager().GetCurrentWorkflowName(), L"Demo");

    Broadcast(LD::LDStepDoneMessage());
    EXPECT_EQ(manager().GetWorkflowStepID(), 1200u);
    qorcore::messaging::PostMessageToUIThread(qorcore::messaging::StationName(LD::kStation_Manager), LD::LDStepDoneMessage());
    EXPECT_EQ(manager().GetWorkflowStepID(), 1200u) << "a posted done waits for the loop";
    RunLoop();
    EXPECT_EQ(manager().GetWorkflowStepID(), 1300u);
    EXPECT_TRUE(manager().WasStepDone(1153));
    EXPECT_TRUE(manager().WasStepDone(1200));
    EXPECT_FALSE(manager().WasStepDone(1300));

    const auto& events = manager().GetEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].kind, Event::Kind::kDone);
    EXPECT_TRUE(events[1].fromMessage);
    EXPECT_FALSE(events[1].posted);
    EXPECT_TRUE(events[3].fromMessage);
    EXPECT_TRUE(events[3].posted);

    EXPECT_TRUE(manager().Cancel());
    EXPECT_FALSE(manager().IsActive());
    EXPECT_EQ(manager().GetWorkflowStepID(), 0u);
    EXPECT_FALSE(manager().Cancel());
    EXPECT_FALSE(manager().Next());
    Broadcast(LD::LDStepDoneMessage());  // no workflow: nothing to complete
    EXPECT_EQ(target.seen, (std::vector<std::string>{"begin 1153", "done 1153 0", "begin 1200", "done 1200 0", "begin 1300",
                                                     "done 1300 2"}));

    // Next completes with 1; the last step's Next ends the workflow.
    target.seen.clear();
    ASSERT_TRUE(manager().Start(Steps({7, 8})));
    manager().Next();
    manager().Next();
    EXPECT_FALSE(manager().IsActive());
    EXPECT_EQ(target.seen, (std::vector<std::string>{"begin 7", "done 7 1", "begin 8", "done 8 1"}));
}

TEST_F(Lodestep, ADoneWhileAStepBeginsWaitsAndOneWhileItIsDoneBelongsToIt) {
    // A step that is done as soon as it begins: the next one begins after it has begun.
    target.onBegin = [](std::uint32_t step) {
        if (step == 1) Broadcast(LD::LDStepDoneMessage());
    };
    // The done handling of step 2 tells the workflow again that it is done: dropped.
    target.onDone = [](std::uint32_t step) {
        if (step == 2) Broadcast(LD::LDStepDoneMessage());
    };
    ASSERT_TRUE(manager().Start(Steps({1, 2, 3})));
    EXPECT_EQ(manager().GetWorkflowStepID(), 2u);
    Broadcast(LD::LDStepDoneMessage());
    EXPECT_EQ(manager().GetWorkflowStepID(), 3u);
    EXPECT_EQ(target.seen, (std::vector<std::string>{"begin 1", "done 1 0", "begin 2", "done 2 0", "begin 3"}));
}

class LodestepWindows : public Lodestep {
protected:
    void SetUp() override {
        Lodestep::SetUp();
        window.Create(ZAF::Rect::FromXYWH(0, 0, 600, 300));
        a.Create(ZAF::Rect::FromXYWH(0, 0, 200, 200));
        b.Create(ZAF::Rect::FromXYWH(300, 0, 200, 200));
    }
    void TearDown() override {
        manager().Reset();
        window.Destroy();
        Lodestep::TearDown();
    }
    void ClickAt(int x, int y) {
        ZAF::EventInjector::MouseDown(window, ZAF::Point{x, y}, ZAF::kMouseButtonLeft, 0);
        ZAF::EventInjector::MouseUp(window, ZAF::Point{x, y}, ZAF::kMouseButtonLeft, 0);
    }
    std::size_t Downs(const std::string& tag) { return zaftest::Matching(log, tag + ": ldown").size(); }
    RecordingView window{nullptr, "window", log};
    RecordingView a{&window, "a", log};
    RecordingView b{&window, "b", log};
};

TEST_F(LodestepWindows, InputReachesOnlyTheActiveViewsAndTheWorkflowWindows) {
    ASSERT_TRUE(manager().Start(Steps({10, 11})));
    ClickAt(50, 50);
    ClickAt(350, 50);
    EXPECT_EQ(Downs("a"), 1u) << "no active views: input is not restricted";
    EXPECT_EQ(Downs("b"), 1u);

    ZAF::ActiveView::AddActiveView(&a);
    ClickAt(50, 50);
    ClickAt(350, 50);
    EXPECT_EQ(Downs("a"), 2u);
    EXPECT_EQ(Downs("b"), 1u) << "outside the active views input is ignored";

    // The info window's Next takes input while the rest is restricted.
    LD::InfoWindow& info = *manager().GetInfoWindow();
    ASSERT_TRUE(info.IsShown());
    const ZAF::Rect next = window.ScreenToClient(info.GetNextButtonScreenRect());
    ClickAt(next.left + 5, next.top + 5);
    EXPECT_EQ(manager().GetWorkflowStepID(), 11u);
    EXPECT_EQ(target.seen.back(), "begin 11");

    // A destroyed view leaves the set, and then nothing restricts the input.
    ZAF::ActiveView::RemoveActiveView(&a);
    {
        RecordingView passing(&window, "passing", log);
        passing.Create(ZAF::Rect::FromXYWH(520, 0, 40, 40));
        ZAF::ActiveView::AddActiveView(&passing);
        ClickAt(350, 50);
        EXPECT_EQ(Downs("b"), 1u);
    }
    ClickAt(350, 50);
    EXPECT_EQ(Downs("b"), 2u);

    // The end of the workflow ends the restriction and takes its windows down.
    ZAF::ActiveView::AddActiveView(&b);
    manager().Cancel();
    EXPECT_FALSE(info.IsShown());
    EXPECT_FALSE(ZAF::ActiveView::IsRestricting());
    EXPECT_EQ(ZAF::ActiveView::Count(), 0u);
}

TEST_F(LodestepWindows, TheArrowIsDrawnOverTheWindowAndLetsThePointerThrough) {
    ASSERT_TRUE(manager().Start(Steps({10})));
    LD::ArrowWindowImpl& arrow = *manager().GetArrowWindow();
    arrow.ShowArrowWindow(window.ClientToScreen(ZAF::Point{100, 120}), LD::ArrowWindowImpl::kDirectionDown);
    EXPECT_TRUE(arrow.IsShown());
    window.Update();
    const auto c = ZAF::ColorManager::GetColor(ZAF::kColor_Lodestep);
    // The shaft above the tip, in the workflow colour.
    const auto surface = window.GetWindowSurface();
    surface->Flush();
    const std::uint32_t pixel = surface->Data()[100 * surface->StrideWords() + 100];
    EXPECT_EQ(pixel, 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue);
    ClickAt(100, 110);
    EXPECT_EQ(Downs("a"), 1u) << "a click on the arrow reaches the view under it";

    // An arrow at the window's top edge is kept inside the window, over its target.
    arrow.ShowArrowWindow(window.ClientToScreen(ZAF::Point{400, 2}), LD::ArrowWindowImpl::kDirectionDown);
    const ZAF::Rect box = window.ScreenToClient(arrow.GetScreenBounds());
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.Height(), LD::ArrowWindowImpl::kLength);
    arrow.HideArrowWindow();
    EXPECT_FALSE(arrow.IsShown());

    // Its window gone, the arrow is drawn again on the next window that shows one.
    arrow.ShowArrowWindow(window.ClientToScreen(ZAF::Point{100, 120}), LD::ArrowWindowImpl::kDirectionLeft);
    window.Destroy();
    EXPECT_NO_FATAL_FAILURE(arrow.HideArrowWindow());
}

}  // namespace
