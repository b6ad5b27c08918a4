/*
 * Checks the new settings before it copies the old ones, so a refused action leaves both the
 * project and the undo copy untouched.
 */
#include "TK/SetProjectSettingsAction.h"
#include <cmath>

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetProjectSettingsAction::Create(const qorcore::classref::InterfaceRef<Project>& project,
                                                                          const ProjectSettings& settings) {
    return qorcore::classref::InterfaceRef<IAction>(new SetProjectSettingsAction(project, settings));
}

bool SetProjectSettingsAction::Prepare() {
    if (!mProject) return false;
    if (!mNew.videoFrameRate.IsValid() || !mNew.audioFrameRate.IsValid()) return false;
    // The negated comparison catches a NaN aspect along with zero and negative ones; infinity
    // would pass it and is refused by isfinite.
    if (mNew.frameWidth <= 0 || mNew.frameHeight <= 0 || !(mNew.pixelAspectRatio > 0.0) ||
        !std::isfinite(mNew.pixelAspectRatio))
        return false;
    mOld = mProject->GetSettings();
    return true;
}

}  // namespace TK
