#pragma once
#include <cstddef>
#include "HostExport.h"

namespace ZAF {

class SubView;

// The views that take part in a guided workflow's focus: the workflow highlights them and lets
// input reach them. A process-wide list; a view leaves it when it is removed (or deleted).
class HOST_API ActiveView {
public:
    static void AddActiveView(SubView* view);
    static void RemoveActiveView(SubView* view);
    static bool IsActiveView(const SubView* view);
    static std::size_t Count();
    // Empties the list (tests).
    static void Reset();
};

}  // namespace ZAF
