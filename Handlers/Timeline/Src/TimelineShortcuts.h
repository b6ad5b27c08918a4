#pragma once
#include "ZAF/ShortcutManager.h"

namespace Vantrel {

// The shortcut manager's context-declaration callback of the panel: declares the context
// "timeline" and the commands a user can bind to keys while the timeline has the focus.
void RegisterTimelineShortcuts(ZAF::ShortcutManager& manager);

}  // namespace Vantrel
