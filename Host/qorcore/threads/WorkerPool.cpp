/*
 * Runs submitted jobs on a fixed set of threads fed from one queue. Submit queues a job and wakes
 * a thread; Run takes jobs in the order they came and runs them outside the lock, so they may
 * overlap and finish in another order.
 */
#include "qorcore/threads/WorkerPool.h"
#include "HostPolicy.h"

namespace qorcore::threads {

WorkerPool& WorkerPool::Instance() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        // Jobs still queued are dropped unrun; a job already running is finished before its thread
        // can be joined.
        mJobs.clear();
    }
    mWork.notify_all();
    for (std::thread& t : mThreads) t.join();
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mMutex);
        if (mStopping) return;
        if (mThreads.empty())
            for (int i = 0; i < host::policy::kMediaWorkerThreads; ++i) mThreads.emplace_back([this] { Run(); });
        mJobs.push_back(std::move(job));
        ++mOutstanding;
    }
    mWork.notify_one();
}

std::size_t WorkerPool::Outstanding() const {
    std::lock_guard lock(mMutex);
    return mOutstanding;
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return mOutstanding == 0 || mStopping; });
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mMutex);
            mWork.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            if (mStopping) return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
        }
        job();
        // Destroys the job's captures before the count drops, so an outstanding count of zero also
        // means they are released.
        job = nullptr;
        {
            std::lock_guard lock(mMutex);
            --mOutstanding;
        }
        mIdle.notify_all();
    }
}

}  // namespace qorcore::threads
