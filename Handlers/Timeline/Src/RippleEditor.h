#pragma once
#include "EdgeEditor.h"

namespace Vantrel {

// The ripple tool: an edge drag trims a clip and shifts what follows.
class RippleEditor : public EdgeEditor {
public:
    // The process-wide tool, made on first use and released when the module unloads.
    static RippleEditor* GetInstance();
};

}  // namespace Vantrel
