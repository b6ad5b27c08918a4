#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Track.h"

namespace TK {

// Takes a clip off its track (it leaves the sequence's selection). Refused when it is on none.
class HOST_API RemoveClipAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip);

protected:
    bool Prepare() override;
    void Apply() override;
    void Revert() override;

private:
    explicit RemoveClipAction(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip) : mClip(clip) {}
    qorcore::classref::InterfaceRef<ClipTrackItem> mClip;
    qorcore::classref::InterfaceRef<Track> mTrack;
};

}  // namespace TK
