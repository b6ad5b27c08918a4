#pragma once
#include <atomic>
#include <memory>
#include "ProcessWideEditors.h"

namespace Vantrel {

// The one object of a drag tool class in the process: made on first use under one recursive
// mutex (the slot is tested before and after locking) and released with the other tools when
// the module unloads.
template <class Tool>
class ToolSingleton {
public:
    static Tool* GetInstance() {
        static std::atomic<Editor*> slot{nullptr};
        Editor* tool = slot.load(std::memory_order_acquire);
        if (!tool) tool = ProcessWideEditors::Make(slot, [] { return std::unique_ptr<Editor>(new Tool()); });
        return static_cast<Tool*>(tool);
    }
};

}  // namespace Vantrel
