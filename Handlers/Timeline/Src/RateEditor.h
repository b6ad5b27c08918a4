#pragma once
#include "EdgeEditor.h"

namespace Vantrel {

// The rate-stretch tool: an edge drag changes a clip's speed with its length.
class RateEditor : public EdgeEditor {
public:
    // The process-wide tool, made on first use and released when the module unloads.
    static RateEditor* GetInstance();
};

}  // namespace Vantrel
