/*
 * Counts each shutdown call, then shuts the manager down, which is created first if none exists
 * yet.
 */
#include "QV/Pareway.h"
#include <atomic>
#include "QV/ParewayManager.h"

namespace QV::Pareway {
namespace {
std::atomic<unsigned> gShutdowns{0};
}

void ShutdownPareway() {
    ++gShutdowns;
    if (auto manager = GetParewayManagerInstance()) manager->Shutdown();
}
unsigned ShutdownCount() { return gShutdowns; }

}  // namespace QV::Pareway
