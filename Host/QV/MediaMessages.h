#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// The host reclaims memory: views drop and stop asking for thumbnails and waveforms while the
// flag is set.
inline constexpr const char* kStation_MemoryReclaimer = "qv.memoryreclaimer";
struct HOST_API ReleaseReclaimAppMemoryMessage : qorcore::messaging::MessageImpl<ReleaseReclaimAppMemoryMessage> {
    bool pending = false;
};

// Progress of relinking the project's media to moved files.
inline constexpr const char* kStation_MediaRelinking = "qv.mediarelinking";
struct HOST_API MediaRelinkingProgress : qorcore::messaging::MessageImpl<MediaRelinkingProgress> {
    std::uint32_t done = 0;
    std::uint32_t total = 0;
};

}  // namespace QV
