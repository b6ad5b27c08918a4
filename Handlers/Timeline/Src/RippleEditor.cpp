#include "RippleEditor.h"
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

RippleEditor* RippleEditor::GetInstance() {
    static std::atomic<bool> created{false};
    static RippleEditor* instance = nullptr;
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        qorcore::threads::RecursiveLock lock(mutex);
        if (!created.load()) {
            instance = new RippleEditor();
            created.store(true);
        }
    }
    return instance;
}

}  // namespace Vantrel
