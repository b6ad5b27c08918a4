#pragma once
#include <atomic>
#include <memory>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

// The one object of a drag tool class in the process: made on first use under the class's own
// recursive mutex (the created flag is tested before and after locking) and kept until the
// library is unloaded (at process exit, or when the host lets the module go).
template <class Tool>
class ToolSingleton {
public:
    static Tool* GetInstance() {
        static std::atomic<bool> created{false};
        static std::unique_ptr<Tool> instance;
        static qorcore::threads::RecursiveMutex mutex;
        if (!created.load()) {
            qorcore::threads::RecursiveLock lock(mutex);
            if (!created.load()) {
                instance.reset(new Tool());
                created.store(true);
            }
        }
        return instance.get();
    }
};

}  // namespace Vantrel
