// The edit queries and actions of TK::SequenceEditor, by role. Each uses the planner of its
// edit, the same one that the commit of QV::SequenceActions uses.
#include "TK/SequenceEditor.h"
#include "QV/EditContext.h"
#include "QV/ItemEditAction.h"
#include "QV/MovePlanner.h"
#include "QV/RemovePlanner.h"
#include "QV/RollPlanner.h"
#include "QV/SlidePlanner.h"
#include "QV/SlipPlanner.h"
#include "QV/TransitionPlanner.h"
#include "QV/TrimPlanner.h"
#include "TK/ModelAccess.h"
#include "TK/Sequence.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;

namespace TK {

namespace {
// The planners' context takes an ISequence reference, so the sequence is cast up to that interface
// first.
InterfaceRef<ISequence> RefOf(Sequence& s) { return InterfaceRef<ISequence>(static_cast<ISequence*>(&s)); }

// Ends the queries that answer with a time: the details go to feedback and the planned value is
// returned. plan.result is not part of the return value, so a caller can't tell a refused edit
// from the time alone.
TickTime Report(const QV::ItemEditPlan& plan, SequenceEditor::Feedback* feedback) {
    plan.FillFeedback(feedback);
    return plan.value;
}

// Takes the plan by value because the action keeps it: callers move their plan in and must not
// read it afterwards.
InterfaceRef<IAction> ActionFor(QV::ItemEditPlan plan, const char* nameKey) {
    // A partly locked selection still gives an action; with a result other than these two the
    // caller gets an empty reference and must test for it.
    if ((plan.result != QV::kEditResult_OK && plan.result != QV::kEditResult_PartlyLocked)) return {};
    return QV::ItemEditAction::Create(std::move(plan), qorcore::utility::Localize(nameKey));
}
}  // namespace

std::int32_t SequenceEditor::QueryMoveItems(const Selection& selection, TickTime& ioTimeOffset, std::int64_t videoTrackOffset,
                                            std::int64_t audioTrackOffset, bool insert, bool /*syncAllTracks*/,
                                            const MediaType& alignType, bool moveLinked, bool& ioLimitToTargetTracks,
                                            Feedback* feedback) const {
    QV::EditContext context(RefOf(Edited()));
    // The options are filled by position, so the order here must follow the fields of MoveOptions.
    // moveLinked is the caller's choice in the query, while CreateMoveItemsAction sets that place
    // to true.
    QV::MoveOptions options{false, insert, ioLimitToTargetTracks, moveLinked};
    QV::ItemEditPlan plan =
        QV::MovePlanner::Plan(context, selection, ioTimeOffset, videoTrackOffset, audioTrackOffset, options, alignType, false);
    // The requested offset is replaced by the planned one. If 100 ticks are asked for and the plan
    // comes to 60, the caller reads back 60.
    ioTimeOffset = plan.value;
    // Read back after Plan, so that the caller gets the setting as the planner left it.
    ioLimitToTargetTracks = options.limitToTargetTracks;
    plan.FillFeedback(feedback);
    return plan.result;
}

// Plans the move afresh from the arguments and does not rely on an earlier query. timeOffset comes
// by value, so unlike in QueryMoveItems the planned offset does not return through it.
InterfaceRef<IAction> SequenceEditor::CreateMoveItemsAction(const Selection& selection, TickTime timeOffset,
                                                            std::int64_t videoTrackOffset, std::int64_t audioTrackOffset,
                                                            bool insert, bool /*syncAllTracks*/, bool& ioLimitToTargetTracks,
                                                            const MediaType& alignType, Feedback* feedback) {
    QV::EditContext context(RefOf(Edited()));
    QV::MoveOptions options{false, insert, ioLimitToTargetTracks, true};
    Sequence& seq = Edited();
    // Unlike the query, this plan is made for an action and so passes true and a source of new
    // link or group ids. The lambda holds the sequence by reference and may be called only while
    // the sequence lives.
    QV::ItemEditPlan plan = QV::MovePlanner::Plan(context, selection, timeOffset, videoTrackOffset, audioTrackOffset, options,
                                                  alignType, true, [&seq] { return seq.NewLinkOrGroupID(); });
    ioLimitToTargetTracks = options.limitToTargetTracks;
    // Must come before the plan is moved into ActionFor. The feedback is filled even when no
    // action results.
    plan.FillFeedback(feedback);
    return ActionFor(std::move(plan), "$$$/QV/SequenceActions/Move=Move");
}

std::int32_t SequenceEditor::QueryRemoveItems(const Selection& selection, std::int32_t closeGap, const MediaType& /*alignType*/,
                                              bool removeLinked) const {
    QV::EditContext context(RefOf(Edited()));
    // Just the result code is returned; the rest of the plan is dropped. The last argument is
    // false here and true in CreateRemoveItemsAction, where the plan goes into an action.
    return QV::RemovePlanner::Plan(context, selection, closeGap != 0, removeLinked, false).result;
}

InterfaceRef<IAction> SequenceEditor::CreateRemoveItemsAction(const Selection& selection, std::int32_t closeGap,
                                                              const MediaType& /*alignType*/, bool removeLinked) {
    QV::EditContext context(RefOf(Edited()));
    // closeGap counts as a switch: 0 plans and names a Lift, while 1, -1 or another nonzero value
    // plans and names an Extract. Both uses must test it the same way, or the action's name would
    // not match its edit.
    return ActionFor(QV::RemovePlanner::Plan(context, selection, closeGap != 0, removeLinked, true),
                     closeGap != 0 ? "$$$/QV/SequenceActions/Extract=Extract" : "$$$/QV/SequenceActions/Lift=Lift");
}

TickTime SequenceEditor::QueryTrimItems(const Selection& selection, std::uint32_t edge, TickTime delta, bool ripple,
                                        bool syncAllTracks, bool stopAtNeighbour, bool constrain, bool trimLinked, bool rateStretch,
                                        const MediaType& alignType, Feedback* feedback) const {
    QV::EditContext context(RefOf(Edited()));
    // The order follows the fields of TrimOptions, and all six values are bool, so a mix-up here
    // would compile.
    QV::TrimOptions options{ripple, syncAllTracks, stopAtNeighbour, constrain, trimLinked, rateStretch};
    return Report(QV::TrimPlanner::Plan(context, selection, edge, delta, options, alignType, false), feedback);
}

InterfaceRef<IAction> SequenceEditor::CreateTrimItemsAction(const Selection& selection, std::uint32_t edge, TickTime delta,
                                                            bool ripple, bool syncAllTracks, bool stopAtNeighbour,
                                                            bool rateStretch, bool constrain, const MediaType& alignType) {
    QV::EditContext context(RefOf(Edited()));
    // This method has no trimLinked parameter, and the fifth option is fixed to false. A query
    // made with trimLinked set can therefore plan a different trim from the one created here.
    QV::TrimOptions options{ripple, syncAllTracks, stopAtNeighbour, constrain, false, rateStretch};
    return ActionFor(QV::TrimPlanner::Plan(context, selection, edge, delta, options, alignType, true),
                     "$$$/QV/SequenceActions/Trim=Trim");
}

TickTime SequenceEditor::QuerySlipItems(const Selection& selection, TickTime delta, const MediaType& alignType,
                                        Feedback* feedback) const {
    QV::EditContext context(RefOf(Edited()));
    // The caller has no constrain switch for a slip; the planner gets a fixed true after delta,
    // the place where QueryRollItems passes constrain.
    return Report(QV::SlipPlanner::Plan(context, selection, delta, true, alignType), feedback);
}

TickTime SequenceEditor::QuerySlideItems(const Selection& selection, TickTime delta, const MediaType& alignType,
                                         Feedback* feedback) const {
    QV::EditContext context(RefOf(Edited()));
    // As with the slip, the argument after delta is fixed to true.
    return Report(QV::SlidePlanner::Plan(context, selection, delta, true, alignType), feedback);
}

TickTime SequenceEditor::QueryRollItems(const Selection& selection, std::uint32_t edge, TickTime delta, bool constrain,
                                        const MediaType& alignType, Feedback* feedback) const {
    QV::EditContext context(RefOf(Edited()));
    // edge and constrain go to the planner as given; limits on them are not checked here.
    return Report(QV::RollPlanner::Plan(context, selection, edge, delta, constrain, alignType), feedback);
}

TickTime SequenceEditor::QueryTrimTransition(const InterfaceRef<ITransitionTrackItem>& transition, std::uint32_t edge,
                                             TickTime delta, bool constrain, const MediaType& alignType,
                                             Feedback* feedback) const {
    QV::EditContext context(RefOf(Edited()));
    TransitionTrackItem* t = AsTransitionObject(transition);
    // A reference that yields no transition object gives 0 and leaves feedback untouched. A plan
    // may also come to 0, so the value alone does not tell the two cases apart.
    if (!t) return TickTime(0);
    return Report(QV::TransitionPlanner::PlanTrim(context, *t, edge, delta, constrain, alignType), feedback);
}

TickTime SequenceEditor::QuerySlideTransition(const InterfaceRef<ITransitionTrackItem>& transition, TickTime delta,
                                              bool constrain, const MediaType& alignType, Feedback* feedback) const {
    QV::EditContext context(RefOf(Edited()));
    TransitionTrackItem* t = AsTransitionObject(transition);
    // The same answer as in QueryTrimTransition, and needed before *t is formed below.
    if (!t) return TickTime(0);
    return Report(QV::TransitionPlanner::PlanSlide(context, *t, delta, constrain, alignType), feedback);
}

}  // namespace TK
