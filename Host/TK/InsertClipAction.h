#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Track.h"

namespace TK {

// Puts a clip that is on no track onto a track, where its times say. Refused when the clip is
// on a track, has another media type, or would overlap a clip.
class HOST_API InsertClipAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Track>& track,
                                                           const qorcore::classref::InterfaceRef<ClipTrackItem>& clip);

protected:
    bool Prepare() override;
    void Apply() override;
    void Revert() override;

private:
    InsertClipAction(const qorcore::classref::InterfaceRef<Track>& track, const qorcore::classref::InterfaceRef<ClipTrackItem>& clip)
        : mTrack(track), mClip(clip) {}
    qorcore::classref::InterfaceRef<Track> mTrack;
    qorcore::classref::InterfaceRef<ClipTrackItem> mClip;
};

}  // namespace TK
