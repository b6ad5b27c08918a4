#include "TrimEditor.h"
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

TrimEditor* TrimEditor::GetInstance() {
    static std::atomic<bool> created{false};
    static TrimEditor* instance = nullptr;
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        qorcore::threads::RecursiveLock lock(mutex);
        if (!created.load()) {
            instance = new TrimEditor();
            created.store(true);
        }
    }
    return instance;
}

}  // namespace Vantrel
