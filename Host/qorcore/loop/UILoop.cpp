#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>
#include <algorithm>

namespace qorcore::loop {

struct UILoop::State {
    struct Timer {
        std::uint32_t interval;
        std::int64_t due;
        Task callback;
    };
    mutable std::recursive_mutex mutex;
    std::deque<Task> tasks;
    std::map<TimerID, Timer> timers;
    std::map<IdleID, IdleHandler> idle;
    std::uint64_t nextId = 1;
    ClockMode mode = ClockMode::Test;
    std::int64_t testNow = 0;
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
};

UILoop::UILoop() : mState(std::make_unique<State>()) {}
UILoop::~UILoop() = default;

UILoop& UILoop::Instance() {
    static UILoop* loop = new UILoop();  // lives for the whole process
    return *loop;
}

void UILoop::Post(Task task) {
    std::lock_guard lock(mState->mutex);
    mState->tasks.push_back(std::move(task));
}

bool UILoop::HasPending() const {
    std::lock_guard lock(mState->mutex);
    return !mState->tasks.empty();
}

UILoop::TimerID UILoop::SetTimer(std::uint32_t intervalMs, Task callback) {
    std::lock_guard lock(mState->mutex);
    const TimerID id = mState->nextId++;
    const std::uint32_t interval = intervalMs == 0 ? 1 : intervalMs;
    mState->timers[id] = State::Timer{interval, NowMs() + interval, std::move(callback)};
    return id;
}

void UILoop::KillTimer(TimerID id) {
    std::lock_guard lock(mState->mutex);
    mState->timers.erase(id);
}

bool UILoop::IsTimerActive(TimerID id) const {
    std::lock_guard lock(mState->mutex);
    return mState->timers.count(id) != 0;
}

std::size_t UILoop::ActiveTimerCount() const {
    std::lock_guard lock(mState->mutex);
    return mState->timers.size();
}

UILoop::IdleID UILoop::AddIdleHandler(IdleHandler handler) {
    std::lock_guard lock(mState->mutex);
    const IdleID id = mState->nextId++;
    mState->idle[id] = std::move(handler);
    return id;
}

void UILoop::RemoveIdleHandler(IdleID id) {
    std::lock_guard lock(mState->mutex);
    mState->idle.erase(id);
}

bool UILoop::HasIdleHandler(IdleID id) const {
    std::lock_guard lock(mState->mutex);
    return mState->idle.count(id) != 0;
}

void UILoop::SetClockMode(ClockMode mode) {
    std::lock_guard lock(mState->mutex);
    mState->mode = mode;
    mState->realStart = std::chrono::steady_clock::now() - std::chrono::milliseconds(mState->testNow);
}

UILoop::ClockMode UILoop::GetClockMode() const { return mState->mode; }

std::int64_t UILoop::NowMs() const {
    std::lock_guard lock(mState->mutex);
    if (mState->mode == ClockMode::Test) return mState->testNow;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 mState->realStart)
        .count();
}

void UILoop::Sleep(std::uint32_t ms) {
    if (mState->mode == ClockMode::Test) {
        std::lock_guard lock(mState->mutex);
        mState->testNow += ms;
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

std::size_t UILoop::RunPending() {
    constexpr std::size_t kBound = 1000000;  // guards against a task that re-posts itself forever
    return RunPending(kBound);
}

std::size_t UILoop::RunPending(std::size_t maxTasks) {
    std::size_t ran = 0;
    while (ran < maxTasks) {
        Task task;
        {
            std::lock_guard lock(mState->mutex);
            if (mState->tasks.empty()) break;
            task = std::move(mState->tasks.front());
            mState->tasks.pop_front();
        }
        task();
        ++ran;
    }
    return ran;
}

std::size_t UILoop::FireDueTimers() {
    std::size_t fired = 0;
    const std::int64_t now = NowMs();
    // Fire in due order; a timer killed by another's callback does not fire.
    for (;;) {
        TimerID id = 0;
        Task callback;
        {
            std::lock_guard lock(mState->mutex);
            std::int64_t best = now + 1;
            for (auto& [tid, t] : mState->timers)
                if (t.due <= now && t.due < best) {
                    best = t.due;
                    id = tid;
                }
            if (id == 0) break;
            auto& t = mState->timers[id];
            t.due += t.interval;
            if (t.due <= now) t.due = now + t.interval;  // a late timer fires once, not in a burst
            callback = t.callback;
        }
        callback();
        ++fired;
        RunPending();
    }
    return fired;
}

void UILoop::Advance(std::uint32_t ms) {
    RunPending();
    std::int64_t target;
    {
        std::lock_guard lock(mState->mutex);
        target = mState->testNow + ms;
    }
    for (;;) {
        TimerID id = 0;
        Task callback;
        {
            std::lock_guard lock(mState->mutex);
            std::int64_t best = target + 1;
            for (auto& [tid, t] : mState->timers)
                if (t.due <= target && t.due < best) {
                    best = t.due;
                    id = tid;
                }
            if (id == 0) {
                mState->testNow = std::max(mState->testNow, target);
                break;
            }
            auto& t = mState->timers[id];
            mState->testNow = std::max(mState->testNow, t.due);
            t.due += t.interval;
            callback = t.callback;
        }
        callback();
        RunPending();
    }
}

std::size_t UILoop::RunIdle() {
    std::vector<std::pair<IdleID, IdleHandler>> handlers;
    {
        std::lock_guard lock(mState->mutex);
        handlers.assign(mState->idle.begin(), mState->idle.end());
    }
    std::size_t wantMore = 0;
    for (auto& [id, handler] : handlers) {
        {
            std::lock_guard lock(mState->mutex);
            if (!mState->idle.count(id)) continue;  // removed by an earlier handler
        }
        if (handler()) ++wantMore;
    }
    return wantMore;
}

void UILoop::RunUntilIdle(std::size_t maxRounds) {
    for (std::size_t round = 0; round < maxRounds; ++round) {
        RunPending();
        const std::size_t more = RunIdle();
        if (more == 0 && !HasPending()) {
            // Media work on the worker threads finishes into the loop: idle includes it.
            auto& workers = threads::WorkerPool::Instance();
            if (workers.Outstanding() == 0) break;
            workers.WaitIdle();
        }
    }
}

void UILoop::Reset() {
    std::lock_guard lock(mState->mutex);
    mState->tasks.clear();
    mState->timers.clear();
    mState->idle.clear();
    mState->mode = ClockMode::Test;
    mState->testNow = 0;
}

}  // namespace qorcore::loop
