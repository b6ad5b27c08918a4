#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include "HostExport.h"

namespace qorcore::threads {

// Queues a call to run later on the UI thread (the UI loop); returns at once.
HOST_API void AsyncCallFromMainThread(std::function<void()> call);
// The same, run delayMs after the UI loop takes it.
HOST_API void AsyncCallFromMainThread(std::function<void()> call, std::uint32_t delayMs);

class RecursiveMutex {
public:
    void lock() { mMutex.lock(); }
    void unlock() { mMutex.unlock(); }
    bool try_lock() { return mMutex.try_lock(); }

private:
    std::recursive_mutex mMutex;
};

using RecursiveLock = std::lock_guard<RecursiveMutex>;

}  // namespace qorcore::threads
