#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ClipTrackItem.h"
#include "TK/ModelAction.h"

namespace TK {

// Gives a clip a new link id and group id (0: none). Clips with the same id are linked
// (grouped); Sequence::NewLinkOrGroupID gives an unused id.
class HOST_API SetClipLinkAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                           std::uint64_t linkID, std::uint64_t groupID);

protected:
    bool Prepare() override;
    void Apply() override { mClip->SetLinkAndGroup(mNewLink, mNewGroup); }
    void Revert() override { mClip->SetLinkAndGroup(mOldLink, mOldGroup); }

private:
    SetClipLinkAction(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip, std::uint64_t linkID, std::uint64_t groupID)
        : mClip(clip), mNewLink(linkID), mNewGroup(groupID) {}
    qorcore::classref::InterfaceRef<ClipTrackItem> mClip;
    std::uint64_t mNewLink, mNewGroup;
    std::uint64_t mOldLink = 0, mOldGroup = 0;
};

}  // namespace TK
