#pragma once
#include <cstdint>
#include "HostExport.h"

namespace RUV {

// The host selects the clip under the active sequence's playhead: the one on the highest video
// track there, else on the lowest audio track; the selection holds only it. kind is the host's
// own (the panel passes 1). Answers whether a clip was selected.
HOST_API bool SelectTrackItemAtCTI(std::uint32_t kind);

}  // namespace RUV
