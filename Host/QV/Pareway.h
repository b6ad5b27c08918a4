#pragma once
#include "HostExport.h"

namespace QV {

// The editing model's best-scenes service.
class HOST_API Pareway {
public:
    static void ShutdownPareway();
    // How many times it was shut down (tests).
    static unsigned ShutdownCount();
};

}  // namespace QV
