#include "qorui/utility/MouseButtonState.h"
#include <atomic>

namespace qorui::utility {

namespace {
std::atomic<std::int32_t> gButtons{0};
}

std::int32_t GetCurrentMouseButtonState() { return gButtons.load(); }
void SetCurrentMouseButtonState(std::int32_t state) { gButtons.store(state); }

}  // namespace qorui::utility
