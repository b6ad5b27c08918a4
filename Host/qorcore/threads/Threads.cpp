#include "qorcore/threads/Threads.h"
#include <memory>
#include "qorcore/loop/UILoop.h"

namespace qorcore::threads {

void AsyncCallFromMainThread(std::function<void()> call) { loop::UILoop::Instance().Post(std::move(call)); }

void AsyncCallFromMainThread(std::function<void()> call, std::uint32_t delayMs) {
    // Posted from the UI thread's own loop: a one-shot timer that takes itself away first.
    auto id = std::make_shared<loop::UILoop::TimerID>(0);
    loop::UILoop::Instance().Post([call = std::move(call), id, delayMs]() mutable {
        *id = loop::UILoop::Instance().SetTimer(delayMs, [call, id]() {
            loop::UILoop::Instance().KillTimer(*id);
            call();
        });
    });
}

}  // namespace qorcore::threads
