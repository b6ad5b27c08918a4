/*
 * Answers metric queries from a process-wide table of set values first, then from the policy's two
 * maximized sizes, then with 0; one mutex guards the table, and a reset brings the defaults back.
 */
#include "Win/SystemMetrics.h"
#include <map>
#include <mutex>
#include "HostPolicy.h"

namespace Win {
namespace {
std::mutex gMutex;
std::map<int, int>& Overrides() {
    static std::map<int, int> values;
    return values;
}
}  // namespace

int GetSystemMetrics(int index) {
    std::lock_guard lock(gMutex);
    if (auto it = Overrides().find(index); it != Overrides().end()) return it->second;
    if (index == SM_CXMAXIMIZED) return host::policy::kMaximizedWindowWidth;
    if (index == SM_CYMAXIMIZED) return host::policy::kMaximizedWindowHeight;
    return 0;
}

void SetSystemMetric(int index, int value) {
    std::lock_guard lock(gMutex);
    Overrides()[index] = value;
}

void ResetSystemMetrics() {
    std::lock_guard lock(gMutex);
    Overrides().clear();
}

}  // namespace Win
