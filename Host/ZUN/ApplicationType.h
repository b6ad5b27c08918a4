#pragma once
#include <cstdint>
#include "HostExport.h"

namespace ZUN {

// The type of the running application: a process setting that changes what the panel offers
// (expandable rows in types 4 and 5; targeting and the master row in type 5). Tests set it and
// put it back.
HOST_API std::int32_t GetApplicationType();
HOST_API void SetApplicationType(std::int32_t type);

}  // namespace ZUN
