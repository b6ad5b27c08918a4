#pragma once
#include <memory>
#include "HostExport.h"
#include "ZAF/ScreenOverlay.h"

namespace LD {

// A workflow window drawn over the panels (ZAF::ScreenOverlay), always given input while a
// workflow restricts it.
class HOST_API WorkflowOverlay : public ZAF::ScreenOverlay {
public:
    explicit WorkflowOverlay(std::unique_ptr<ZAF::SubView> view) : ScreenOverlay(std::move(view), true) {
        View().SetName("workflow window");
    }
};

}  // namespace LD
