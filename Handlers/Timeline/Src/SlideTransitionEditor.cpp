#include "SlideTransitionEditor.h"
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

SlideTransitionEditor* SlideTransitionEditor::GetInstance() {
    static std::atomic<bool> created{false};
    static SlideTransitionEditor* instance = nullptr;
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        qorcore::threads::RecursiveLock lock(mutex);
        if (!created.load()) {
            instance = new SlideTransitionEditor();
            created.store(true);
        }
    }
    return instance;
}

}  // namespace Vantrel
