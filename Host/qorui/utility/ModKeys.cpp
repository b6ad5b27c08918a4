/*
 * Keeps the modifier keys and mouse buttons in two process-wide atomics, which the setters replace
 * whole.
 */
#include "qorui/utility/ModKeys.h"
#include <atomic>

namespace qorui::utility {

namespace {
std::atomic<ZAF::KeyModifiers> sModifiers{ZAF::kModifierNone};
std::atomic<ZAF::MouseButtons> sButtons{ZAF::kMouseButtonNone};
}  // namespace

ZAF::KeyModifiers GetCurrentModKeys() { return sModifiers.load(); }
void SetCurrentModKeys(ZAF::KeyModifiers modifiers) { sModifiers.store(modifiers); }
ZAF::MouseButtons GetCurrentMouseButtons() { return sButtons.load(); }
void SetCurrentMouseButtons(ZAF::MouseButtons buttons) { sButtons.store(buttons); }
// These are two separate stores: another thread may see the keys cleared while the buttons are
// still set.
void ResetInputState() {
    sModifiers.store(ZAF::kModifierNone);
    sButtons.store(ZAF::kMouseButtonNone);
}

}  // namespace qorui::utility
