/*
 * Remembers the clip's present master clip for undo once the new one has passed the media type
 * check.
 */
#include "TK/SetClipMasterAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetClipMasterAction::Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                                     const qorcore::classref::InterfaceRef<MasterClip>& master) {
    return qorcore::classref::InterfaceRef<IAction>(new SetClipMasterAction(clip, master));
}

bool SetClipMasterAction::Prepare() {
    // Both references are tested first, as the media type check goes through each.
    if (!mClip || !mNew || !mNew->HasMediaType(mClip->GetMediaType())) return false;
    mOld = mClip->GetMasterClipObject();
    return true;
}

}  // namespace TK
