/*
 * Checks that a master clip can join a project before the action adds it.
 */
#include "TK/AddMasterClipAction.h"
#include <algorithm>

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<IAction> AddMasterClipAction::Create(const InterfaceRef<Project>& project, const InterfaceRef<MasterClip>& clip) {
    return InterfaceRef<IAction>(new AddMasterClipAction(project, clip));
}

bool AddMasterClipAction::Prepare() {
    if (!mProject || !mClip) return false;
    const auto& clips = mProject->MasterClips();
    // Compares object identity: a different object with equal contents is still accepted.
    return std::none_of(clips.begin(), clips.end(), [&](const auto& m) { return m.Get() == mClip.Get(); });
}

}  // namespace TK
