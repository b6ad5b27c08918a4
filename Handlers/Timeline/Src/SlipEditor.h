#pragma once
#include "ItemEditor.h"

namespace Vantrel {

// The slip tool: a drag moves a clip's media inside its unchanged extent.
class SlipEditor : public ItemEditor {
public:
    // The process-wide tool, made on first use and released when the module unloads.
    static SlipEditor* GetInstance();
};

}  // namespace Vantrel
