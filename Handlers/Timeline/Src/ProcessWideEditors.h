#pragma once
#include <atomic>
#include <memory>
#include "Editor.h"

namespace Vantrel {

// Keeps the process-wide drag tools (ToolSingleton): each is made once, under one recursive
// mutex, and all are released together when the module unloads; the next use makes a new one.
class ProcessWideEditors {
public:
    // The tool in the slot, made by create when the slot is still empty.
    static Editor* Make(std::atomic<Editor*>& slot, std::unique_ptr<Editor> (*create)());
    // Deletes every tool made so far. Only while no edit is in progress.
    static void ReleaseAll();
};

}  // namespace Vantrel
