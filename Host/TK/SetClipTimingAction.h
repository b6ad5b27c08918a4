#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Track.h"

namespace TK {

// Gives a clip new times on its track and a new media side (in, out, speed, reverse). Refused
// when the clip is on no track, the new place overlaps another clip, or the speed is not a
// positive finite number. Media bounds are the caller's rule (ModelConsistency checks them).
class HOST_API SetClipTimingAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                           const ClipTiming& timing);

protected:
    bool Prepare() override;
    void Apply() override;
    void Revert() override;

private:
    SetClipTimingAction(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip, const ClipTiming& timing)
        : mClip(clip), mNew(timing) {}
    void Set(const ClipTiming& timing);
    qorcore::classref::InterfaceRef<ClipTrackItem> mClip;
    ClipTiming mNew;
    ClipTiming mOld;
};

}  // namespace TK
