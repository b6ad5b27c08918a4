// QV::Sequence: the clipboard and clear calls.
#include "QV/EditContext.h"
#include "QV/ExecuteAction.h"
#include "QV/ItemEditAction.h"
#include "QV/MovePlanner.h"
#include "QV/RemovePlanner.h"
#include "QV/Sequence.h"
#include "QV/SequenceClipboard.h"
#include "QV/SequenceEditActions.h"
#include "TK/Sequence.h"
#include "TK/TransitionTrackItem.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace QV {

namespace {

// A partly locked edit still counts, as in the commit of SequenceActions. A plan that changes
// nothing does not, so the Can calls answer false for it.
bool Acceptable(const ItemEditPlan& plan) {
    return (plan.result == kEditResult_OK || plan.result == kEditResult_PartlyLocked) && !plan.ChangesNothing();
}

// The selected clips on this sequence's tracks.
TK::TrackItemList SelectedClips(const EditContext& context) {
    TK::TrackItemList clips;
    for (TK::ClipTrackItem* c : context.EditableClips(context.GetSequence().GetSelection(), false)) {
        clips.push_back(EditContext::AsItem(c));
    }
    return clips;
}

// The one transition of the selection when it holds nothing else.
TK::TransitionTrackItem* SelectedTransitionAlone(const TK::Sequence& sequence) {
    // The count must be exactly one: a transition selected together with a clip gives 2, and the
    // answer is null.
    InterfaceRef<TK::ITrackItemGroup> group(sequence.GetSelection());
    if (!group || group->GetItemCount() != 1) return nullptr;
    return EditContext::AsTransition(group->GetItems().front());
}

// Shared by the paste query and the paste itself, so both judge the same plan. The set is the
// caller's because the options point at its track map while planning, and PasteItems counts its
// entries afterwards.
ItemEditPlan PlanPaste(const EditContext& context, TickTime time, bool insert, bool alignToVideoFrames,
                       SequenceClipboard::PasteSet& set) {
    const SequenceClipboard& clipboard = SequenceClipboard::Instance();
    set = clipboard.MakePasteSet();
    MoveOptions options;
    // Copies of the copies: the paste's clips take links of their own.
    options.copy = true;
    options.insert = insert;
    options.detachedTracks = &set.tracks;
    TK::Sequence& seq = context.GetSequence();
    // The offset moves the earliest held clip to the paste time and keeps the spacing. Clips held
    // at 25 and 40 and pasted at 100 get an offset of 75 and land at 100 and 115, before any
    // alignment. The track offsets are 0 because the target tracks come from the remembered
    // indexes.
    return MovePlanner::Plan(context, set.selection, time - clipboard.GetStart(), 0, 0, options,
                             EditContext::AlignTypeFor(alignToVideoFrames), true, [&seq] { return seq.NewLinkOrGroupID(); });
}

}  // namespace

bool Sequence::CanCopyItems() const { return !SelectedClips(EditContext(mRef)).empty(); }

std::int32_t Sequence::CopyItems() const {
    const TK::TrackItemList clips = SelectedClips(EditContext(mRef));
    // With no clip selected this answers -1, never 0, and the clipboard keeps what it had.
    if (!SequenceClipboard::Instance().SetClips(clips)) return -1;
    return static_cast<std::int32_t>(clips.size());
}

bool Sequence::CanCutItems(bool ripple, bool alignToVideoFrames) const {
    return CanCopyItems() && CanClearItems(ripple, alignToVideoFrames);
}

std::int32_t Sequence::CutItems(const InterfaceRef<TK::IProject>& project, bool ripple, bool alignToVideoFrames) {
    // Checked before copying, so that a cut which cannot remove its clips does not replace the
    // clipboard's contents.
    if (!CanCutItems(ripple, alignToVideoFrames)) return -1;
    // Copying has to come before the removal, since SetClips skips clips that are no longer on a
    // track.
    const std::int32_t copied = CopyItems();
    if (copied < 0 || !ClearItems(project, ripple, alignToVideoFrames)) return -1;
    return copied;
}

bool Sequence::CanClearItems(bool ripple, bool /*alignToVideoFrames*/) const {
    EditContext context(mRef);
    // The plan is made only to be judged and is then thrown away. The last argument, removeLinked,
    // is false here and in ClearItems, so the query and the edit cover the same clips.
    return Acceptable(RemovePlanner::Plan(context, mSequence->GetSelection(), ripple, false));
}

bool Sequence::ClearItems(const InterfaceRef<TK::IProject>& project, bool ripple, bool alignToVideoFrames) {
    return SequenceActions::RemoveItems(mRef, mSequence->GetSelection(), ripple, alignToVideoFrames, false, project);
}

bool Sequence::CanPasteItems(TickTime time, bool insert, bool alignToVideoFrames, bool& landsOnTracks,
                             const InterfaceRef<TK::IProject>& /*project*/) const {
    landsOnTracks = false;
    if (!SequenceClipboard::Instance().HasClips() || time < qormediatypes::kTime_Zero) return false;
    EditContext context(mRef);
    SequenceClipboard::PasteSet set;
    // The out flag and the answer are the same value, and the flag is already false on the early
    // return above.
    landsOnTracks = Acceptable(PlanPaste(context, time, insert, alignToVideoFrames, set));
    return landsOnTracks;
}

std::int32_t Sequence::PasteItems(TickTime time, bool insert, bool /*landsOnTracks*/, bool alignToVideoFrames,
                                  const InterfaceRef<TK::IProject>& /*project*/) {
    if (!SequenceClipboard::Instance().HasClips() || time < qormediatypes::kTime_Zero) return -1;
    EditContext context(mRef);
    SequenceClipboard::PasteSet set;
    // Planned afresh from the sequence as it is now; nothing is carried over from an earlier
    // CanPasteItems call.
    ItemEditPlan plan = PlanPaste(context, time, insert, alignToVideoFrames, set);
    if (!Acceptable(plan)) return -1;
    const Utf16String name = qorcore::utility::Localize("$$$/QV/SequenceActions/Paste=Paste");
    if (!ExecuteAction(InterfaceRef<TK::IExecutor>(mRef), ItemEditAction::Create(std::move(plan), name), "QV.Paste", name)) {
        return -1;
    }
    // The map has one entry for each held clip, so three held clips give 3.
    return static_cast<std::int32_t>(set.tracks.size());
}

bool Sequence::CanCopyTransitionItem() const { return SelectedTransitionAlone(*mSequence) != nullptr; }

std::int32_t Sequence::CopyTransitionItem() const {
    TK::TransitionTrackItem* t = SelectedTransitionAlone(*mSequence);
    // Success is 0 here rather than a count, so callers must test for a negative value.
    if (!t) return -1;
    SequenceClipboard::Instance().SetTransition({t->GetMediaType(), t->GetTransitionName(), t->GetEnd() - t->GetStart(),
                                                 t->GetAlignment(), t->GetPropertyStore()});
    return 0;
}

bool Sequence::CanCutTransitionItem() const {
    TK::TransitionTrackItem* t = SelectedTransitionAlone(*mSequence);
    // Copying a transition from a locked track is allowed, but cutting it is not.
    return t && !EditContext::IsLocked(t->GetTrackObject());
}

bool Sequence::CutTransitionItem(bool alignToVideoFrames) {
    // The transition is copied while it is still selected and on its track; if that fails, nothing
    // is removed.
    if (!CanCutTransitionItem() || CopyTransitionItem() < 0) return false;
    return SequenceActions::RemoveItems(mRef, mSequence->GetSelection(), false, alignToVideoFrames, false, {});
}

bool Sequence::CanPasteTransitionItem(TK::MediaType& mediaType) const {
    const SequenceClipboard& clipboard = SequenceClipboard::Instance();
    if (!clipboard.HasTransition()) return false;
    // Written only when a transition is held; otherwise the caller's value stays as it was.
    mediaType = clipboard.GetTransition().mediaType;
    return true;
}

}  // namespace QV
