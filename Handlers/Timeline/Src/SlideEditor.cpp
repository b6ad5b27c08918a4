#include "SlideEditor.h"
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

SlideEditor* SlideEditor::GetInstance() {
    static std::atomic<bool> created{false};
    static SlideEditor* instance = nullptr;
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        qorcore::threads::RecursiveLock lock(mutex);
        if (!created.load()) {
            instance = new SlideEditor();
            created.store(true);
        }
    }
    return instance;
}

}  // namespace Vantrel
