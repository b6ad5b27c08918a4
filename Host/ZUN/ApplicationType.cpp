#include "ZUN/ApplicationType.h"
#include <atomic>
#include "HostPolicy.h"

namespace ZUN {

namespace {
std::atomic<std::int32_t> gApplicationType{host::policy::kDefaultApplicationType};
}

std::int32_t GetApplicationType() { return gApplicationType.load(); }
void SetApplicationType(std::int32_t type) { gApplicationType.store(type); }

}  // namespace ZUN
