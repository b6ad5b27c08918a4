#pragma once
#include "ItemEditor.h"

namespace Vantrel {

// The transition slide tool: a drag moves a transition along its cut.
class SlideTransitionEditor : public ItemEditor {
public:
    // The process-wide tool, made on first use and released when the module unloads.
    static SlideTransitionEditor* GetInstance();
};

}  // namespace Vantrel
