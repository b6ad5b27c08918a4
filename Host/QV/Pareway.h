#pragma once
#include "HostExport.h"

namespace QV::Pareway {

// Shuts down the editing model's best-scenes service (the panel does at its end).
HOST_API void ShutdownPareway();
// How many times it was shut down (tests).
HOST_API unsigned ShutdownCount();

}  // namespace QV::Pareway
