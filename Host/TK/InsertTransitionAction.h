#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Track.h"

namespace TK {

// Puts a transition that is on no track onto a track. Refused when it would overlap another
// transition or has another media type. Whether clips lie under it is the caller's rule
// (ModelConsistency checks it).
class HOST_API InsertTransitionAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Track>& track,
                                                           const qorcore::classref::InterfaceRef<TransitionTrackItem>& transition);

protected:
    bool Prepare() override;
    void Apply() override { mTrack->InsertTransition(mTransition); }
    void Revert() override { mTrack->RemoveTransition(*mTransition); }

private:
    InsertTransitionAction(const qorcore::classref::InterfaceRef<Track>& track,
                           const qorcore::classref::InterfaceRef<TransitionTrackItem>& transition)
        : mTrack(track), mTransition(transition) {}
    qorcore::classref::InterfaceRef<Track> mTrack;
    qorcore::classref::InterfaceRef<TransitionTrackItem> mTransition;
};

}  // namespace TK
