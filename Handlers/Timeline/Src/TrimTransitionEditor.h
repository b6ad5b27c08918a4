#pragma once
#include "EdgeEditor.h"

namespace Vantrel {

// The transition trim tool: an edge drag changes a transition's length.
class TrimTransitionEditor : public EdgeEditor {
public:
    // The process-wide tool, made on first use and released when the module unloads.
    static TrimTransitionEditor* GetInstance();
};

}  // namespace Vantrel
