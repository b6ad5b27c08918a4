#pragma once
#include "HostExport.h"
#include "ZAF/KeyModifiers.h"

namespace qorui::utility {

// The modifier keys and mouse buttons held now: process settings. Injected input keeps
// them current (ZAF::EventInjector); a test may also set them directly.
HOST_API ZAF::KeyModifiers GetCurrentModKeys();
HOST_API void SetCurrentModKeys(ZAF::KeyModifiers modifiers);
HOST_API ZAF::MouseButtons GetCurrentMouseButtons();
HOST_API void SetCurrentMouseButtons(ZAF::MouseButtons buttons);
// Back to no keys and no buttons held.
HOST_API void ResetInputState();

}  // namespace qorui::utility
