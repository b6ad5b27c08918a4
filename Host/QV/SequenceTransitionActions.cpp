#include "QV/SequenceTransitionActions.h"
#include "QV/EditContext.h"
#include "QV/ExecuteAction.h"
#include "QV/ItemEditAction.h"
#include "QV/TransitionPlanner.h"
#include "TK/ModelAccess.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV::SequenceActions {

namespace {
constexpr const char* kApplyName = "$$$/QV/SequenceActions/ApplyTransition=Apply Transition";

ItemEditPlan PlanFor(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrack>& track,
                     const InterfaceRef<YM::ITransitionModule>& module, TickTime editPoint, TickTime duration, float alignment,
                     bool force, bool alignToVideoFrames) {
    EditContext context(sequence);
    TK::Track* t = TK::AsTrackObject(track);
    if (!t || t->GetSequenceObject() != &context.GetSequence()) {
        ItemEditPlan refused;
        refused.result = kEditResult_NoSuchTrack;
        return refused;
    }
    const Utf16String name = module ? module->GetDisplayName() : Utf16String();
    return TransitionPlanner::PlanApply(context, *t, name, editPoint, duration, alignment, force,
                                        EditContext::AlignTypeFor(alignToVideoFrames));
}
}  // namespace

TickTime FindNearestEdit(const InterfaceRef<TK::ITrack>& track, TickTime time, TickTime window) {
    const TK::Track* t = TK::AsTrackObject(track);
    if (!t) return qormediatypes::kTime_Invalid;
    return TransitionPlanner::FindNearestEdit(*t, time, window);
}

EditResult QueryApplyTransition(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrack>& track,
                                const InterfaceRef<YM::ITransitionModule>& module, TickTime editPoint, TickTime duration,
                                float alignment, bool force, bool alignToVideoFrames, InterfaceRef<TK::ITrackItemGroup>* feedback) {
    ItemEditPlan plan = PlanFor(sequence, track, module, editPoint, duration, alignment, force, alignToVideoFrames);
    if (plan.result == kEditResult_OK) plan.FillFeedback(feedback);
    return plan.result;
}

EditResult ApplyTransition(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrack>& track,
                           const InterfaceRef<YM::ITransitionModule>& module, TickTime editPoint, TickTime duration,
                           float alignment, bool force, bool alignToVideoFrames, bool /*isNew*/) {
    ItemEditPlan plan = PlanFor(sequence, track, module, editPoint, duration, alignment, force, alignToVideoFrames);
    if (plan.result != kEditResult_OK) return plan.result;
    const Utf16String name = qorcore::utility::Localize(kApplyName);
    if (!QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), ItemEditAction::Create(std::move(plan), name),
                           "QV.ApplyTransition", name))
        return kEditResult_NothingToEdit;
    return kEditResult_OK;
}

InterfaceRef<TK::IAction> CreateApplyTransitionAction(const InterfaceRef<TK::ISequence>& sequence,
                                                      const InterfaceRef<TK::ITrack>& track,
                                                      const InterfaceRef<YM::ITransitionModule>& module, TickTime editPoint,
                                                      TickTime duration, float alignment, bool force, bool alignToVideoFrames,
                                                      bool /*isNew*/) {
    ItemEditPlan plan = PlanFor(sequence, track, module, editPoint, duration, alignment, force, alignToVideoFrames);
    if (plan.result != kEditResult_OK) return {};
    return ItemEditAction::Create(std::move(plan), qorcore::utility::Localize(kApplyName));
}

}  // namespace QV::SequenceActions
