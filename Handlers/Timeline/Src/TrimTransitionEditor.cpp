#include "TrimTransitionEditor.h"
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

TrimTransitionEditor* TrimTransitionEditor::GetInstance() {
    static std::atomic<bool> created{false};
    static TrimTransitionEditor* instance = nullptr;
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        qorcore::threads::RecursiveLock lock(mutex);
        if (!created.load()) {
            instance = new TrimTransitionEditor();
            created.store(true);
        }
    }
    return instance;
}

}  // namespace Vantrel
