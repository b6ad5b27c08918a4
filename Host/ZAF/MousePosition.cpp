#include "ZAF/MousePosition.h"
#include <mutex>

namespace ZAF {

namespace {
std::mutex sMutex;
Point sPosition;
}  // namespace

Point GetGlobalMousePosition() {
    std::lock_guard lock(sMutex);
    return sPosition;
}

void SetGlobalMousePosition(const Point& screen) {
    std::lock_guard lock(sMutex);
    sPosition = screen;
}

}  // namespace ZAF
