#include "TK/SetClipAttributesAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetClipAttributesAction::Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                                         const ClipAttributes& attributes) {
    return qorcore::classref::InterfaceRef<IAction>(new SetClipAttributesAction(clip, attributes));
}

bool SetClipAttributesAction::Prepare() {
    if (!mClip) return false;
    mOld = mClip->GetAttributes();
    return true;
}

}  // namespace TK
