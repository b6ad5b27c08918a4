/*
 * Plans, executes and retimes transitions on the cuts of a track. Query, apply and create share
 * PlanFor, so a preview and the real placement follow the same rules; the plan then fills a
 * feedback group or becomes an ItemEditAction. Changing a duration does not go through the
 * planner: it splits the new length around the existing cut and limits each side to the room
 * there. Gathered placements and copied settings are run by the two Execute functions, where a
 * settings action must come after the placement it belongs to.
 */
#include "QV/SequenceTransitionActions.h"
#include "QV/EditContext.h"
#include "QV/ExecuteAction.h"
#include "QV/ItemEditAction.h"
#include "QV/TransitionPlanner.h"
#include "QV/TransitionRoom.h"
#include "TK/SetTransitionTimingAction.h"
#include <algorithm>
#include <cmath>
#include "TK/IClipTrack.h"
#include "TK/IExecutor.h"
#include "TK/ModelAccess.h"
#include "TK/SetPropertyAction.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV::SequenceActions {

namespace {
constexpr const char* kApplyName = "$$$/QV/SequenceActions/ApplyTransition=Apply Transition";
constexpr const char* kPasteName = "$$$/QV/SequenceActions/PasteTransition=Paste Transition";
constexpr const char* kDurationName = "$$$/QV/SequenceActions/TransitionDuration=Transition Duration";

// Copies persistent properties onto the transition at a cut by running one SetPropertyAction for
// each. It stores the track and the edit point instead of the transition, because the transition
// may not exist until an earlier action of the same step has placed it.
class CopyTransitionSettingsAction : public qorcore::classref::RefCounted<TK::IAction> {
public:
    CopyTransitionSettingsAction(InterfaceRef<TK::ITrack> track, TickTime editPoint, TK::PropertyStore settings)
        : mTrack(std::move(track)), mEditPoint(editPoint), mSettings(std::move(settings)) {}
    bool Execute() override {
        const InterfaceRef<TK::IClipTrack> clips(mTrack);
        if (!clips) return false;
        // Looked up at execution, not at construction, so it finds the transition that the
        // preceding placement has just put there.
        const InterfaceRef<TK::IProperties> properties(clips->GetTransitionAt(mEditPoint));
        // No transition there: the placement was refused, so nothing to give settings to.
        if (!properties) return true;
        for (const auto& [key, entry] : mSettings.Entries()) {
            if (!entry.persistent) continue;
            InterfaceRef<TK::IAction> set = TK::SetPropertyAction::Create(properties, key, entry.value, true);
            // Only settings that were really made are kept, so undo does not reverse one that
            // failed.
            if (set->Execute()) mDone.push_back(set);
        }
        return true;
    }
    void Undo() override {
        // Reverse order, so each property action finds the state it left behind.
        for (auto it = mDone.rbegin(); it != mDone.rend(); ++it) (*it)->Undo();
    }
    void Redo() override {
        // Replays the recorded actions; neither the transition nor the settings are looked up
        // again.
        for (auto& action : mDone) action->Redo();
    }
    Utf16String GetName() const override { return {}; }

private:
    InterfaceRef<TK::ITrack> mTrack;
    TickTime mEditPoint;
    TK::PropertyStore mSettings;
    std::vector<InterfaceRef<TK::IAction>> mDone;
};

// Common entry to the planner. The track must belong to the given sequence, otherwise the plan
// would mix two sequences; a null module is allowed and passes an empty name.
ItemEditPlan PlanFor(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrack>& track,
                     const InterfaceRef<YM::ITransitionModule>& module, TickTime editPoint, TickTime duration, float alignment,
                     bool force, bool alignToVideoFrames, bool repeatFrames) {
    EditContext context(sequence);
    TK::Track* t = TK::AsTrackObject(track);
    if (!t || t->GetSequenceObject() != &context.GetSequence()) {
        ItemEditPlan refused;
        refused.result = kEditResult_NoSuchTrack;
        return refused;
    }
    const Utf16String name = module ? module->GetDisplayName() : Utf16String();
    return TransitionPlanner::PlanApply(context, *t, name, editPoint, duration, alignment, force,
                                        EditContext::AlignTypeFor(alignToVideoFrames), repeatFrames);
}
}  // namespace

TickTime FindNearestEdit(const InterfaceRef<TK::ITrack>& track, TickTime time, TickTime window) {
    const TK::Track* t = TK::AsTrackObject(track);
    if (!t) return qormediatypes::kTime_Invalid;
    return TransitionPlanner::FindNearestEdit(*t, time, window);
}

EditResult QueryApplyTransition(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrack>& track,
                                const InterfaceRef<YM::ITransitionModule>& module, TickTime editPoint, TickTime duration,
                                float alignment, bool force, bool alignToVideoFrames, InterfaceRef<TK::ITrackItemGroup>* feedback,
                                bool repeatFrames) {
    ItemEditPlan plan = PlanFor(sequence, track, module, editPoint, duration, alignment, force, alignToVideoFrames, repeatFrames);
    // A refused plan leaves the feedback untouched; the caller learns the reason from the result.
    if (plan.result == kEditResult_OK) plan.FillFeedback(feedback);
    return plan.result;
}

EditResult ApplyTransition(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrack>& track,
                           const InterfaceRef<YM::ITransitionModule>& module, TickTime editPoint, TickTime duration,
                           float alignment, bool force, bool alignToVideoFrames, bool /*isNew*/, bool repeatFrames) {
    ItemEditPlan plan = PlanFor(sequence, track, module, editPoint, duration, alignment, force, alignToVideoFrames, repeatFrames);
    if (plan.result != kEditResult_OK) return plan.result;
    const Utf16String name = qorcore::utility::Localize(kApplyName);
    // The plan is moved into the action, so its result has to be checked before this call.
    if (!QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), ItemEditAction::Create(std::move(plan), name),
                           "QV.ApplyTransition", name))
        return kEditResult_NothingToEdit;
    return kEditResult_OK;
}

InterfaceRef<TK::IAction> CreateApplyTransitionAction(const InterfaceRef<TK::ISequence>& sequence,
                                                      const InterfaceRef<TK::ITrack>& track,
                                                      const InterfaceRef<YM::ITransitionModule>& module, TickTime editPoint,
                                                      TickTime duration, float alignment, bool force, bool alignToVideoFrames,
                                                      bool /*isNew*/, bool repeatFrames) {
    ItemEditPlan plan = PlanFor(sequence, track, module, editPoint, duration, alignment, force, alignToVideoFrames, repeatFrames);
    // The reason for a refusal is lost here; a caller that needs it can ask QueryApplyTransition
    // with the same arguments.
    if (plan.result != kEditResult_OK) return {};
    return ItemEditAction::Create(std::move(plan), qorcore::utility::Localize(kApplyName));
}

EditResult SetTransitionDuration(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& transition,
                                 TickTime duration, bool alignToVideoFrames) {
    if (!sequence) return kEditResult_NoSuchTrack;
    EditContext context(sequence);
    TK::TransitionTrackItem* t = EditContext::AsTransition(transition);
    TK::Track* track = t ? t->GetTrackObject() : nullptr;
    if (!track || track->GetSequenceObject() != &context.GetSequence()) return kEditResult_NoSuchTrack;
    if (EditContext::IsLocked(track)) return kEditResult_TrackLocked;
    const qormediatypes::FrameRate rate = context.FrameRateFor(EditContext::AlignTypeFor(alignToVideoFrames));
    // Without a valid frame rate the smallest length is a single tick.
    const TickTime frame = rate.IsValid() ? rate.FrameDuration() : TickTime(1);
    const TK::TransitionTiming old = t->GetTiming();
    duration = std::max(rate.AlignToFrame(duration), frame);
    // The part before the cut keeps its share of the whole (none where it had none).
    const double share = old.end > old.start ? static_cast<double>((old.cut - old.start).GetTicks()) / static_cast<double>((old.end - old.start).GetTicks()) : 0.5;
    TickTime before(static_cast<std::int64_t>(std::llround(static_cast<double>(duration.GetTicks()) * share)));
    before = rate.AlignToFrame(before);
    // One-sided transitions are set exactly, so rounding cannot push them across the cut. Where
    // start, cut and end are all equal, the second test wins and the whole duration lies before
    // the cut.
    if (old.cut == old.start) before = TickTime(0);
    if (old.cut == old.end) before = duration;
    TickTime after = duration - before;
    const TransitionRoom room = TransitionRoom::At(*track, old.cut, t);
    // Each side is limited on its own, and what one side loses is not added to the other: 20 and
    // 60 with room for 50 after the cut become 20 and 50. The inner max keeps the upper bound from
    // going below zero, since std::clamp needs its bounds in order.
    before = std::clamp(before, TickTime(0), std::max(std::min(room.before, old.cut - room.earliest), TickTime(0)));
    after = std::clamp(after, TickTime(0), std::max(std::min(room.after, room.latest - old.cut), TickTime(0)));
    // Checked on the sum, so one side may shrink to nothing as long as the other still gives a
    // frame.
    if (before + after < frame) return kEditResult_TransitionDoesNotFit;
    const TK::TransitionTiming timing{old.cut - before, old.cut + after, old.cut};
    // Compared after fitting, so asking for a longer duration where there is no more room also
    // ends here without an undo step.
    if (timing == old) return kEditResult_NothingToEdit;
    const Utf16String name = qorcore::utility::Localize(kDurationName);
    if (!QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence),
                           TK::SetTransitionTimingAction::Create(InterfaceRef<TK::TransitionTrackItem>(t), timing),
                           "QV.SetTransitionDuration", name))
        return kEditResult_NothingToEdit;
    return kEditResult_OK;
}

bool ExecuteApplyTransitionAction(const InterfaceRef<TK::ISequence>& sequence, const TK::MediaType&,
                                  const InterfaceRef<TK::IAction>& action, bool) {
    if (!sequence || !action) return false;
    const Utf16String name = qorcore::utility::Localize(kApplyName);
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), action, "QV.ApplyTransition", name);
}

bool ExecutePasteTransitionAction(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::IAction>& action) {
    // An empty action means no placement was gathered, so no step is made.
    if (!sequence || !action) return false;
    const Utf16String name = qorcore::utility::Localize(kPasteName);
    return QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), action, "QV.PasteTransition", name);
}

InterfaceRef<TK::IAction> CreateCopyTransitionSettingsAction(const InterfaceRef<TK::ITrack>& track, TickTime editPoint,
                                                            const TK::PropertyStore& settings) {
    return InterfaceRef<TK::IAction>(new CopyTransitionSettingsAction(track, editPoint, settings));
}

}  // namespace QV::SequenceActions
