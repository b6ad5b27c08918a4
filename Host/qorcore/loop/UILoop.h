#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include "HostExport.h"

namespace qorcore::loop {

// The one UI loop of the process. It owns posted work (messages, calls from other threads,
// posted commands), timers and the idle message.
//
// Under the test clock (the default) nothing happens by itself: a test runs what is pending,
// advances the clock by N ms (firing due timers in time order, running pending work between
// them) or runs until idle. Under the real clock the host program drives it from wall time.
class HOST_API UILoop {
public:
    using Task = std::function<void()>;
    using TimerID = std::uint64_t;
    using IdleID = std::uint64_t;
    // An idle handler returns true while it has more idle work to do.
    using IdleHandler = std::function<bool()>;
    enum class ClockMode { Test, Real };

    static UILoop& Instance();

    // Queues a task; safe from any thread.
    void Post(Task task);
    bool HasPending() const;

    // A repeating timer, first due intervalMs from now. Returns a non-zero id.
    TimerID SetTimer(std::uint32_t intervalMs, Task callback);
    void KillTimer(TimerID id);
    bool IsTimerActive(TimerID id) const;
    std::size_t ActiveTimerCount() const;

    IdleID AddIdleHandler(IdleHandler handler);
    void RemoveIdleHandler(IdleID id);
    bool HasIdleHandler(IdleID id) const;

    void SetClockMode(ClockMode mode);
    ClockMode GetClockMode() const;
    // Milliseconds since the loop's clock started.
    std::int64_t NowMs() const;
    // Under the test clock only moves the clock forward; under the real clock sleeps.
    void Sleep(std::uint32_t ms);

    // Runs queued tasks, including those they queue, up to a bound. Returns how many ran.
    std::size_t RunPending();
    // Runs at most maxTasks queued tasks (one step of the loop when 1).
    std::size_t RunPending(std::size_t maxTasks);
    // Test clock: moves time forward by ms, firing each due timer at its time.
    void Advance(std::uint32_t ms);
    // Fires the timers that are due now (real clock use).
    std::size_t FireDueTimers();
    // Sends one idle message to every idle handler; returns how many want more.
    std::size_t RunIdle();
    // Runs pending work and idle rounds until nothing is pending and no idle handler wants more.
    void RunUntilIdle(std::size_t maxRounds = 100000);

    // Drops every task, timer and idle handler and restarts the test clock at zero.
    void Reset();

    UILoop(const UILoop&) = delete;
    UILoop& operator=(const UILoop&) = delete;

private:
    UILoop();
    ~UILoop();
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace qorcore::loop
