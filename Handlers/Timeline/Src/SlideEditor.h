#pragma once
#include "ItemEditor.h"

namespace Vantrel {

// The slide tool: a drag moves a clip between its neighbours, which trim to follow.
class SlideEditor : public ItemEditor {
public:
    // The process-wide tool, made on first use and released when the module unloads.
    static SlideEditor* GetInstance();
};

}  // namespace Vantrel
