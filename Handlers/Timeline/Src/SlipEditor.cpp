#include "SlipEditor.h"
#include <atomic>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

SlipEditor* SlipEditor::GetInstance() {
    static std::atomic<bool> created{false};
    static SlipEditor* instance = nullptr;
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        qorcore::threads::RecursiveLock lock(mutex);
        if (!created.load()) {
            instance = new SlipEditor();
            created.store(true);
        }
    }
    return instance;
}

}  // namespace Vantrel
