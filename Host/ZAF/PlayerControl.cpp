#include "ZAF/PlayerControl.h"
#include <atomic>
#include "YM/PlaybackEngine.h"

namespace ZAF {
namespace {
std::atomic<unsigned> gStopAllCount{0};
}

void PlayerControl::StopAllPlayers() {
    ++gStopAllCount;
    for (auto& player : YM::PlaybackEngine::All()) player->Stop();
}

unsigned PlayerControl::StopAllPlayersCount() { return gStopAllCount; }

}  // namespace ZAF
