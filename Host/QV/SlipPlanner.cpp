/*
 * Plans a slip in two passes over the selection's editable clips. The first pass narrows one
 * shared range by the spare media of each clip, so a single constrained delta suits them all; the
 * second gives each clip a placement with its media slipped by that delta.
 */
#include "QV/SlipPlanner.h"
#include "QV/ClipMedia.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

ItemEditPlan SlipPlanner::Plan(const EditContext& context, const InterfaceRef<TK::ITrackItemSelection>& selection,
                               TickTime delta, bool constrain, const TK::MediaType& alignType) {
    ItemEditPlan plan;
    std::size_t locked = 0;
    const auto clips = context.EditableClips(selection, false, &locked);
    if (clips.empty()) {
        plan.result = locked ? kEditResult_TrackLocked : kEditResult_NothingToEdit;
        return plan;
    }
    DeltaRange range;
    for (const TK::ClipTrackItem* c : clips) {
        const auto& t = c->GetTiming();
        range.AtLeast(-ClipMedia::MaxDuration(t.inPoint - c->GetMediaStart(), t.speed));
        if (!ClipMedia::IsUnbounded(*c)) range.AtMost(ClipMedia::MaxDuration(c->GetMediaEnd() - t.outPoint, t.speed));
    }
    const TickTime d = range.Constrain(delta, context.FrameRateFor(alignType), constrain);
    plan.value = d;
    // A delta held down to zero leaves the plan without clips and with the result it was created
    // with.
    if (d == TickTime(0)) return plan;
    for (TK::ClipTrackItem* c : clips) {
        ClipPlacement p = ItemEditPlan::PlacementOf(*c);
        p.timing = ClipMedia::Slip(*c, d);
        plan.SetClip(InterfaceRef<TK::ClipTrackItem>(c), p);
    }
    return plan;
}

}  // namespace QV
