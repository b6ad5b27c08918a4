#include "ProcessWideEditors.h"
#include <new>
#include <vector>
#include "qorcore/threads/Threads.h"

namespace Vantrel {

namespace {

qorcore::threads::RecursiveMutex& Mutex() {
    static qorcore::threads::RecursiveMutex mutex;
    return mutex;
}

using SlotList = std::vector<std::atomic<Editor*>*>;

// The slots that hold a tool, in the order they were filled. Never destroyed, so it still
// stands when the module's unload hook releases the tools.
SlotList& FilledSlots() {
    alignas(SlotList) static unsigned char storage[sizeof(SlotList)];
    static auto* slots = new (storage) SlotList();
    return *slots;
}

}  // namespace

Editor* ProcessWideEditors::Make(std::atomic<Editor*>& slot, std::unique_ptr<Editor> (*create)()) {
    qorcore::threads::RecursiveLock lock(Mutex());
    if (Editor* made = slot.load(std::memory_order_acquire)) return made;
    std::unique_ptr<Editor> editor = create();
    FilledSlots().push_back(&slot);
    slot.store(editor.get(), std::memory_order_release);
    return editor.release();
}

void ProcessWideEditors::ReleaseAll() {
    qorcore::threads::RecursiveLock lock(Mutex());
    auto& slots = FilledSlots();
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) delete (*it)->exchange(nullptr, std::memory_order_acq_rel);
    SlotList().swap(slots);
}

}  // namespace Vantrel
