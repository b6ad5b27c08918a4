#pragma once
#include "EdgeEditor.h"

namespace Vantrel {

// The trim tool: an edge drag trims a clip and leaves a gap or fills one.
class TrimEditor : public EdgeEditor {
public:
    // The process-wide tool, made on first use and released when the module unloads.
    static TrimEditor* GetInstance();
};

}  // namespace Vantrel
