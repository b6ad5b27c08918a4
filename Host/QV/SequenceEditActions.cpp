/*
 * Turns edit requests into plans and carries them out as undoable actions. An edit builds an
 * EditContext for the sequence, lets a planner work out an ItemEditPlan without committing it, and
 * passes the plan to Commit, which refuses it, executes it or adds it to a compound. MoveItems and
 * AddItems execute the compound they are given, while TrimItems leaves that to its caller.
 * SplitClipAction differs in planning only when its action runs, so that cuts collected in one
 * compound see each other's results; ExecuteSplitClipActions then runs them.
 */
#include "QV/SequenceEditActions.h"
#include <algorithm>
#include "QV/EditContext.h"
#include "QV/ExecuteAction.h"
#include "QV/ItemEditAction.h"
#include "QV/MovePlanner.h"
#include "QV/PlannedAction.h"
#include "QV/RazorPlanner.h"
#include "QV/RemovePlanner.h"
#include "QV/RollPlanner.h"
#include "QV/SlidePlanner.h"
#include "QV/SlipPlanner.h"
#include "QV/TransitionPlanner.h"
#include "QV/TrimPlanner.h"
#include "TK/ModelAccess.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV::SequenceActions {

namespace {

InterfaceRef<TK::IExecutor> ExecutorOf(const SequenceRef& sequence) { return InterfaceRef<TK::IExecutor>(sequence); }

// Takes the plan by value because it is moved into the action. With a compound, true means that
// the action was added, not that the model has changed, and the id is not used.
bool Commit(const SequenceRef& sequence, ItemEditPlan plan, const char* id, const char* nameKey,
            const CompoundRef& compound = {}) {
    // A partly locked plan goes ahead with what it holds; any other result but OK is refused
    // before an action exists.
    if (plan.result != kEditResult_OK && plan.result != kEditResult_PartlyLocked) return false;
    // Executed at once, the action itself refuses a plan that changes nothing; in a compound
    // it executes later, so it is not added.
    if (compound && plan.ChangesNothing()) return false;
    const Utf16String name = qorcore::utility::Localize(nameKey);
    auto action = ItemEditAction::Create(std::move(plan), name);
    if (compound) {
        compound->AddAction(action);
        return true;
    }
    return QV::ExecuteAction(ExecutorOf(sequence), action, id, name);
}

TK::TransitionTrackItem* TransitionOf(const TransitionRef& transition) { return TK::AsTransitionObject(transition); }

}  // namespace

bool TrimItems(const SequenceRef& sequence, const SelectionRef& selection, std::uint32_t edge, TickTime delta, bool ripple,
               bool syncAllTracks, bool stopAtNeighbour, bool rateStretch, bool alignToVideoFrames, bool trimLinked,
               const CompoundRef& compound) {
    EditContext context(sequence);
    // Filled by position, so the order must match the fields of TrimOptions. It differs from the
    // parameter order: a fixed true follows stopAtNeighbour, and trimLinked comes before
    // rateStretch.
    TrimOptions options{ripple, syncAllTracks, stopAtNeighbour, true, trimLinked, rateStretch};
    return Commit(sequence,
                  TrimPlanner::Plan(context, selection, edge, delta, options, EditContext::AlignTypeFor(alignToVideoFrames), true),
                  "QV.Trim", "$$$/QV/SequenceActions/Trim=Trim", compound);
}

bool TrimTransition(const SequenceRef& sequence, const TransitionRef& transition, std::uint32_t edge, TickTime delta,
                    bool alignToVideoFrames) {
    EditContext context(sequence);
    TK::TransitionTrackItem* t = TransitionOf(transition);
    // A reference that yields no transition object is refused here, because the planner takes the
    // object by reference.
    if (!t) return false;
    return Commit(sequence,
                  TransitionPlanner::PlanTrim(context, *t, edge, delta, true, EditContext::AlignTypeFor(alignToVideoFrames)),
                  "QV.TrimTransition", "$$$/QV/SequenceActions/TrimTransition=Trim Transition");
}

bool RollItems(const SequenceRef& sequence, const SelectionRef& selection, std::uint32_t edge, TickTime delta,
               bool alignToVideoFrames) {
    EditContext context(sequence);
    return Commit(sequence, RollPlanner::Plan(context, selection, edge, delta, true, EditContext::AlignTypeFor(alignToVideoFrames)),
                  "QV.Roll", "$$$/QV/SequenceActions/Roll=Rolling Edit");
}

bool SlideItems(const SequenceRef& sequence, const SelectionRef& selection, TickTime delta, bool alignToVideoFrames) {
    EditContext context(sequence);
    return Commit(sequence, SlidePlanner::Plan(context, selection, delta, true, EditContext::AlignTypeFor(alignToVideoFrames)),
                  "QV.Slide", "$$$/QV/SequenceActions/Slide=Slide");
}

bool SlipItems(const SequenceRef& sequence, const SelectionRef& selection, TickTime delta, bool alignToVideoFrames) {
    EditContext context(sequence);
    return Commit(sequence, SlipPlanner::Plan(context, selection, delta, true, EditContext::AlignTypeFor(alignToVideoFrames)),
                  "QV.Slip", "$$$/QV/SequenceActions/Slip=Slip");
}

bool SlideTransition(const SequenceRef& sequence, const TransitionRef& transition, TickTime delta, bool alignToVideoFrames) {
    EditContext context(sequence);
    TK::TransitionTrackItem* t = TransitionOf(transition);
    if (!t) return false;
    return Commit(sequence,
                  TransitionPlanner::PlanSlide(context, *t, delta, true, EditContext::AlignTypeFor(alignToVideoFrames)),
                  "QV.SlideTransition", "$$$/QV/SequenceActions/SlideTransition=Slide Transition");
}

bool MoveItems(const SequenceRef& /*sourceSequence*/, const SequenceRef& sequence, const SelectionRef& selection,
               TickTime timeOffset, std::int64_t videoTrackOffset, std::int64_t audioTrackOffset, bool copy, bool /*extract*/,
               bool insert, bool /*syncAllTracks*/, bool limitToTargetTracks, bool alignToVideoFrames, bool moveLinked,
               const CompoundRef& compound) {
    EditContext context(sequence);
    // Also filled by position: copy, insert, limitToTargetTracks, moveLinked. The track map that a
    // paste supplies is left unset, so the track offsets apply.
    MoveOptions options{copy, insert, limitToTargetTracks, moveLinked};
    TK::Sequence& seq = context.GetSequence();
    ItemEditPlan plan = MovePlanner::Plan(context, selection, timeOffset, videoTrackOffset, audioTrackOffset, options,
                                          EditContext::AlignTypeFor(alignToVideoFrames), true,
                                          [&seq] { return seq.NewLinkOrGroupID(); });
    // The move goes in behind whatever the compound already holds, and all of it executes as one
    // step. If the plan is refused, the compound is not executed either, so actions collected
    // earlier, such as the adding of tracks, do not run.
    if (compound) {
        if (!Commit(sequence, std::move(plan), "QV.Move", "$$$/QV/SequenceActions/Move=Move", compound)) return false;
        return QV::ExecuteAction(ExecutorOf(sequence), InterfaceRef<TK::IAction>(compound), "QV.Move",
                                 qorcore::utility::Localize("$$$/QV/SequenceActions/Move=Move"));
    }
    return Commit(sequence, std::move(plan), "QV.Move", "$$$/QV/SequenceActions/Move=Move");
}

bool AddItems(const SequenceRef& sequence, const SelectionRef& selection, TickTime timeOffset, std::uint64_t videoTarget,
              std::uint64_t audioTarget, bool insert, bool /*syncAllTracks*/, bool limitToTargetTracks, bool alignToVideoFrames,
              bool /*autoFix*/, TimeRanges ranges, bool, bool, const CompoundRef& compound, bool, bool) {
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    // An empty selection is refused before a context is built or a clip is touched.
    if (!group || group->GetItemCount() == 0) return false;
    EditContext context(sequence);
    // The media ranges go to the clips that are on no track yet (they are the caller's).
    const auto items = group->GetItems();
    // Ranges pair with items by position, and the shorter list ends the loop. A skipped item still
    // uses up its range: when the second of three items is not a clip, the third still takes the
    // third range.
    for (std::size_t i = 0; i < items.size() && i < ranges.size(); ++i) {
        TK::ClipTrackItem* c = EditContext::AsClip(items[i]);
        // An empty or reversed range leaves the clip's own timing in place, so a caller can pass
        // one to skip a clip.
        if (!c || c->GetTrackObject() || ranges[i].second <= ranges[i].first) continue;
        TK::ClipTiming t = c->GetTiming();
        t.inPoint = ranges[i].first;
        t.outPoint = ranges[i].second;
        // At speed 1 the length on the track equals the length of the media range. A clip starting
        // at 10 with the range 30 to 50 ends at 30.
        t.speed = 1.0;
        t.end = t.start + (t.outPoint - t.inPoint);
        // Set directly on the clip, not through the action, and before planning, so that the plan
        // works with the new length.
        c->SetDetachedTiming(t);
    }
    // Offsets that bring the lowest track of each media type to its target.
    std::int32_t lowVideo = 0, highVideo = 0, lowAudio = 0, highAudio = 0;
    // A missing extent or a negative lowest track, as for clips on no track, counts as 0, so the
    // target index itself becomes the offset.
    if (!group->GetTrackExtent(TK::kMediaType_Video, lowVideo, highVideo) || lowVideo < 0) lowVideo = 0;
    if (!group->GetTrackExtent(TK::kMediaType_Audio, lowAudio, highAudio) || lowAudio < 0) lowAudio = 0;
    MoveOptions options{false, insert, limitToTargetTracks, false};
    TK::Sequence& seq = context.GetSequence();
    // With clips on video tracks 1 and 2 and a target of 3, the offset is 2 and they land on 3 and
    // 4. The target is made signed before the subtraction, so a target of 0 with a lowest track of
    // 2 gives -2 instead of wrapping to a huge number.
    ItemEditPlan plan = MovePlanner::Plan(context, selection, timeOffset, static_cast<std::int64_t>(videoTarget) - lowVideo,
                                          static_cast<std::int64_t>(audioTarget) - lowAudio, options,
                                          EditContext::AlignTypeFor(alignToVideoFrames), true,
                                          [&seq] { return seq.NewLinkOrGroupID(); });
    // As in MoveItems, a refused plan leaves the whole compound unexecuted.
    if (compound) {
        if (!Commit(sequence, std::move(plan), "QV.AddItems", "$$$/QV/SequenceActions/AddItems=Add Clips", compound)) return false;
        return QV::ExecuteAction(ExecutorOf(sequence), InterfaceRef<TK::IAction>(compound), "QV.AddItems",
                                 qorcore::utility::Localize("$$$/QV/SequenceActions/AddItems=Add Clips"));
    }
    return Commit(sequence, std::move(plan), "QV.AddItems", "$$$/QV/SequenceActions/AddItems=Add Clips");
}

bool Lift(const SequenceRef& sequence, bool extract) {
    // Works on the selection alone: removeLinked is false, so linked clips outside it are not
    // asked for.
    return RemoveItems(sequence, sequence->GetSelection(), extract, true, false, {});
}

bool RemoveItems(const SequenceRef& sequence, const SelectionRef& selection, bool closeGap, bool /*alignToVideoFrames*/,
                 bool removeLinked, const InterfaceRef<TK::IProject>& /*project*/) {
    EditContext context(sequence);
    // closeGap decides both the edit and the name of its step. Cut and clear in QV::Sequence come
    // through here too, so their steps are called Extract or Lift rather than Cut or Clear.
    return Commit(sequence, RemovePlanner::Plan(context, selection, closeGap, removeLinked),
                  closeGap ? "QV.Extract" : "QV.Lift",
                  closeGap ? "$$$/QV/SequenceActions/Extract=Extract" : "$$$/QV/SequenceActions/Lift=Lift");
}

bool Razor(const SequenceRef& sequence, TickTime time, const TK::MediaType& mediaType, bool allTracks, std::uint64_t trackIndex,
           bool linked, bool alignToVideoFrames) {
    EditContext context(sequence);
    TK::Sequence& seq = context.GetSequence();
    // Executed at once, a cut that finds nothing to edit answers false. SplitClipAction accepts
    // that case when the cut is already there.
    return Commit(sequence,
                  RazorPlanner::Plan(context, time, mediaType, allTracks, trackIndex, linked,
                                     EditContext::AlignTypeFor(alignToVideoFrames), [&seq] { return seq.NewLinkOrGroupID(); }),
                  "QV.Razor", "$$$/QV/SequenceActions/Razor=Razor");
}

InterfaceRef<TK::IAction> SplitClipAction(const SequenceRef& sequence, TickTime time, const TK::MediaType& mediaType,
                                          std::uint64_t trackIndex, bool alignToVideoFrames, bool linked) {
    EditContext probe(sequence);  // an unknown sequence fails here, not when the action runs
    // The action may run after this call has returned, so the planner holds its own reference to
    // the sequence and captures the other arguments by value.
    SequenceRef keep = sequence;
    auto planner = [keep, time, mediaType, trackIndex, alignToVideoFrames, linked] {
        // A new context for each run, so the plan starts from the sequence as earlier actions of
        // the compound left it.
        EditContext context(keep);
        TK::Sequence& seq = context.GetSequence();
        const TK::MediaType alignType = EditContext::AlignTypeFor(alignToVideoFrames);
        ItemEditPlan plan = RazorPlanner::Plan(context, time, mediaType, false, trackIndex, linked, alignType,
                                               [&seq] { return seq.NewLinkOrGroupID(); });
        // A locked track is skipped: the other cuts of the compound still run.
        if (plan.result == kEditResult_TrackLocked) return ItemEditPlan();
        // This result alone does not tell a finished cut from a missing clip, so the track is
        // examined. If no cut is found, the refusing plan is returned unchanged.
        if (plan.result == kEditResult_NothingToEdit) {
            // The cut may already be there.
            const TK::Track* track = seq.GetTrackObject(mediaType, static_cast<std::int32_t>(trackIndex));
            // The time is aligned first, because a cut is made on a frame. With frames of 10
            // units, a request at 103 has to look for a cut at 100.
            if (track && RazorPlanner::HasCutAt(*track, context.FrameRateFor(alignType).AlignToFrame(time))) return ItemEditPlan();
        }
        return plan;
    };
    return PlannedAction::Create(planner, qorcore::utility::Localize("$$$/QV/SequenceActions/SplitClip=Split Clip"), true);
}

bool ExecuteSplitClipActions(const SequenceRef& sequence, const CompoundRef& compound, TickTime /*time*/,
                             const SelectionRef& /*selection*/) {
    // With nothing collected the answer is false and no step is made. The time and the selection
    // are not needed, since each collected action carries its own time and track.
    if (!compound || compound->IsEmpty()) return false;
    return QV::ExecuteAction(ExecutorOf(sequence), InterfaceRef<TK::IAction>(compound), "QV.SplitClip",
                             qorcore::utility::Localize("$$$/QV/SequenceActions/SplitClip=Split Clip"));
}

}  // namespace QV::SequenceActions
