/*
 * Declares the undoable removal of a transition, which goes off its track in Apply and back onto
 * the same track in Revert.
 */
#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Track.h"

namespace TK {

// Takes a transition off its track. Refused when it is on none.
class HOST_API RemoveTransitionAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<TransitionTrackItem>& transition);

protected:
    bool Prepare() override;
    // Needs a successful Prepare, since mTrack is empty until then.
    void Apply() override { mTrack->RemoveTransition(*mTransition); }
    void Revert() override { mTrack->InsertTransition(mTransition); }

private:
    explicit RemoveTransitionAction(const qorcore::classref::InterfaceRef<TransitionTrackItem>& t) : mTransition(t) {}
    // Holds the transition while it is off the track.
    qorcore::classref::InterfaceRef<TransitionTrackItem> mTransition;
    qorcore::classref::InterfaceRef<Track> mTrack;
};

}  // namespace TK
