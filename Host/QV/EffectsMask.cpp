/*
 * Keeps one process-wide count of shutdowns, atomic so that threads may call concurrently.
 */
#include "QV/EffectsMask.h"
#include <atomic>

namespace QV {
namespace {
std::atomic<unsigned> gShutdowns{0};
}

void EffectsMask::ShutdownEffectsMask() { ++gShutdowns; }
unsigned EffectsMask::ShutdownCount() { return gShutdowns; }

}  // namespace QV
