/*
 * Checks playback through players that share one engine per played object, with the loop's clock
 * standing in for real time. Commands go to a player, the state and position are read back as the
 * clock is moved by hand, and messages are gathered from the player's station. Stopping takes
 * effect only after a latency, which the fixture fixes at 40 ms, so the expected times follow from
 * it.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "RUV/Player.h"
#include "YM/PlaybackEngine.h"
#include "YM/PlayerMessages.h"
#include "ZAF/PlayerControl.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

using namespace qorcore::classref;
using qormediatypes::TickTime;

namespace {

struct IThing : public virtual Unknown {
    static constexpr GUID kIID = MakeGUID(0x7E570001, 0, 0, 1);
};
struct Thing : RefCounted<IThing> {};

// Lets the tests state positions in milliseconds, the unit the loop's clock is advanced in.
constexpr std::int64_t kTicksPerMs = TickTime::kTicksPerSecond / 1000;

// State names and position kinds go into separate lists, so the order within each is kept but not
// the order between them.
struct MessageLog : qorcore::messaging::Listener {
    std::vector<std::string> names;
    std::vector<std::uint32_t> kinds;
    void ReceiveMessage(const qorcore::messaging::Message& m) override {
        if (qorcore::messaging::MessageCast<YM::PlayerIsPlayingMessage>(m)) names.push_back("playing");
        if (qorcore::messaging::MessageCast<YM::PlayerIsStoppedMessage>(m)) names.push_back("stopped");
        if (auto* p = qorcore::messaging::MessageCast<YM::PlayerPositionChangedMessage>(m)) kinds.push_back(p->kind);
    }
};

struct PlayerTest : ::testing::Test {
    qorcore::loop::UILoop& loop = qorcore::loop::UILoop::Instance();
    // The object being played; the tests need nothing from it but its identity.
    InterfaceRef<Unknown> sequence{InterfaceRef<IThing>(new Thing())};
    void SetUp() override {
        // The loop is a single shared instance, so it is reset before and after each test to keep
        // time and timers from carrying over.
        loop.Reset();
        YM::PlaybackEngine::SetStopLatencyMs(40);
    }
    void TearDown() override { loop.Reset(); }
    std::shared_ptr<RUV::Player> MakePlayer() {
        // Asks for the engine by object, so two players made in one test get the same one.
        return std::make_shared<RUV::Player>(YM::PlaybackEngine::ForObject(sequence));
    }
};

}  // namespace

TEST_F(PlayerTest, PlaysOnTheLoopClockAndStopsAfterTheLatency) {
    auto player = MakePlayer();
    MessageLog log;
    qorcore::messaging::AddListener(player->GetStationID(), &log);
    EXPECT_TRUE(player->IsStopped());
    player->SetPosition(TickTime(1000 * kTicksPerMs));
    player->StartPlayback();
    EXPECT_EQ(player->GetState(), YM::kPlayerState_Playing);
    loop.Advance(200);
    EXPECT_EQ(player->GetCurrentPosition(), TickTime(1200 * kTicksPerMs));

    player->StopPlayback();
    EXPECT_EQ(player->GetState(), YM::kPlayerState_Stopping);
    loop.Sleep(39);  // the clock moves; no timer needs to run for the state to settle
    EXPECT_FALSE(player->IsStopped());
    loop.Sleep(1);
    EXPECT_TRUE(player->IsStopped());
    // Playback runs on through the latency: 1000 + 200 + 40 = 1240 ms. The further 500 ms below
    // must add nothing.
    EXPECT_EQ(player->GetCurrentPosition(), TickTime(1240 * kTicksPerMs));
    loop.Advance(500);
    EXPECT_EQ(player->GetCurrentPosition(), TickTime(1240 * kTicksPerMs));

    // Runs what is still pending before the log is read.
    loop.RunPending();
    ASSERT_GE(log.names.size(), 2u);
    EXPECT_EQ(log.names.front(), "playing");
    EXPECT_EQ(log.names.back(), "stopped");
    EXPECT_EQ(log.kinds.front(), YM::kPositionChange_Set);
    EXPECT_EQ(log.kinds.back(), YM::kPositionChange_Playback);
}

TEST_F(PlayerTest, PlayersOfOneObjectShareAnEngineThatStopAllStops) {
    auto a = MakePlayer();
    auto b = MakePlayer();
    EXPECT_TRUE(a->GetIPlayer() == b->GetIPlayer());
    EXPECT_EQ(a->GetStationID(), b->GetStationID());
    a->StartPlayback();
    EXPECT_FALSE(b->IsStopped());
    // The counter is static and may already have been raised, so only its increase is checked.
    const unsigned before = ZAF::PlayerControl::StopAllPlayersCount();
    ZAF::PlayerControl::StopAllPlayers();
    EXPECT_EQ(ZAF::PlayerControl::StopAllPlayersCount(), before + 1);
    loop.Sleep(40);
    EXPECT_TRUE(b->IsStopped());

    // The object itself stays alive here, so the failed lookup shows that the engine went away
    // with its last player.
    const Unknown* identity = sequence.Identity();
    a.reset();
    b.reset();
    EXPECT_FALSE(YM::PlaybackEngine::Find(identity));
}

TEST_F(PlayerTest, PlayCommandTogglesAndStepsStayAtOrAfterZero) {
    auto player = MakePlayer();
    // Four characters packed with the first in the highest byte, giving 0x506C6179.
    constexpr std::uint32_t kPlay = ('P' << 24) | ('l' << 16) | ('a' << 8) | 'y';
    EXPECT_TRUE(player->HandlePlayCommand(kPlay, qormediatypes::kTime_Zero));
    EXPECT_FALSE(player->IsStopped());
    EXPECT_TRUE(player->HandlePlayCommand(kPlay, qormediatypes::kTime_Zero));
    loop.Sleep(40);
    EXPECT_TRUE(player->IsStopped());
    EXPECT_FALSE(player->HandlePlayCommand(1234, qormediatypes::kTime_Zero));
    player->SetPosition(TickTime(10));
    // 10 - 100 would be -90 ticks; the position is held at zero.
    player->Step(TickTime(-100));
    EXPECT_EQ(player->GetCurrentPosition(), qormediatypes::kTime_Zero);
}
