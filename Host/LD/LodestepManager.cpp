#include "LD/LodestepManager.h"

namespace LD {
namespace {
bool gAvailable = true;
}

LodestepManager* LodestepManager::Instance() {
    static LodestepManager manager;
    return gAvailable ? &manager : nullptr;
}

void LodestepManager::SetAvailable(bool available) { gAvailable = available; }

}  // namespace LD
