/*
 * Tracks press and drag state around the base button's mouse handling, capturing the mouse from
 * press to release.
 */
#include "MarkerButton.h"

namespace Vantrel {

bool MarkerButton::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    mPressed = true;
    CaptureMouse();
    SetFocus();
    ZAF::ThemeButton::LeftButtonDownSelf(p, mods);
    return true;
}

bool MarkerButton::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    mDragged = mPressed;
    ZAF::ThemeButton::MouseMoveSelf(p, mods);
    return true;
}

bool MarkerButton::LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    // Cleared before the base handler runs, while mPressed is cleared after it, so code called
    // from there sees a pressed, undragged button.
    mDragged = false;
    ZAF::ThemeButton::LeftButtonUpSelf(p, mods);
    if (HasMouseCapture()) ReleaseMouse();
    mPressed = false;
    return true;
}

}  // namespace Vantrel
