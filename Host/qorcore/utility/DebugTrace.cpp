/*
 * Sends trace lines to a replaceable sink or to standard error; the atomic switch lets a disabled
 * call return without locking.
 */
#include "qorcore/utility/DebugTrace.h"
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace qorcore::utility {
namespace {
std::atomic<bool> gEnabled{false};
std::mutex gMutex;
DebugTraceSink gSink;
}  // namespace

void SetDebugTraceEnabled(bool enabled) { gEnabled = enabled; }
bool IsDebugTraceEnabled() { return gEnabled; }

void SetDebugTraceSink(DebugTraceSink sink) {
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

void DebugTrace(std::string_view line) {
    if (!gEnabled) return;
    // Held while the sink runs, which keeps lines whole; a sink must not trace again.
    std::lock_guard lock(gMutex);
    if (gSink) {
        gSink(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace qorcore::utility
