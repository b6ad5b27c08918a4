/*
 * Exercises the UI loop on a test clock, so timer order and times can be checked exactly without
 * waiting. Callbacks append to a log that the tests compare entry by entry. The loop is one shared
 * instance, so the fixture resets it before and after each test to keep timers, handlers and time
 * from carrying over.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "qorcore/loop/UILoop.h"

using qorcore::loop::UILoop;

namespace {
struct UILoopTest : ::testing::Test {
    UILoop& loop = UILoop::Instance();
    std::vector<std::string> log;
    void SetUp() override { loop.Reset(); }
    void TearDown() override { loop.Reset(); }
};
}  // namespace

TEST_F(UILoopTest, AdvanceFiresTimersAtTheirTimesWithPendingWorkBetween) {
    loop.SetTimer(30, [&] { log.push_back("30ms@" + std::to_string(loop.NowMs())); });
    loop.SetTimer(20, [&] {
        log.push_back("20ms@" + std::to_string(loop.NowMs()));
        loop.Post([&] { log.push_back("posted@" + std::to_string(loop.NowMs())); });
    });
    loop.Advance(60);
    // Both timers fall due at 60, and the 30 ms one, set first, runs first. Work posted by a timer
    // runs before the clock moves on, hence posted@20.
    EXPECT_EQ(log, (std::vector<std::string>{"20ms@20", "posted@20", "30ms@30", "20ms@40", "posted@40", "30ms@60",
                                             "20ms@60", "posted@60"}));
    EXPECT_EQ(loop.NowMs(), 60);
}

TEST_F(UILoopTest, AKilledTimerStopsAndSleepOnlyMovesTheTestClock) {
    UILoop::TimerID second = 0;
    const auto first = loop.SetTimer(10, [&] {
        log.push_back("first");
        loop.KillTimer(second);
    });
    second = loop.SetTimer(10, [&] { log.push_back("second"); });
    loop.Advance(10);
    EXPECT_EQ(log, std::vector<std::string>{"first"});  // killed by the first before its turn
    loop.KillTimer(first);
    EXPECT_EQ(loop.ActiveTimerCount(), 0u);
    for (int i = 0; i < 50; ++i) loop.Sleep(5);  // instant under the test clock
    // 10 ms from Advance plus 50 sleeps of 5 ms.
    EXPECT_EQ(loop.NowMs(), 260);
}

TEST_F(UILoopTest, RunUntilIdleSendsIdleUntilNoHandlerWantsMore) {
    int rounds = 0;
    // Returns true in rounds 1 and 2 and false in round 3, which ends the idling.
    loop.AddIdleHandler([&] { return ++rounds < 3; });
    loop.Post([&] { log.push_back("pending"); });
    loop.RunUntilIdle();
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(log, std::vector<std::string>{"pending"});
    EXPECT_EQ(loop.NowMs(), 0);  // idle work does not move the clock
}
