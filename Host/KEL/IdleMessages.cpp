/*
 * Keeps one handler on the UI loop that broadcasts an idle message each round and reports whether
 * another round is wanted.
 */
#include "KEL/IdleMessages.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

namespace KEL {

namespace {
qorcore::loop::UILoop::IdleID gIdleHandler = 0;
}

void EnsureIdleMessages() {
    auto& loop = qorcore::loop::UILoop::Instance();
    if (gIdleHandler != 0 && loop.HasIdleHandler(gIdleHandler)) return;
    gIdleHandler = loop.AddIdleHandler([] {
        bool more = false;
        ApplicationIdleMessage idle;
        // Points at a local of this round, so receivers may write it only during the broadcast.
        idle.moreWanted = &more;
        qorcore::messaging::BroadcastMessage(kStation_Idle, idle);
        return more;
    });
}

}  // namespace KEL
