/*
 * Records the clip's link, group and sync reference before the change, so that undo restores all
 * three together.
 */
#include "TK/SetClipLinkAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetClipLinkAction::Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                                   std::uint64_t linkID, std::uint64_t groupID,
                                                                   std::optional<TickTime> syncReference) {
    return qorcore::classref::InterfaceRef<IAction>(new SetClipLinkAction(clip, linkID, groupID, syncReference));
}

bool SetClipLinkAction::Prepare() {
    if (!mClip) return false;
    mOldLink = mClip->GetLinkID();
    mOldGroup = mClip->GetGroupID();
    mOldSync = mClip->GetSyncReference();
    // Without a requested reference the clip's own is written back unchanged; a requested time of
    // zero still counts as a request.
    mNewSync = mWantedSync.value_or(mOldSync);
    return true;
}

}  // namespace TK
