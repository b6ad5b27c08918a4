/*
 * Gives the button state kept by ModKeys.cpp as a plain integer.
 */
#include "qorui/utility/MouseButtonState.h"
#include "qorui/utility/ModKeys.h"

namespace qorui::utility {

std::int32_t GetCurrentMouseButtonState() { return static_cast<std::int32_t>(GetCurrentMouseButtons()); }

}  // namespace qorui::utility
