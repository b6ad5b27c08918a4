#include "RateEditor.h"
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

RateEditor* RateEditor::GetInstance() {
    static std::atomic<bool> created{false};
    static RateEditor* instance = nullptr;
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        qorcore::threads::RecursiveLock lock(mutex);
        if (!created.load()) {
            instance = new RateEditor();
            created.store(true);
        }
    }
    return instance;
}

}  // namespace Vantrel
