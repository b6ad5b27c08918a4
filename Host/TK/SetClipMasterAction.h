#pragma once
#include "HostExport.h"
#include "TK/ClipTrackItem.h"
#include "TK/ModelAction.h"

namespace TK {

// Makes a clip play another master clip. Refused when the master clip does not offer the
// clip's media type. The clip's timing is not touched (SetClipTimingAction sets it).
class HOST_API SetClipMasterAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                           const qorcore::classref::InterfaceRef<MasterClip>& master);

protected:
    bool Prepare() override;
    void Apply() override { mClip->SetMasterClip(mNew); }
    void Revert() override { mClip->SetMasterClip(mOld); }

private:
    SetClipMasterAction(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                        const qorcore::classref::InterfaceRef<MasterClip>& master)
        : mClip(clip), mNew(master) {}
    qorcore::classref::InterfaceRef<ClipTrackItem> mClip;
    qorcore::classref::InterfaceRef<MasterClip> mNew;
    qorcore::classref::InterfaceRef<MasterClip> mOld;
};

}  // namespace TK
