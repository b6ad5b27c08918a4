/*
 * Builds the plan for deleting selected clips and transitions, leaving the model untouched. The
 * editable items are gathered first while locked ones are counted. Each removal is then entered as
 * a placement without a track, and the shifts that close gaps come last.
 */
#include "QV/RemovePlanner.h"
#include "QV/TrackShift.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

namespace {
void RemoveTransition(ItemEditPlan& plan, TK::TransitionTrackItem* t) {
    // Null is accepted so that the result of TransitionAtCut can be passed straight in when a cut
    // has no transition.
    if (!t) return;
    TransitionPlacement p = ItemEditPlan::PlacementOf(*t);
    p.track = nullptr;
    plan.SetTransition(InterfaceRef<TK::TransitionTrackItem>(t), p, false);
}
}  // namespace

ItemEditPlan RemovePlanner::Plan(const EditContext& context, const InterfaceRef<TK::ITrackItemSelection>& selection,
                                 bool closeGap, bool removeLinked, bool full) {
    ItemEditPlan plan;
    std::size_t locked = 0;
    const auto clips = context.EditableClips(selection, removeLinked, &locked);
    const auto transitions = context.EditableTransitions(selection);
    // EditableClips counts the locked clips itself; locked transitions are added here so that both
    // kinds decide the result.
    if (InterfaceRef<TK::ITrackItemGroup> group{selection})
        for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Transition))
            if (auto* t = EditContext::AsTransition(item); t && EditContext::IsLocked(t->GetTrackObject())) ++locked;
    if (clips.empty() && transitions.empty()) {
        plan.result = locked ? kEditResult_TrackLocked : kEditResult_NothingToEdit;
        return plan;
    }
    for (TK::ClipTrackItem* c : clips) {
        ClipPlacement p = ItemEditPlan::PlacementOf(*c);
        p.track = nullptr;
        plan.SetClip(InterfaceRef<TK::ClipTrackItem>(c), p, false);
        TK::Track& track = *c->GetTrackObject();
        RemoveTransition(plan, EditContext::TransitionAtCut(track, c->GetStart()));
        RemoveTransition(plan, EditContext::TransitionAtCut(track, c->GetEnd()));
    }
    for (TK::TransitionTrackItem* t : transitions) RemoveTransition(plan, t);
    // A clip from 100 to 150 gives a shift of 100 - 150 = -50 for what follows from 150 on.
    // Without full, closeGap moves nothing.
    if (closeGap && full)
        for (TK::ClipTrackItem* c : clips)
            TrackShift::ShiftFrom(plan, *c->GetTrackObject(), c->GetEnd(), c->GetStart() - c->GetEnd());
    if (locked) plan.result = kEditResult_PartlyLocked;
    return plan;
}

}  // namespace QV
