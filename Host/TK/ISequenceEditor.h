#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/IAction.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"
#include "TK/ITransitionTrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// The edit queries and actions of a sequence, named by role (move, removal, trim, slip, slide,
// roll, transition trim and slide). The sequence answers it through its SequenceEditor base.
class HOST_API ISequenceEditor : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B001B, 0x0001, 0x0000, 0x534551454449544Full);

    // The operations by role. Every query leaves the model unchanged and answers the value that
    // the matching action would use; the feedback group (when given) receives stand-ins for the
    // items at the places the edit would give them. The answers and codes are QV::EditResult
    // (QV/EditResult.h); the align type is kMediaType_Audio for audio frames, anything else for
    // video frames. The meaning of each flag is written at QV::SequenceActions (SequenceEditActions.h),
    // whose commits these actions are.
    using Feedback = qorcore::classref::InterfaceRef<ITrackItemGroup>;
    using Selection = qorcore::classref::InterfaceRef<ITrackItemSelection>;

    // Move query: ioTimeOffset in: the proposed offset of the selection, out: the constrained one;
    // ioLimitToTargetTracks is cleared when a limited insert cannot be kept. Answers the code.
    virtual std::int32_t QueryMoveItems(const Selection& selection, TickTime& ioTimeOffset, std::int64_t videoTrackOffset,
                                        std::int64_t audioTrackOffset, bool insert, bool syncAllTracks, const MediaType& alignType,
                                        bool moveLinked, bool& ioLimitToTargetTracks, Feedback* feedback) const = 0;
    // Move action (not executed); empty when the query refuses.
    virtual qorcore::classref::InterfaceRef<IAction> CreateMoveItemsAction(const Selection& selection, TickTime timeOffset,
                                                                          std::int64_t videoTrackOffset, std::int64_t audioTrackOffset,
                                                                          bool insert, bool syncAllTracks, bool& ioLimitToTargetTracks,
                                                                          const MediaType& alignType, Feedback* feedback) = 0;
    // Removal query and action; closeGap 0 lifts (the gap stays), any other value extracts.
    virtual std::int32_t QueryRemoveItems(const Selection& selection, std::int32_t closeGap, const MediaType& alignType,
                                          bool removeLinked) const = 0;
    virtual qorcore::classref::InterfaceRef<IAction> CreateRemoveItemsAction(const Selection& selection, std::int32_t closeGap,
                                                                            const MediaType& alignType, bool removeLinked) = 0;
    // Trim query: the constrained delta.
    virtual TickTime QueryTrimItems(const Selection& selection, std::uint32_t edge, TickTime delta, bool ripple, bool syncAllTracks,
                                    bool stopAtNeighbour, bool constrain, bool trimLinked, bool rateStretch,
                                    const MediaType& alignType, Feedback* feedback) const = 0;
    virtual qorcore::classref::InterfaceRef<IAction> CreateTrimItemsAction(const Selection& selection, std::uint32_t edge,
                                                                          TickTime delta, bool ripple, bool syncAllTracks,
                                                                          bool stopAtNeighbour, bool rateStretch, bool constrain,
                                                                          const MediaType& alignType) = 0;
    virtual TickTime QuerySlipItems(const Selection& selection, TickTime delta, const MediaType& alignType,
                                    Feedback* feedback) const = 0;
    virtual TickTime QuerySlideItems(const Selection& selection, TickTime delta, const MediaType& alignType,
                                     Feedback* feedback) const = 0;
    virtual TickTime QueryRollItems(const Selection& selection, std::uint32_t edge, TickTime delta, bool constrain,
                                    const MediaType& alignType, Feedback* feedback) const = 0;
    virtual TickTime QueryTrimTransition(const qorcore::classref::InterfaceRef<ITransitionTrackItem>& transition,
                                         std::uint32_t edge, TickTime delta, bool constrain, const MediaType& alignType,
                                         Feedback* feedback) const = 0;
    virtual TickTime QuerySlideTransition(const qorcore::classref::InterfaceRef<ITransitionTrackItem>& transition, TickTime delta,
                                          bool constrain, const MediaType& alignType, Feedback* feedback) const = 0;
};

}  // namespace TK
