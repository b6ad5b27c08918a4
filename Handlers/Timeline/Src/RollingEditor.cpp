#include "RollingEditor.h"
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

RollingEditor* RollingEditor::GetInstance() {
    static std::atomic<bool> created{false};
    static RollingEditor* instance = nullptr;
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        qorcore::threads::RecursiveLock lock(mutex);
        if (!created.load()) {
            instance = new RollingEditor();
            created.store(true);
        }
    }
    return instance;
}

}  // namespace Vantrel
