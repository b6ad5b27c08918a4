#include "QV/Pareway.h"
#include <atomic>

namespace QV {
namespace {
std::atomic<unsigned> gShutdowns{0};
}

void Pareway::ShutdownPareway() { ++gShutdowns; }
unsigned Pareway::ShutdownCount() { return gShutdowns; }

}  // namespace QV
