#pragma once
#include <cstdint>
#include <optional>
#include "HostExport.h"
#include "TK/ClipTrackItem.h"
#include "TK/ModelAction.h"

namespace TK {

// Gives a clip a new link id and group id (0: none), and with a new link its sync reference.
// Clips with the same id are linked (grouped); Sequence::NewLinkOrGroupID gives an unused id.
class HOST_API SetClipLinkAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                           std::uint64_t linkID, std::uint64_t groupID,
                                                           std::optional<TickTime> syncReference = std::nullopt);

protected:
    bool Prepare() override;
    void Apply() override {
        mClip->SetLinkAndGroup(mNewLink, mNewGroup);
        mClip->SetSyncReference(mNewSync);
    }
    void Revert() override {
        mClip->SetLinkAndGroup(mOldLink, mOldGroup);
        mClip->SetSyncReference(mOldSync);
    }

private:
    SetClipLinkAction(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip, std::uint64_t linkID, std::uint64_t groupID,
                      std::optional<TickTime> syncReference)
        : mClip(clip), mNewLink(linkID), mNewGroup(groupID), mWantedSync(syncReference) {}
    qorcore::classref::InterfaceRef<ClipTrackItem> mClip;
    std::uint64_t mNewLink, mNewGroup;
    std::optional<TickTime> mWantedSync;
    std::uint64_t mOldLink = 0, mOldGroup = 0;
    TickTime mOldSync, mNewSync;
};

}  // namespace TK
