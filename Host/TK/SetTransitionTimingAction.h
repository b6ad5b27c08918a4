#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Track.h"

namespace TK {

// Gives a transition new times (start, end, cut). Refused when it is on no track, the times
// are not start <= cut <= end with start < end, or it would overlap another transition.
class HOST_API SetTransitionTimingAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<TransitionTrackItem>& transition,
                                                           const TransitionTiming& timing);

protected:
    bool Prepare() override;
    void Apply() override { mTransition->GetTrackObject()->SetTransitionTiming(*mTransition, mNew); }
    void Revert() override { mTransition->GetTrackObject()->SetTransitionTiming(*mTransition, mOld); }

private:
    SetTransitionTimingAction(const qorcore::classref::InterfaceRef<TransitionTrackItem>& t, const TransitionTiming& timing)
        : mTransition(t), mNew(timing) {}
    qorcore::classref::InterfaceRef<TransitionTrackItem> mTransition;
    TransitionTiming mNew;
    TransitionTiming mOld;
};

}  // namespace TK
