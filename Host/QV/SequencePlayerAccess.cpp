/*
 * Hands out the playback engine that belongs to a sequence, unless a process-wide switch makes
 * queries fail; the settings and the preference do not influence the result.
 */
#include "QV/SequencePlayerAccess.h"
#include <atomic>
#include "YM/PlaybackEngine.h"

namespace QV {
namespace {
std::atomic<bool> gFails{false};
constexpr std::int32_t kNoPlayer = -1;
}  // namespace

std::int32_t GetSequencePlayer(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                               const TK::ProjectSettings&, std::int32_t,
                               qorcore::classref::InterfaceRef<YM::IPlayer>& player) {
    // Cleared first, so a failed query does not leave the caller's earlier player in place.
    player.Reset();
    if (gFails || !sequence) return kNoPlayer;
    player = YM::PlaybackEngine::ForObject(qorcore::classref::InterfaceRef<qorcore::classref::Unknown>(sequence));
    return player ? 0 : kNoPlayer;
}

void SetSequencePlayerQueryFails(bool fails) { gFails = fails; }

}  // namespace QV
