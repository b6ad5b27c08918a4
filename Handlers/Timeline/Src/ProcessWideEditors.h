#pragma once
#include <atomic>
#include <memory>
#include "Editor.h"

namespace Vantrel {

// Holds the process-wide drag tools: each is made on first use, once, under one recursive
// mutex, and all are released together when the module unloads (the next use makes a new one).
class ProcessWideEditors {
public:
    template <class T>
    static T* Get() {
        static std::atomic<Editor*> slot{nullptr};
        Editor* editor = slot.load(std::memory_order_acquire);
        if (!editor) editor = Make(slot, [] { return std::unique_ptr<Editor>(new T()); });
        return static_cast<T*>(editor);
    }

    // Deletes every tool made so far. Only while no edit is in progress.
    static void ReleaseAll();

private:
    static Editor* Make(std::atomic<Editor*>& slot, std::unique_ptr<Editor> (*create)());
};

}  // namespace Vantrel
