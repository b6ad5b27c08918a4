#include "qorcore/threads/Threads.h"
#include "qorcore/loop/UILoop.h"

namespace qorcore::threads {

void AsyncCallFromMainThread(std::function<void()> call) { loop::UILoop::Instance().Post(std::move(call)); }

}  // namespace qorcore::threads
