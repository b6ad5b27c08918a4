#pragma once
#include <memory>
#include "HostExport.h"
#include "QV/ComponentChain.h"
#include "TK/ComponentParam.h"
#include "TK/ICompoundAction.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Gives a parameter new data as one undoable step of the sequence's project, or inside the
// compound action when one is given (the caller executes it). False when the data is the
// parameter's already or the parameter cannot be written.
HOST_API bool CommitParamData(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                              const qorcore::classref::InterfaceRef<TK::IComponentParam>& param, const TK::ParamData& data,
                              const qorcore::classref::InterfaceRef<TK::ICompoundAction>& compound = {});

// The data of a model parameter (an empty default for any other).
HOST_API TK::ParamData ParamDataOf(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param);

// Keyframe edits of one parameter. Every edit is one undo step; a query changes nothing and
// answers what its edit would make.
class HOST_API KeyframeUtilities {
public:
    KeyframeUtilities(qorcore::classref::InterfaceRef<TK::ISequence> sequence, qorcore::classref::InterfaceRef<TK::IComponent> component,
                      qorcore::classref::InterfaceRef<TK::IComponentParam> param)
        : mSequence(std::move(sequence)), mComponent(std::move(component)), mParam(std::move(param)) {}

    // A linear keyframe of the value the parameter has there. Refused where one lies within
    // 254 ticks.
    bool AddInterpolatedKeyframe(qormediatypes::TickTime paramTime);
    bool RemoveKeyframe(qormediatypes::TickTime paramTime);
    // Moves the line through the time in value: the keyframes on both sides of it (the one
    // keyframe beyond the first or last, the value without keyframes).
    bool QueryMoveSegment(qormediatypes::TickTime paramTime, double valueDelta,
                          qorcore::classref::InterfaceRef<TK::IComponentParam>& feedback) const;
    bool MoveSegment(qormediatypes::TickTime paramTime, double valueDelta);

private:
    bool SegmentData(qormediatypes::TickTime paramTime, double valueDelta, TK::ParamData& out) const;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qorcore::classref::InterfaceRef<TK::IComponent> mComponent;
    qorcore::classref::InterfaceRef<TK::IComponentParam> mParam;
};

}  // namespace QV
