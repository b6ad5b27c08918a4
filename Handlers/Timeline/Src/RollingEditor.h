#pragma once
#include "EdgeEditor.h"

namespace Vantrel {

// The rolling tool: an edge drag moves the cut between two clips.
class RollingEditor : public EdgeEditor {
public:
    // The process-wide tool, made on first use and released when the module unloads.
    static RollingEditor* GetInstance();
};

}  // namespace Vantrel
