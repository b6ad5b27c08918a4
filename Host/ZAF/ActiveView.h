#pragma once
#include <cstddef>
#include "HostExport.h"

namespace ZAF {

class SubView;

// The views that take part in a guided workflow's focus: the workflow highlights them and lets
// input reach them. A process-wide list; a view leaves it when it is removed (or deleted).
//
// While the list restricts input (a workflow runs) and holds at least one view, mouse and key
// input reaches only the active views, the views inside them and the workflow's own windows.
class HOST_API ActiveView {
public:
    static void AddActiveView(SubView* view);
    static void RemoveActiveView(SubView* view);
    static bool IsActiveView(const SubView* view);
    static std::size_t Count();
    // Empties the list (tests, and the end of a workflow).
    static void Reset();

    // Whether the list restricts input (the workflow library sets it while a workflow runs).
    static void SetRestricting(bool restricting);
    static bool IsRestricting();
    // The workflow's own windows (arrow, info) always take input; a deleted one leaves.
    static void AddWorkflowWindow(const SubView* view);
    static void RemoveWorkflowWindow(const SubView* view);
    // Whether input aimed at view may reach it.
    static bool AcceptsInput(const SubView* view);
};

}  // namespace ZAF
