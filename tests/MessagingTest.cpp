/*
 * Drives the message stations through local listeners that log what reaches them, and compares the
 * logs with the expected order. It covers direct broadcasts, posts that wait for the UI loop,
 * listeners that leave or die, unique station names and message ids. Stations and the loop are
 * shared by the whole process, so the tests that post reset the loop first, and the tests use
 * different station names to keep out of each other's way.
 */
#include <gtest/gtest.h>
#include <set>
#include <functional>
#include <memory>
#include <string>
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

using namespace qorcore::messaging;

namespace {
struct PingMessage : MessageImpl<PingMessage> {
    int value = 0;
};
// Keeps the values of pings only: the cast gives null for another message type, and the message is
// then ignored.
struct Recorder : Listener {
    std::vector<int> got;
    void ReceiveMessage(const Message& m) override {
        if (auto* p = MessageCast<PingMessage>(m)) got.push_back(p->value);
    }
};
}  // namespace

TEST(Messaging, BroadcastIsSynchronousAndPostWaitsForTheLoop) {
    auto& loop = qorcore::loop::UILoop::Instance();
    loop.Reset();
    Recorder r;
    // The station is handed a raw pointer to a stack object, and no RemoveListener follows; the
    // listener has to leave the station when it is destroyed.
    AddListener("test.station", &r);
    PingMessage m;
    m.value = 1;
    BroadcastMessage("test.station", m);
    EXPECT_EQ(r.got, std::vector<int>{1});
    m.value = 2;
    PostMessageToUIThread("test.station", m);
    m.value = 3;  // the post copied the message
    // The log still holds only the broadcast value, so the post was queued and not delivered on
    // the spot.
    EXPECT_EQ(r.got.size(), 1u);
    loop.RunPending();
    EXPECT_EQ(r.got, (std::vector<int>{1, 2}));
}

namespace {
struct PongMessage : MessageImpl<PongMessage> {};

// Records deliveries in one shared log and runs an optional action on each.
struct Actor : Listener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> onReceive;
    void ReceiveMessage(const Message& m) override {
        // Logged before the action runs, so whatever a nested broadcast causes appears after this
        // entry.
        log->push_back(name + (MessageCast<PingMessage>(m) ? ":ping" : ":other"));
        if (onReceive) {
            // The action leaves the member before it runs, because the re-entrant case sends a
            // message back to this same actor while the action is still on the stack. Run from the
            // member, it would broadcast again without end.
            auto action = std::move(onReceive);  // once
            action();
        }
    }
};
}  // namespace

// The delivery rules of a broadcast, one row each.
TEST(Messaging, BroadcastDeliveryRules) {
    struct Case {
        const char* rule;
        // Given the two listeners (first joined first) and the station, arranges the first
        // listener's action; returns the expected log.
        std::function<std::vector<std::string>(std::unique_ptr<Actor>&, std::unique_ptr<Actor>&, const StationName&)>
            arrange;
    };
    const Case cases[] = {
        {"every listener receives it in joining order, before the call returns",
         [](auto&, auto&, const StationName&) { return std::vector<std::string>{"a:ping", "b:ping"}; }},
        {"a listener destroyed during the broadcast is skipped",
         [](auto& a, auto& b, const StationName&) {
             // Captures the test's own unique_ptr by reference, so the reset destroys the second
             // listener while the outer broadcast has yet to reach it.
             a->onReceive = [&b] { b.reset(); };
             return std::vector<std::string>{"a:ping"};
         }},
        {"a listener removed during the broadcast is skipped",
         [](auto& a, auto& b, const StationName& s) {
             // Here the listener stays alive and only leaves the station, so a skip cannot be put
             // down to its destruction.
             a->onReceive = [&b, s] { RemoveListener(s, b.get()); };
             return std::vector<std::string>{"a:ping"};
         }},
        {"a broadcast from a receiver is delivered at once (re-entrant)",
         [](auto& a, auto&, const StationName& s) {
             a->onReceive = [s] { BroadcastMessage(s, PongMessage()); };
             // a logs the ping, then its action sends a pong that reaches a and b before the outer
             // broadcast goes on; b therefore sees the pong ahead of the ping.
             return std::vector<std::string>{"a:ping", "a:other", "b:other", "b:ping"};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // A station of its own for each row, so a listener or a leftover from one row cannot show
        // up in the next.
        const StationName station = RegisterUniqueStation("rules");
        // Declared before the actors, which hold a pointer to it, so it outlives them.
        std::vector<std::string> log;
        auto a = std::make_unique<Actor>();
        auto b = std::make_unique<Actor>();
        a->log = b->log = &log;
        a->name = "a";
        b->name = "b";
        AddListener(station, a.get());
        AddListener(station, b.get());
        const auto expected = c.arrange(a, b, station);
        BroadcastMessage(station, PingMessage());
        EXPECT_EQ(log, expected);
        DisposeStation(station);
    }
}

TEST(Messaging, ListenersLeaveEveryStationWhenDestroyed) {
    auto first = std::make_unique<Recorder>();
    AddListener("test.one", first.get());
    AddListener("test.two", first.get());
    Recorder second;
    AddListener("test.two", &second);
    EXPECT_EQ(ListenerCount("test.one"), 1u);
    // Destruction alone must clear both stations; neither was left by hand.
    first.reset();
    EXPECT_EQ(ListenerCount("test.one"), 0u);
    EXPECT_EQ(ListenerCount("test.two"), 1u);
    PingMessage m;
    m.value = 5;
    BroadcastMessage("test.two", m);  // reaches only the live listener
    EXPECT_EQ(second.got, std::vector<int>{5});
    RemoveListener("test.two", &second);
}

TEST(Messaging, PostedCopiesArriveOnlyWhenTheLoopRuns) {
    auto& loop = qorcore::loop::UILoop::Instance();
    loop.Reset();
    Recorder r;
    AddListener("test.post", &r);
    std::vector<bool> flags;
    SetPostObserver([&](const StationName&, const Message&, bool flag) { flags.push_back(flag); });
    {
        PingMessage m;
        m.value = 8;
        PostMessageToUIThread("test.post", m, false);
    }  // the original is gone; the copy still arrives
    // The observer refers to the local flags, so it is taken off before they go out of scope. It
    // was called at posting time: the flag is checked below before the loop has run.
    SetPostObserver({});
    EXPECT_TRUE(r.got.empty());
    EXPECT_EQ(flags, std::vector<bool>{false});
    loop.Advance(0);
    EXPECT_EQ(r.got, std::vector<int>{8});
    RemoveListener("test.post", &r);
}

TEST(Messaging, UniqueStationsAreDistinctUntilDisposed) {
    Recorder r;
    const StationName s1 = RegisterUniqueStation("panel");
    const StationName s2 = RegisterUniqueStation("panel");
    EXPECT_FALSE(s1 == s2);
    EXPECT_TRUE(IsStationRegistered(s1));
    AddListener(s1, &r);
    // Disposing the station also drops its listeners, so r needs no removal of its own.
    DisposeStation(s1);
    EXPECT_FALSE(IsStationRegistered(s1));
    EXPECT_FALSE(IsListening(s1, &r));
    EXPECT_TRUE(IsStationRegistered(s2));
    DisposeStation(s2);
}

TEST(Messaging, IdsComeFromTypeNamesAndCollisionsAreRefused) {
    EXPECT_NE(PingMessage::ID(), PongMessage::ID());
    EXPECT_EQ(PingMessage::ID(), HashMessageTypeNameToMessageID(PingMessage().TypeName()));
    PongMessage pong;
    EXPECT_EQ(MessageCast<PingMessage>(pong), nullptr);
    // Names a letter apart get ids of their own.
    std::set<MessageID> ids;
    // insert reports false for an id already in the set, so a collision fails with the name that
    // caused it. The names differ by letter, case, order or length.
    for (const char* name : {"Test::A", "Test::B", "Test::a", "Test::AB", "Test::BA", "Tesu::A", "Test:A"})
        EXPECT_TRUE(ids.insert(HashMessageTypeNameToMessageID(name)).second) << name;
}
