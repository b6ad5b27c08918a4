#pragma once
#include "HostExport.h"

namespace QV {

// The editing model's effects-mask service.
class HOST_API EffectsMask {
public:
    static void ShutdownEffectsMask();
    // How many times it was shut down (tests).
    static unsigned ShutdownCount();
};

}  // namespace QV
