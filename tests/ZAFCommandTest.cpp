/*
 * Checks how a command finds the view that obeys it. The fixture builds a chain in which B sits in
 * A, A in W, and W hands on to a workspace that is linked as its super-commander. B, W and the
 * workspace each take one command code, so the log shows how far a command travelled and who
 * stopped it. The tests send commands directly, ask for command status, post through the loop, and
 * change or delete links in the chain.
 */
#include <gtest/gtest.h>
#include "ZAFTestViews.h"

using namespace zaftest;
using ZAF::Rect;

namespace {

class CommandChain : public ZAFFixture {
protected:
    void SetUp() override {
        ZAFFixture::SetUp();
        w.Create(Rect::FromXYWH(0, 0, 100, 100));
        a.Create(Rect::FromXYWH(0, 0, 50, 50));
        b.Create(Rect::FromXYWH(0, 0, 20, 20));
        workspace.mTakesCommand = ZAF::FourCC("Wksp");
        w.mTakesCommand = ZAF::FourCC("Panl");
        b.mTakesCommand = ZAF::FourCC("Leaf");
        // W has no parent, so this link is what carries unhandled commands on to the workspace.
        w.SetSuperCommander(&workspace);
        // Lets the work caused by creating the views finish, so that clearing the log leaves only
        // what the test itself triggers.
        RunLoop();
        log.clear();
    }
    void TearDown() override {
        w.Destroy();
        ZAFFixture::TearDown();
    }
    // Declared first and so destroyed last, after the views linked to it.
    RecordingView workspace{nullptr, "X", log};  // never created: a commander only
    RecordingView w{nullptr, "W", log};
    RecordingView a{&w, "A", log};
    RecordingView b{&a, "B", log};
};

}  // namespace

TEST_F(CommandChain, CommandsTravelFromViewToParentsToTheSuperCommander) {
    EXPECT_TRUE(b.DispatchCommand(ZAF::Command(ZAF::FourCC("Leaf"))));
    EXPECT_EQ(log, (Log{"B: obey " + std::to_string(ZAF::FourCC("Leaf"))}));
    log.clear();
    EXPECT_TRUE(b.PostCommand(ZAF::FourCC("Wksp")));
    EXPECT_EQ(log.size(), 4u);  // B, A, W, then the workspace
    EXPECT_EQ(log.back(), "X: obey " + std::to_string(ZAF::FourCC("Wksp")));
    log.clear();
    EXPECT_FALSE(b.PostCommand(ZAF::FourCC("None")));
    // B, A, W and the workspace were each asked once and none took it.
    EXPECT_EQ(log.size(), 4u);

    // An explicit super-commander replaces the parent; clearing it goes back to the parent.
    a.SetSuperCommander(&workspace);
    log.clear();
    EXPECT_FALSE(a.PostCommand(ZAF::FourCC("Panl")));
    // Only A and the workspace: the link skips W, which would have taken the command, so the post
    // fails.
    EXPECT_EQ(log.size(), 2u);
    a.SetSuperCommander(nullptr);
    EXPECT_TRUE(a.PostCommand(ZAF::FourCC("Panl")));
}

TEST_F(CommandChain, StatusComesFromTheFirstCommanderThatKnowsTheCommand) {
    bool enabled = false, checked = false;
    ZAF::MenuMark mark = ZAF::MenuMark::kNone;
    std::wstring text;
    EXPECT_TRUE(b.DispatchFindCommandStatus(ZAF::FourCC("Panl"), enabled, checked, mark, text));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(checked);
    EXPECT_EQ(mark, ZAF::MenuMark::kCheck);
    // B and A do not know the command, so the lookup climbs to W, which answers with its own name.
    EXPECT_EQ(text, L"W");
    // Cleared by hand so the next check cannot see the value left by the successful lookup.
    enabled = false;
    EXPECT_FALSE(b.DispatchFindCommandStatus(ZAF::FourCC("None"), enabled, checked, mark, text));
    EXPECT_FALSE(enabled);
}

TEST_F(CommandChain, PostedCommandsReachTheTargetWhenTheLoopRuns) {
    // Focus makes B the target, where a command posted without naming a view starts.
    b.SetFocus();
    log.clear();
    // True defers the command until the loop runs; false, further down, delivers it before the
    // call returns.
    ZAF::PostCommand(ZAF::FourCC("Panl"), true);
    EXPECT_TRUE(log.empty());
    RunLoop();
    log = Matching(log, "obey");
    // B and A pass it on and W obeys, which makes three entries.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.back(), "W: obey " + std::to_string(ZAF::FourCC("Panl")));
    log.clear();
    ZAF::PostCommand(ZAF::FourCC("Leaf"), false);  // at once
    EXPECT_EQ(log, (Log{"B: obey " + std::to_string(ZAF::FourCC("Leaf"))}));
    // The target is looked up when the command runs: a destroyed target gets nothing.
    log.clear();
    ZAF::PostCommand(ZAF::FourCC("Leaf"), true);
    b.Destroy();
    log.clear();
    RunLoop();
    EXPECT_TRUE(Matching(log, "obey").empty());
}

TEST_F(CommandChain, ADeletedSuperCommanderIsUnlinked) {
    // On the heap so it can be deleted while A still points to it.
    auto* outer = new RecordingView(nullptr, "Y", log);
    a.SetSuperCommander(outer);
    EXPECT_EQ(a.GetSuperCommander(), outer);
    delete outer;
    // With the link gone, A falls back to its parent, and the workspace is again reached through
    // W.
    EXPECT_EQ(a.GetSuperCommander(), &w);
    EXPECT_TRUE(a.PostCommand(ZAF::FourCC("Wksp")));
}
