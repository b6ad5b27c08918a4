#include "TK/SetClipLinkAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetClipLinkAction::Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                                   std::uint64_t linkID, std::uint64_t groupID) {
    return qorcore::classref::InterfaceRef<IAction>(new SetClipLinkAction(clip, linkID, groupID));
}

bool SetClipLinkAction::Prepare() {
    if (!mClip) return false;
    mOldLink = mClip->GetLinkID();
    mOldGroup = mClip->GetGroupID();
    return true;
}

}  // namespace TK
