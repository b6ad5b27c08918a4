#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>
#include "HostExport.h"

namespace qorcore::threads {

// The worker threads that media work (decoding) runs on, off the UI thread. A job takes and
// gives plain data only: what it produces reaches the UI through the UI loop (UILoop::Post).
// The threads start with the first job and end with the process.
class HOST_API WorkerPool {
public:
    static WorkerPool& Instance();
    ~WorkerPool();

    void Submit(std::function<void()> job);
    // Jobs submitted and not yet finished.
    std::size_t Outstanding() const;
    // Blocks until every job submitted so far has finished (tests and the headless host use it
    // to let media work finish before they look).
    void WaitIdle();

private:
    WorkerPool() = default;
    void Run();

    mutable std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mIdle;
    std::deque<std::function<void()>> mJobs;
    std::size_t mOutstanding = 0;
    bool mStopping = false;
    std::vector<std::thread> mThreads;
};

}  // namespace qorcore::threads
