/*
 * Works out where a drag over the timeline would land and whether it may land there. The pointer
 * becomes a row, a track index and a time; for clips these turn into offsets from the drag's
 * origin, which pass the guided workflow's gates, are moved to beat markers and are then snapped
 * by TLSequenceEditor. Files, effects and transitions take a shorter way, through FindDropTarget
 * and one query on the sequence. The dragged kinds, the origin and the effect name are members
 * that must be set before these methods run.
 */
#include <algorithm>
#include "DragAndDropEditor.h"
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "QV/ActiveProject.h"
#include "TK/IClipTrackItem.h"
#include "QV/BeatAlignment.h"
#include "TK/ITrackGroup.h"
#include "TK/TrackItemSelection.h"
#include "TLSequenceEditor.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// Null stands for no manager and for an inactive one alike. PassesClipGates asks the manager
// itself, because some of its steps count whether or not the workflow is active.
const LD::LodestepManager* ActiveWorkflow() {
    const LD::LodestepManager* manager = LD::LodestepManager::Instance();
    return manager && manager->IsActive() ? manager : nullptr;
}

// Every kind other than video is reported as audio, even a row that IsClipRow rejects. A caller
// that must keep items off such rows has to test IsClipRow as well.
TK::MediaType RowMediaType(const TrackView* row) {
    return row->GetKind() == TrackTypeViewArea::kKindVideo ? TK::kMediaType_Video : TK::kMediaType_Audio;
}

bool IsClipRow(const TrackView* row) {
    return row->GetKind() == TrackTypeViewArea::kKindVideo || row->GetKind() == TrackTypeViewArea::kKindAudio;
}

}  // namespace

bool DragAndDropEditor::SameSequenceAsGroup() const {
    return mGroupSourceSequence == OwnerSequence();
}

// Picks the anchor time of the selection: the start for a single clip, a fully grouped set, a span
// too long for the visible area or a forced start, otherwise the midpoint. Returns false when
// there is neither video nor audio, and throws when the selection is no item group.
bool DragAndDropEditor::AnalyzeDraggedItems(const SelectionRef& selection, TickTime& anchor, std::int32_t& trackRange,
                                            TK::MediaType& mediaType, bool forceStart) const {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) throw qorcore::classref::NullInterfaceException();
    const bool video = group->HasMediaType(TK::kMediaType_Video);
    const bool audio = group->HasMediaType(TK::kMediaType_Audio);
    if (!video && !audio) return false;
    mediaType = video && audio ? TK::kMediaType_Any : video ? TK::kMediaType_Video : TK::kMediaType_Audio;
    const TK::TrackItemList clips = group->GetItemsOfType(TK::kTrackItemType_Clip);
    bool oneUnit = clips.size() == 1;
    if (clips.size() >= 2) {
        // Items form one unit when all are grouped together.
        oneUnit = true;
        std::uint64_t firstGroup = 0;
        for (std::size_t i = 0; i < clips.size() && oneUnit; ++i) {
            const InterfaceRef<TK::IClipTrackItem> clip(clips[i]);
            if (!clip || !clip->IsGrouped()) {
                oneUnit = false;
            } else if (i == 0) {
                firstGroup = clip->GetGroupID();
            } else if (clip->GetGroupID() != firstGroup) {
                oneUnit = false;
            }
        }
    }
    trackRange = TrackRange(group);
    const TickTime start = group->GetStart();
    const TickTime end = group->GetEnd();
    const TickTime duration = end - start;
    TickTime visibleSpan(0);
    if (TrackViewArea* owner = Owner()) {
        const TrackTypeViewArea& stack = *owner->GetVideoTrackTypeViewArea();
        // The track headers take part of the stack's width and show no time. The clamp keeps a
        // stack narrower than its headers from giving a negative span.
        const std::int32_t width = std::max<std::int32_t>(0, stack.GetSize().width - static_cast<std::int32_t>(owner->GetHeaderWidth()));
        visibleSpan = TrackAreaTimeScale::PixelsToTime(width, stack.GetTimePerPixel());
    }
    if (oneUnit || duration >= visibleSpan || forceStart) {
        anchor = start;
        return duration > TickTime(0);
    }
    // Several separate clips that fit in the view are anchored at their middle: a start of 100 and
    // an end of 300 give 200.
    anchor = TickTime((start.GetTicks() + end.GetTicks()) / 2);
    return anchor != TickTime(0);
}

// A point inside a stack but on no row still sets the time and media type, with a false return and
// a null view. A point outside both stacks sets the index to -1 and leaves the time alone.
bool DragAndDropEditor::HitTestTrackAreas(const ZAF::Point& p, TickTime& time, std::int32_t& trackIndex, TK::MediaType& mediaType,
                                          TrackContentView*& view, bool& upperHalf) const {
    view = nullptr;
    TrackViewArea* owner = Owner();
    if (!owner) return false;
    for (TrackTypeViewArea* stack : {owner->GetVideoTrackTypeViewArea(), owner->GetAudioTrackTypeViewArea()}) {
        const ZAF::Rect bounds = stack->GetBoundsInTrackViewArea();
        if (bounds.Width() <= 0 || bounds.Height() <= 0 || !bounds.Contains(p)) continue;
        time = stack->PixelToTime(p.x - bounds.left);
        TrackView* row = stack->FindTrackViewAtY(p.y - bounds.top, trackIndex, upperHalf);
        // One stack holds the rows of both media types: the media type is the row's.
        mediaType = row ? RowMediaType(row) : stack->GetMediaType();
        if (trackIndex >= 0 && row) {
            view = row->GetContentView();
            return true;
        }
        return false;
    }
    trackIndex = -1;
    return false;
}

bool DragAndDropEditor::CreateSelectionFromMasterClips(const MasterClipList& masterClips, bool takeVideo, bool takeAudio,
                                                       SelectionRef& selection) const {
    // The active sequence is used here, not OwnerSequence(), so an owner is not required; without
    // one the alignment is 0.
    const SequenceRef sequence = QV::GetActiveSequence();
    if (!sequence || masterClips.empty()) return false;
    TrackViewArea* owner = Owner();
    const std::uint32_t alignment = owner ? owner->GetAudioFrameAlignment() : 0;
    return TLSequenceEditor(sequence).CreateSelectionFromMasterClips(masterClips, alignment, takeVideo, takeAudio, selection);
}

// Only the vertical position is tested against the stack, top included and bottom excluded. The
// horizontal one is not, so the effect and transition callers check for a time below zero
// themselves.
bool DragAndDropEditor::FindDropTarget(const ZAF::Point& p, ZAF::KeyModifiers /*mods*/, TK::MediaType& mediaType,
                                       std::int64_t& trackIndex, TickTime& time) const {
    TrackViewArea* owner = Owner();
    if (!owner || !OwnerSequence()) return false;
    const TrackTypeViewArea& stack = *owner->GetVideoTrackTypeViewArea();
    const ZAF::Rect bounds = stack.GetBoundsInTrackViewArea();
    if (p.y < bounds.top || p.y >= bounds.top + bounds.Height()) return false;
    time = stack.PixelToTime(p.x - bounds.left);
    std::int32_t index = -1;
    bool upper = false;
    TrackView* row = stack.FindTrackViewAtY(p.y - bounds.top, index, upper);
    if (index < 0) return false;
    // Index and time are written before the row test. Past the last row the method returns false,
    // yet DragOverMedia still broadcasts the values left here.
    trackIndex = index;
    if (!row) return false;
    mediaType = RowMediaType(row);
    const bool effectKind = mKinds.effects || mKinds.presets || mKinds.transition || mKinds.movieLook;
    return effectKind ? IsClipRow(row) : true;
}

// Turns the pointer into a move relative to where the drag began. With an origin of track 1 and
// time 100, a pointer on track 3 at time 250 gives a track offset of 2 and a time offset of 150.
// The outputs are written only on success.
bool DragAndDropEditor::ComputeDropOffsets(const ZAF::Point& p, ZAF::KeyModifiers mods, std::int64_t& trackOffset,
                                           TickTime& timeOffset, bool& insert) {
    if (mOriginMediaType != TK::kMediaType_Video && mOriginMediaType != TK::kMediaType_Audio &&
        mOriginMediaType != TK::kMediaType_Any)
        return false;
    TrackViewArea* owner = Owner();
    if (!owner) return false;
    const TrackTypeViewArea& stack = *owner->GetVideoTrackTypeViewArea();
    const ZAF::Rect bounds = stack.GetBoundsInTrackViewArea();
    std::int32_t index = -1;
    bool upper = false;
    const TrackView* row = stack.FindTrackViewAtY(p.y - bounds.top, index, upper);
    const TickTime time = stack.PixelToTime(p.x - bounds.left);
    if (index < 0) return false;
    // The row tests are skipped when the index is valid but there is no row: that is the space
    // past the last track, where no existing row can conflict.
    if (row && mKinds.clips && !IsClipRow(row)) return false;
    // The stack holds both media types: items of one media type land only on rows of it.
    if (row && mOriginMediaType != TK::kMediaType_Any && RowMediaType(row) != mOriginMediaType) return false;
    trackOffset = std::int64_t{index} - mOriginTrackIndex;
    timeOffset = time - mOriginTime;
    insert = IsInsertMode(mods);
    return true;
}

bool DragAndDropEditor::HasBeatMarkers(const SequenceRef& sequence) { return QV::BeatDetect::HasBeatMarkers(sequence); }

// A missing row with an index of zero or more marks the space for new tracks; a negative index is
// no track position at all.
bool DragAndDropEditor::DropsOnNewTrack(const ZAF::Point& p) const {
    TrackViewArea* owner = Owner();
    if (!owner || !OwnerSequence()) return false;
    const TrackTypeViewArea& stack = *owner->GetVideoTrackTypeViewArea();
    const ZAF::Rect bounds = stack.GetBoundsInTrackViewArea();
    if (p.y < bounds.top || p.y >= bounds.top + bounds.Height()) return false;
    std::int32_t index = -1;
    bool upper = false;
    return !stack.FindTrackViewAtY(p.y - bounds.top, index, upper) && index >= 0;
}

// The number tested is the offset from the origin track, not a track index: at step 1956 a clip
// dragged from track 0 must be over track 2. Steps without an entry, and a missing manager, let
// any offset through.
bool DragAndDropEditor::PassesClipGates(std::int64_t offset) const {
    const LD::LodestepManager* manager = LD::LodestepManager::Instance();
    if (!manager) return true;
    const std::uint32_t step = manager->GetWorkflowStepID();
    const bool active = manager->IsActive();
    const std::wstring& name = manager->GetCurrentWorkflowName();
    if (step == 1956) return offset == 2;
    if (step == 2054) return offset == 0;
    if (active && name == L"Timelapse" && (step == 2205 || step == 2207)) return offset == 0;
    if (step == 2157) return offset == 1;
    if (step == 1954 || step == 2103) return offset == 1;
    // Step 3002 occurs under several workflow names with different answers, 0 for the two named
    // here and 1 for the next, so the step alone cannot decide.
    if (active && (name == L"GlassPan" || name == L"FillBlackBars") && step == 3002) return offset == 0;
    if (active && name == L"SkyReplacement" && (step == 3002 || step == 3001)) return offset == 1;
    return true;
}

// Unlike PassesClipGates, this takes the real track index and applies only while the workflow is
// active.
bool DragAndDropEditor::PassesEffectGates(std::int64_t trackIndex) const {
    const LD::LodestepManager* manager = ActiveWorkflow();
    if (!manager) return true;
    const Utf16String& name = mDraggedEffectName;
    switch (manager->GetWorkflowStepID()) {
        case 1604: return name == qorcore::utility::Localize("$$$/Effects/RedNoirEffectName=Red Noir");
        case 1909: return name == u"KJ.VEXA Lens Distortion";
        case 2057: return name == u"QO.VEXA Ultra Key" && trackIndex == 1;
        case 1958: return name == u"QO.VEXA Legacy Key Track Matte" && trackIndex == 1;
        case 1961:
        case 2108: return (name == u"QO.VEXA Fast Blur" || name == u"QO.VEXA Gaussian Blur 2") && trackIndex == 0;
        default: return true;
    }
}

// The steps depend on each other: the gate needs the offsets, beat alignment must change the time
// offset before the snap query reads it, and the mode needs the query's limitRefused. Both insert
// and mode are already written when the query refuses, so a false return does not mean they are
// untouched.
bool DragAndDropEditor::ComputeDropPlacement(const SelectionRef& selection, const ZAF::Point& p, ZAF::KeyModifiers mods,
                                             bool& insert, std::int32_t& mode, GroupRef& moveFeedback,
                                             QV::EdgeSnapInfoSet& snapInfo) {
    const SequenceRef sequence = OwnerSequence();
    if (!sequence || !mKinds.clips || !selection) return false;
    std::int64_t trackOffset = 0;
    TickTime timeOffset(0);
    if (!ComputeDropOffsets(p, mods, trackOffset, timeOffset, insert)) return false;
    if (!PassesClipGates(trackOffset)) return false;
    TrackViewArea* owner = Owner();
    TLSequenceEditor editor(sequence);
    const std::uint32_t alignment = owner->GetAudioFrameAlignment();
    const TickTime tolerance = owner->GetSnapTolerance(0);
    const std::uint32_t flags = owner->GetSnappingFlags();
    const bool alt = (mods & ZAF::kModifierAlt) != 0;
    // Alt with insert asks for a limited insert. Within one sequence the limit holds only while
    // the clips stay on their tracks, so a track offset other than zero drops it.
    bool limit = insert && alt;
    const bool same = SameSequenceAsGroup();
    TK::MediaType placementType = TK::kMediaType_Any;
    if (same) {
        placementType = mOriginMediaType;
        if (trackOffset != 0) limit = false;
    }
    // With beat markers in the sequence the clips land on a beat.
    if (HasBeatMarkers(sequence)) timeOffset = QV::BeatDetect::AlignSelectionToMarkers(sequence, selection, timeOffset);
    TickTime snapped(0);
    bool limitRefused = false;
    std::int32_t code = 0;
    // Past the last track the clips go on new tracks: nothing there to show them on.
    const bool newTrack = DropsOnNewTrack(p);
    if (newTrack) moveFeedback.Reset();
    const bool accepted =
        newTrack ? editor.QueryNewTracksSnap(selection, timeOffset, insert, alignment, tolerance, flags, snapInfo, &snapped)
                 : editor.QueryMoveSnap(selection, timeOffset, trackOffset, &placementType, insert, IsApplicationType4(), limit,
                                        alignment, tolerance, flags, true, snapInfo, &moveFeedback, &snapped, &limitRefused,
                                        &code);
    mode = 0;
    // Without insert the mode stays 0. In the same sequence, a plain insert on the same tracks
    // gives 2; with Alt and the limit granted, a time offset of zero or more gives 3 and a
    // negative one 4. When Alt is held but the limit was dropped or refused, the mode is 0. Clips
    // from another sequence otherwise get 1.
    if (insert) {
        if (limit && !limitRefused) mode = same ? (timeOffset >= TickTime(0) ? 3 : 4) : 1;
        else if (alt) mode = 0;
        else if (same) mode = trackOffset == 0 ? 2 : 0;
        else mode = 1;
    }
    if (!accepted) return false;
    TK::MediaType targetType;
    std::int64_t targetIndex = 0;
    TickTime targetTime(0);
    // Without a usable row under the pointer, the announced offset leads to the first index after
    // the existing tracks. With 3 tracks and an origin of 1 it is 2, since 1 + 2 = 3.
    if (!FindDropTarget(p, mods, targetType, targetIndex, targetTime)) {
        const auto group = sequence->GetTrackGroup(placementType == TK::kMediaType_Audio ? TK::kMediaType_Audio : TK::kMediaType_Video);
        if (group) trackOffset = std::int64_t{group->GetTrackCount()} - mOriginTrackIndex;
    }
    const InterfaceRef<TK::ITrackItemGroup> items(selection);
    TickTime shown = snapped;
    // The announced move is held so that the group does not begin before zero: a start of 100 with
    // a snapped offset of -150 shows -100.
    if (items && items->GetItemCount() > 0 && items->GetStart() + shown < TickTime(0)) shown = -items->GetStart();
    if (mToolTipActive && mToolTipFrameRate.IsValid()) {
        // Half a frame is added to the size of the offset and the sign is put back afterwards, so
        // equal moves to the left and to the right show the same figure.
        const TickTime half = mToolTipFrameRate.FrameDuration() / 2;
        const TickTime magnitude = mToolTipFrameRate.AlignToFrame((shown < TickTime(0) ? -shown : shown) + half);
        UpdateDragTimeToolTip(shown < TickTime(0) ? -magnitude : magnitude);
    }
    // The two calls look alike, but audio alone announces the target's track index and time, while
    // the rest announce a track offset and a time offset.
    const bool audioOnly = items && !items->HasMediaType(TK::kMediaType_Video) && items->HasMediaType(TK::kMediaType_Audio);
    if (audioOnly)
        BroadcastMoveEditOccurring(QV::kEditPhase_Move, placementType, targetIndex, targetTime, insert, same);
    else
        BroadcastMoveEditOccurring(QV::kEditPhase_Move, placementType, trackOffset, shown, insert, same);
    return true;
}

bool DragAndDropEditor::DragOverFiles(const ZAF::Point& p, ZAF::KeyModifiers mods, QV::EdgeSnapInfoSet& snapInfo,
                                      TickTime& snappedTime) {
    return DragOverMedia(p, mods, snapInfo, snappedTime, false);
}

bool DragAndDropEditor::DragOverOnlineContent(const ZAF::Point& p, ZAF::KeyModifiers mods, QV::EdgeSnapInfoSet& snapInfo,
                                              TickTime& snappedTime) {
    return DragOverMedia(p, mods, snapInfo, snappedTime, true);
}

// True is also the answer without a sequence or a target, so it does not promise that a snap was
// made. False comes only from a guided step that refuses the track, and then nothing is announced.
bool DragAndDropEditor::DragOverMedia(const ZAF::Point& p, ZAF::KeyModifiers mods, QV::EdgeSnapInfoSet& snapInfo,
                                      TickTime& snappedTime, bool onlineContent) {
    const SequenceRef sequence = OwnerSequence();
    if (!sequence) return true;
    TK::MediaType mediaType = TK::kMediaType_Any;
    std::int64_t trackIndex = 0;
    TickTime time(0);
    if (FindDropTarget(p, mods, mediaType, trackIndex, time)) {
        // Two guided steps take online content on one track only.
        if (const LD::LodestepManager* manager = onlineContent ? ActiveWorkflow() : nullptr) {
            const std::uint32_t step = manager->GetWorkflowStepID();
            if ((step == 2157 && trackIndex != 1) || (step == 2162 && trackIndex != 0)) return false;
        }
        TrackViewArea* owner = Owner();
        TLSequenceEditor(sequence).QueryFilesSnap(time, trackIndex, mediaType, owner->GetAudioFrameAlignment(),
                                                  owner->GetSnapTolerance(0), owner->GetSnappingFlags(), snapInfo, &snappedTime);
    }
    BroadcastMoveEditOccurring(QV::kEditPhase_Move, mediaType, trackIndex, time, true, false);
    return true;
}

bool DragAndDropEditor::DragOverEffect(const ZAF::Point& p, ZAF::KeyModifiers mods, const SelectionRef& current,
                                       GroupRef& affected) {
    const SequenceRef sequence = OwnerSequence();
    if (!sequence || !(mKinds.effects || mKinds.presets || mKinds.movieLook)) return false;
    TK::MediaType mediaType;
    std::int64_t trackIndex = 0;
    TickTime time(0);
    if (!FindDropTarget(p, mods, mediaType, trackIndex, time) || time < TickTime(0)) return false;
    if (!PassesEffectGates(trackIndex)) return false;
    return QueryEffects(sequence, mediaType, trackIndex, time, current, affected);
}

// The dragged effects or presets at a clip: whether the model would apply them, and the items.
bool DragAndDropEditor::QueryEffects(const SequenceRef& sequence, const TK::MediaType& mediaType, std::int64_t trackIndex,
                                     TickTime time, const SelectionRef& current, GroupRef& affected) const {
    // The index becomes unsigned below, where -1 would turn into a huge track number.
    if (trackIndex < 0) return false;
    TLSequenceEditor editor(sequence);
    const auto track = static_cast<std::uint64_t>(trackIndex);
    // Presets matter only when mEffects is empty. ApplyEffects must keep this order, or a drop
    // would apply something other than what the drag showed.
    if (!mEffects.empty()) return editor.QueryAppendTrackItemFilter(mediaType, track, time, current, mEffects, &affected);
    return editor.QueryAppendTrackItemFilterPreset(mediaType, track, time, current, mPresets, &affected);
}

// Makes the same choice as QueryEffects with looks split off: they are queried as ordinary presets
// but applied through their own call, from the same mPresets list.
bool DragAndDropEditor::ApplyEffects(const SequenceRef& sequence, const TK::MediaType& mediaType, std::int64_t trackIndex,
                                     TickTime time, const SelectionRef& selection) const {
    if (trackIndex < 0) return false;
    TLSequenceEditor editor(sequence);
    const auto track = static_cast<std::uint64_t>(trackIndex);
    if (!mEffects.empty()) return editor.ApplyFilterOnSelection(mediaType, track, time, selection, mEffects);
    if (mKinds.movieLook) return editor.AppendMovieLookPreset(mediaType, track, time, selection, mPresets);
    return editor.ApplyFilterPresetOnSelection(mediaType, track, time, selection, mPresets);
}

// The placement is read as well as written: it goes into the query as the code and comes back with
// the value left there, even when the query's answer is false.
bool DragAndDropEditor::DragOverTransition(const ZAF::Point& p, ZAF::KeyModifiers mods, GroupRef& feedback,
                                           std::int32_t& placement) {
    const SequenceRef sequence = OwnerSequence();
    if (!sequence || !mKinds.transition) return false;
    TK::MediaType mediaType;
    std::int64_t trackIndex = 0;
    TickTime time(0);
    if (!FindDropTarget(p, mods, mediaType, trackIndex, time) || time < TickTime(0)) return false;
    // A transition lands only on tracks of its media type.
    if (mTransitionMediaType != TK::kMediaType_Any && mediaType != mTransitionMediaType) return false;
    if (const LD::LodestepManager* manager = ActiveWorkflow())
        if (manager->GetWorkflowStepID() == 2006 && mDraggedEffectName != u"VEXA Gradient Wipe") return false;
    std::uint32_t code = static_cast<std::uint32_t>(placement);
    const bool ok = TLSequenceEditor(sequence).QueryApplyTransition(
        mediaType, static_cast<std::uint64_t>(trackIndex), time, Owner()->GetAudioFrameAlignment(), mDraggedTransition,
        mTransitionDuration, mTransitionAlignment, mTransitionSnapDistance, (mods & ZAF::kModifierControl) != 0, &feedback, &code);
    placement = static_cast<std::int32_t>(code);
    return ok;
}

}  // namespace Vantrel
