/*
 * Answers edit requests on one sequence in two steps: a Query method is const and reports what the
 * edit would come to, and a Create method returns an action for it. Move, remove and trim have
 * both; slip, slide, roll and the two transition edits have a query only. The sole state is a
 * pointer to the edited sequence, so nothing carries over from a query to a later Create call,
 * which must be given the request again.
 */
#pragma once
#include "HostExport.h"
#include "TK/ISequenceEditor.h"

namespace TK {

class Sequence;

// The part of a sequence that implements ISequenceEditor. Sequence derives from it; the
// edit operations are defined in their own files and reach the sequence through Edited().
class HOST_API SequenceEditor : public ISequenceEditor {
public:
    // ioTimeOffset and ioLimitToTargetTracks carry the request in and the planned values out, so
    // keep a copy if the request is needed again.
    std::int32_t QueryMoveItems(const Selection& selection, TickTime& ioTimeOffset, std::int64_t videoTrackOffset,
                                std::int64_t audioTrackOffset, bool insert, bool syncAllTracks, const MediaType& alignType,
                                bool moveLinked, bool& ioLimitToTargetTracks, Feedback* feedback) const override;
    qorcore::classref::InterfaceRef<IAction> CreateMoveItemsAction(const Selection& selection, TickTime timeOffset,
                                                                  std::int64_t videoTrackOffset, std::int64_t audioTrackOffset,
                                                                  bool insert, bool syncAllTracks, bool& ioLimitToTargetTracks,
                                                                  const MediaType& alignType, Feedback* feedback) override;
    std::int32_t QueryRemoveItems(const Selection& selection, std::int32_t closeGap, const MediaType& alignType,
                                  bool removeLinked) const override;
    qorcore::classref::InterfaceRef<IAction> CreateRemoveItemsAction(const Selection& selection, std::int32_t closeGap,
                                                                    const MediaType& alignType, bool removeLinked) override;
    TickTime QueryTrimItems(const Selection& selection, std::uint32_t edge, TickTime delta, bool ripple, bool syncAllTracks,
                            bool stopAtNeighbour, bool constrain, bool trimLinked, bool rateStretch, const MediaType& alignType,
                            Feedback* feedback) const override;
    // rateStretch comes before constrain here, but after constrain and trimLinked in
    // QueryTrimItems. All are bool, so the compiler accepts swapped arguments.
    qorcore::classref::InterfaceRef<IAction> CreateTrimItemsAction(const Selection& selection, std::uint32_t edge, TickTime delta,
                                                                  bool ripple, bool syncAllTracks, bool stopAtNeighbour,
                                                                  bool rateStretch, bool constrain, const MediaType& alignType) override;
    TickTime QuerySlipItems(const Selection& selection, TickTime delta, const MediaType& alignType, Feedback* feedback) const override;
    TickTime QuerySlideItems(const Selection& selection, TickTime delta, const MediaType& alignType, Feedback* feedback) const override;
    TickTime QueryRollItems(const Selection& selection, std::uint32_t edge, TickTime delta, bool constrain, const MediaType& alignType,
                            Feedback* feedback) const override;
    TickTime QueryTrimTransition(const qorcore::classref::InterfaceRef<ITransitionTrackItem>& transition, std::uint32_t edge,
                                 TickTime delta, bool constrain, const MediaType& alignType, Feedback* feedback) const override;
    TickTime QuerySlideTransition(const qorcore::classref::InterfaceRef<ITransitionTrackItem>& transition, TickTime delta,
                                  bool constrain, const MediaType& alignType, Feedback* feedback) const override;

protected:
    // Stores the address and no more: a Sequence that passes itself is still under construction
    // here, so nothing may be called on it yet.
    explicit SequenceEditor(Sequence& sequence) : mEdited(&sequence) {}
    ~SequenceEditor() override = default;
    // Gives a non-const sequence even to the const queries, which need one for their edit context.
    Sequence& Edited() const noexcept { return *mEdited; }

private:
    // Not owned; it must outlive its use through Edited().
    Sequence* mEdited;
};

}  // namespace TK
