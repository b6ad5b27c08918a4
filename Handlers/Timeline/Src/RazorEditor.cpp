/*
 * Turns a razor click, a time or the current selection into clip splits on the sequence of the
 * video stack. The click and all-track cuts go through TLSequenceEditor::Razor, while the split of
 * selected clips gathers split actions in one compound action and executes them together. The
 * hover test and the click find their clip through the same helper, so both apply the same rules
 * to a row. Nothing is kept between calls except the owner pointer, which must outlive this
 * object.
 */
#include "RazorEditor.h"
#include <vector>
#include "EditorController.h"
#include "QV/EdgeSnapInfoSet.h"
#include "QV/Sequence.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequenceTrackActions.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "TK/TrackItemSelection.h"
#include "TLSequenceEditor.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::IsSameObject;
using qormediatypes::TickTime;

namespace {

// The snap tolerance kind of a cut: the track area's second one (8 pixels).
constexpr std::uint32_t kCutSnapKind = 1;

// The point is relative to the content view, so x counts from the view's start time: at x = 0 the
// result is the start time itself, and a larger x adds that many pixels converted at the stack's
// zoom.
TickTime TimeUnderPoint(const TrackTypeViewArea& stack, const ZAF::Point& point) {
    return stack.GetViewStartTime() + TrackAreaTimeScale::PixelsToTime(point.x, stack.GetTimePerPixel());
}

// The sequence reports a link group for the item.
bool HasLinkGroup(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item) {
    InterfaceRef<TK::ITrackItemGroup> group(sequence->GetLinkedItems(item, false));
    return group && group->GetItemCount() > 0;
}

// The clip's own link flag is not enough: the sequence must also report a link group with at least
// one item. A transition or a gap that is no clip item gives false before the sequence is asked.
bool IsLinkedClip(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item) {
    InterfaceRef<TK::IClipTrackItem> clip(item);
    return clip && clip->HasLinks() && HasLinkGroup(sequence, item);
}

// The clip of the row at t when the row takes clip edits: its track is an unlocked clip track.
InterfaceRef<TK::ITrackItem> ClipOfRowAt(TrackContentView* view, TickTime t) {
    if (view == nullptr || view->GetTrackView() == nullptr) return {};
    TrackView* row = view->GetTrackView();
    InterfaceRef<TK::ITrack> track = row->GetTrack();
    InterfaceRef<TK::IClipTrack> clipTrack(track);
    if (!clipTrack) return {};
    if (row->UsesKeyframeDisplay() || track->IsLocked()) return {};
    InterfaceRef<TK::ITrackItem> item = clipTrack->GetItemAt(t);
    // A gap comes back as an item of the empty type, so a non-null item does not yet mean a clip.
    // The conversion in the next test then drops items that are not clip items.
    if (!item || item->GetType() == TK::kTrackItemType_Empty) return {};
    if (!InterfaceRef<TK::IClipTrackItem>(item)) return {};
    return item;
}

}  // namespace

// The defaults describe the cut through all tracks: any media type, track index 0 and no linked
// clips. For another tool they are replaced by the media type and track of the clip under the
// point, and the click fails when the row offers no such clip. Alt leaves linked false, so the
// clip is cut without its partners.
bool RazorEditor::RazorAtPoint(const ZAF::Point& point, ZAF::KeyModifiers modifiers, std::uint32_t tool, TrackContentView* view) {
    TrackTypeViewArea& stack = (*mRazorOwner->GetVideoTrackTypeViewArea());
    InterfaceRef<TK::ISequence> sequence = stack.GetSequence();
    if (!sequence) return false;
    const TickTime t = TimeUnderPoint(stack, point);
    TK::MediaType mediaType = TK::kMediaType_Any;
    bool allTracks = true;
    std::uint64_t trackIndex = 0;
    bool linked = false;
    if (tool != TimelineToolManager::kToolRazorAllTracks) {
        InterfaceRef<TK::ITrackItem> item = ClipOfRowAt(view, t);
        if (!item) return false;
        linked = (modifiers & ZAF::kModifierAlt) == 0 && IsLinkedClip(sequence, item);
        mediaType = item->GetMediaType();
        trackIndex = static_cast<std::uint64_t>(item->GetTrackIndex());
        allTracks = false;
    }
    TLSequenceEditor editor(sequence);
    return editor.Razor(t, mediaType, allTracks, trackIndex, linked, static_cast<std::uint32_t>(stack.GetAudioFrameAlignment()),
                        mRazorOwner->GetSnapTolerance(kCutSnapKind), mRazorOwner->GetSnappingFlags());
}

bool RazorEditor::CanRazorAtPoint(const ZAF::Point& point, ZAF::KeyModifiers modifiers, std::uint32_t tool,
                                  TrackContentView* view, bool& linked) {
    if (tool == TimelineToolManager::kToolRazorAllTracks) return true;
    linked = false;
    if (view == nullptr || view->GetTrackView() == nullptr) return false;
    TrackTypeViewArea* stack = view->GetTrackView()->GetTrackTypeViewArea();
    // A row without a stack of its own falls back to the video stack, so the point can still be
    // converted to a time.
    if (stack == nullptr) stack = &(*mRazorOwner->GetVideoTrackTypeViewArea());
    InterfaceRef<TK::ITrackItem> item = ClipOfRowAt(view, TimeUnderPoint(*stack, point));
    if (!item) return false;
    InterfaceRef<TK::ISequence> sequence = stack->GetSequence();
    if ((modifiers & ZAF::kModifierAlt) == 0 && sequence) linked = IsLinkedClip(sequence, item);
    return true;
}

bool RazorEditor::RazorAtTime(TickTime time) {
    TrackTypeViewArea& stack = (*mRazorOwner->GetVideoTrackTypeViewArea());
    InterfaceRef<TK::ISequence> sequence = stack.GetSequence();
    if (!sequence) return false;
    TLSequenceEditor editor(sequence);
    return editor.Razor(time, TK::kMediaType_Any, true, 0, false, static_cast<std::uint32_t>(stack.GetAudioFrameAlignment()),
                        mRazorOwner->GetSnapTolerance(kCutSnapKind), mRazorOwner->GetSnappingFlags());
}

// Works in two passes. The first takes the selected items that the cut touches; the second looks
// at the tracks and runs when the first gave no action. So a selection that lies wholly away from
// the cut has the same effect as no selection.
bool RazorEditor::SplitSelectedClipsAtCTI(TickTime time) {
    TrackTypeViewArea& stack = (*mRazorOwner->GetVideoTrackTypeViewArea());
    InterfaceRef<TK::ISequence> sequence = stack.GetSequence();
    if (!sequence) return false;
    InterfaceRef<TK::ITrackItemSelection> split = TK::TrackItemSelectionFactory::CreateSelection();
    InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create();
    const bool alignToVideoFrames = stack.GetAudioFrameAlignment() == 0;
    QV::EdgeSnapInfoSet snapped;
    // The time is snapped once, before the clips are looked up, so the range tests, the split
    // actions and the final execution share the same cut.
    const TickTime cut = QV::Sequence(sequence).GetRazorSnapInfo(time, mRazorOwner->GetSnapTolerance(kCutSnapKind),
                                                                 mRazorOwner->GetSnappingFlags(), snapped);

    SelectionEditor::SelectionRef current;
    if (EditorController* controller = mRazorOwner->GetEditorController()) controller->GetSelectionEditor().GetCurrentSelection(current);
    InterfaceRef<TK::ITrackItemGroup> selected(current);
    const TK::TrackItemList items = selected ? selected->GetItems() : TK::TrackItemList{};
    for (const auto& item : items) {
        if (!item) throw qorcore::classref::NullInterfaceException();
        // Both bounds are inclusive: with a clip from 10 to 20, a cut at 20 keeps it in the list
        // and a cut at 21 skips it.
        if (item->GetStart() > cut || cut > item->GetEnd()) continue;
        bool linked = false;
        // Linked clips are taken along when another selected item has the same track index,
        // whatever its media type. With video track 0 and audio track 0 both selected, the link
        // group is asked for; with the video clip selected alone, linked stays false.
        for (const auto& other : items) {
            if (other && !IsSameObject(other, item) && other->GetTrackIndex() == item->GetTrackIndex()) {
                linked = HasLinkGroup(sequence, item);
                break;
            }
        }
        compound->AddAction(QV::SequenceActions::SplitClipAction(sequence, cut, item->GetMediaType(),
                                                                 static_cast<std::uint64_t>(item->GetTrackIndex()),
                                                                 alignToVideoFrames, linked));
        split->AddItem(item);
    }
    if (compound->IsEmpty()) {
        // Every clip under the time, the narration and background-music tracks left alone.
        const InterfaceRef<TK::ITrack> narration = QV::SequenceActions::GetNarrationTrack(sequence);
        for (const TK::MediaType& mediaType : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
            InterfaceRef<TK::ITrackGroup> group = sequence->GetTrackGroup(mediaType);
            if (!group) continue;
            for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
                InterfaceRef<TK::ITrack> track = group->GetTrack(i);
                if (!track || IsSameObject(track, narration) || QV::SequenceActions::IsBackgroundTrack(track)) continue;
                InterfaceRef<TK::IClipTrack> clipTrack(track);
                if (!clipTrack) continue;
                InterfaceRef<TK::ITrackItem> item = clipTrack->GetItemAt(cut);
                // This pass accepts plain clips, so a gap or a transition under the cut adds
                // nothing for its track.
                if (!item || item->GetType() != TK::kTrackItemType_Clip) continue;
                compound->AddAction(QV::SequenceActions::SplitClipAction(sequence, cut, mediaType, static_cast<std::uint64_t>(i),
                                                                         alignToVideoFrames, IsLinkedClip(sequence, item)));
                split->AddItem(item);
            }
        }
    }
    // With nothing to split, the method ends before an empty compound action is executed.
    if (compound->IsEmpty()) return false;
    return QV::SequenceActions::ExecuteSplitClipActions(sequence, compound, cut, split);
}

}  // namespace Vantrel
