#include <gtest/gtest.h>
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

using namespace qorcore::messaging;

namespace {
struct PingMessage : MessageImpl<PingMessage> {
    int value = 0;
};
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
    AddListener("test.station", &r);
    PingMessage m;
    m.value = 1;
    BroadcastMessage("test.station", m);
    EXPECT_EQ(r.got, std::vector<int>{1});
    m.value = 2;
    PostMessageToUIThread("test.station", m);
    m.value = 3;  // the post copied the message
    EXPECT_EQ(r.got.size(), 1u);
    loop.RunPending();
    EXPECT_EQ(r.got, (std::vector<int>{1, 2}));
}
