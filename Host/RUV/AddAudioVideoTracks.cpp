/*
 * Counts dialog requests in one atomic counter that all instances share.
 */
#include "RUV/AddAudioVideoTracks.h"
#include <atomic>

namespace RUV {
namespace {
std::atomic<std::size_t> gRequests{0};
}

void AddAudioVideoTracks::DisplayAddTracksDialog(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    (void)mOwner;
    // A request without a sequence is not counted.
    if (sequence) ++gRequests;
}

std::size_t AddAudioVideoTracks::RequestCount() { return gRequests.load(); }

}  // namespace RUV
