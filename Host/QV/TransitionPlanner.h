#pragma once
#include <cstdint>
#include "HostExport.h"
#include "QV/EditContext.h"
#include "QV/ItemEditPlan.h"

namespace QV {

// Plans transitions: placing one on a cut, and trimming or sliding one that is there. Every
// result keeps the transition inside the room of its cut (TransitionRoom: the clips' handles
// and the neighbouring transitions) and at least a frame long; transitions on locked tracks
// do not change.
class HOST_API TransitionPlanner {
public:
    // The cut (a clip's start or end) nearest to time on the track within window (earlier one
    // on a tie), or kTime_Invalid.
    static TK::TickTime FindNearestEdit(const TK::Track& track, TK::TickTime time, TK::TickTime window);

    // A transition of the given name and duration at the cut, alignment 0 starting there, 1
    // ending there, 0.5 centred (the parts align down to frames). A transition already at the cut
    // is replaced. Where the room is short the transition shortens to fit, unless force: then it
    // is refused (kEditResult_TransitionDoesNotFit, also when less than a frame would fit).
    // Without a clip on one side of the cut, the whole transition lies on the other side.
    // plan.value is the duration placed. With repeatFrames the media's ends do not bound it (its
    // first or last frame repeats there), only the clips do.
    static ItemEditPlan PlanApply(const EditContext& context, TK::Track& track, const Utf16String& name, TK::TickTime cut,
                                  TK::TickTime duration, double alignment, bool force, const TK::MediaType& alignType,
                                  bool repeatFrames = false);
    // Moves its start (edge 0) or end (edge 1) by delta; plan.value is the delta used.
    static ItemEditPlan PlanTrim(const EditContext& context, TK::TransitionTrackItem& transition, std::uint32_t edge,
                                 TK::TickTime delta, bool constrain, const TK::MediaType& alignType);
    // Moves it by delta over its cut, which stays (its alignment changes).
    static ItemEditPlan PlanSlide(const EditContext& context, TK::TransitionTrackItem& transition, TK::TickTime delta,
                                  bool constrain, const TK::MediaType& alignType);
};

}  // namespace QV
