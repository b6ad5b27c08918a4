#pragma once
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

// The one object of a drag tool class in the process: made on first use under the class's own
// recursive mutex (the created flag is tested before and after locking) and never destroyed.
template <class Tool>
class ToolSingleton {
public:
    static Tool* GetInstance() {
        static std::atomic<bool> created{false};
        static Tool* instance = nullptr;
        static qorcore::threads::RecursiveMutex mutex;
        if (!created.load()) {
            qorcore::threads::RecursiveLock lock(mutex);
            if (!created.load()) {
                instance = new Tool();
                created.store(true);
            }
        }
        return instance;
    }
};

}  // namespace Vantrel
