#include "MediaRequestCache.h"

namespace Vantrel {
namespace {
bool sInitialised = false;
}

void InitMediaRequests() { sInitialised = true; }
void ShutdownMediaRequests() { sInitialised = false; }
bool AreMediaRequestsInitialised() { return sInitialised; }

}  // namespace Vantrel
