/*
 * Carries out timeline edits on one sequence in two stages. The queries snap a proposed time where
 * the edit supports it, let the model's sequence editor constrain it, and return the time with
 * optional feedback items. The commits refuse an empty selection or a null transition where they
 * take one, adjust track targets where needed, and hand the work to QV::SequenceActions. A caller
 * normally queries during a drag and commits the resulting time, since most commits do not snap
 * again; Razor is the exception.
 */
#include "TLSequenceEditor.h"
#include <algorithm>
#include "FWK/Analytics.h"
#include "QV/ExecuteAction.h"
#include "QV/Sequence.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequenceTrackActions.h"
#include "TK/CompoundAction.h"
#include "TK/IExecutor.h"
#include "TK/ISequenceEditor.h"
#include "TK/ITrackGroup.h"
#include "TK/ITransitionTrackItem.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The sequence's editor interface; a sequence without one raises NullInterfaceException.
InterfaceRef<TK::ISequenceEditor> EditorOf(const InterfaceRef<TK::ISequence>& sequence) {
    InterfaceRef<TK::ISequenceEditor> editor(sequence);
    if (!editor) throw qorcore::classref::NullInterfaceException();
    return editor;
}

InterfaceRef<TK::ITransitionTrackItem> TransitionOf(const InterfaceRef<TK::ITrackItem>& item) {
    // An item that is not a transition raises the exception, so callers that want a quiet refusal
    // must test for null before calling.
    InterfaceRef<TK::ITransitionTrackItem> transition(item);
    if (!transition) throw qorcore::classref::NullInterfaceException();
    return transition;
}

// A null selection, one without the group interface and one with no items all count as empty.
// Commits that pass this test may therefore use the group interface without testing it again.
bool IsEmpty(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    if (!selection) return true;
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    return !group || group->GetItemCount() == 0;
}

}  // namespace

// The reference is stored untested, and the queries dereference it directly, so callers check for
// a sequence before building an editor.
TLSequenceEditor::TLSequenceEditor(SequenceRef sequence) : mSequence(std::move(sequence)) {}

TLSequenceEditor::~TLSequenceEditor() = default;

TK::MediaType TLSequenceEditor::AlignType(std::uint32_t frameAlignmentMode) noexcept {
    // Only mode 1 aligns to audio; every other value falls back to video. The commits take the
    // mode differently, as a flag that is true only for mode 0.
    return frameAlignmentMode == 1 ? TK::kMediaType_Audio : TK::kMediaType_Video;
}

// ---- queries

bool TLSequenceEditor::QueryFilesSnap(const TickTime& dropTime, std::int64_t trackIndex, const TK::MediaType& mediaType,
                                      std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                                      std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, TickTime* result) {
    const auto videoRate = mSequence->GetVideoFrameRate();
    const auto audioRate = mSequence->GetAudioFrameRate();
    const TickTime snapped = QV::Sequence(mSequence).GetFilesSnapInfo(dropTime, trackIndex, mediaType, snapTolerance, snapKindMask,
                                                                      videoRate, audioRate, frameAlignmentMode, snapSet);
    // The output pointers are optional throughout the queries; a null one is skipped.
    if (result) *result = snapped;
    return true;
}

// Snaps the proposed time first, then asks the model whether the items can be moved there. Unlike
// the other queries it can refuse: only code 0 returns true, but result and modelCode are filled
// in either case.
bool TLSequenceEditor::QueryMoveSnap(SelectionRef selection, const TickTime& proposed, std::int64_t trackOffset,
                                     const void* /*ignored*/, bool flagA, bool flagB, bool flagC,
                                     std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                                     std::uint32_t snapKindMask, bool lastFlag, QV::EdgeSnapInfoSet& snapSet,
                                     GroupRef* feedback, TickTime* result, bool* requestDropped, std::int32_t* modelCode) {
    const auto videoRate = mSequence->GetVideoFrameRate();
    const auto audioRate = mSequence->GetAudioFrameRate();
    TickTime time = QV::Sequence(mSequence).GetMoveSnapInfo(selection, proposed, flagA, snapTolerance, snapKindMask, videoRate,
                                                            audioRate, frameAlignmentMode, snapSet);
    if (requestDropped) *requestDropped = false;
    // The model gets a separate variable because it may clear the request; flagC keeps what the
    // caller asked for, so the two can be compared afterwards.
    bool limit = flagC;
    const std::int32_t code = EditorOf(mSequence)->QueryMoveItems(selection, time, trackOffset, trackOffset, flagA, flagB,
                                                                  AlignType(frameAlignmentMode), lastFlag, limit, feedback);
    if (result) *result = time;
    if (modelCode) *modelCode = code;
    // Set only when the caller asked for the limit and the model withdrew it. A request that was
    // false from the start is not reported as dropped.
    if (flagC && !limit && requestDropped) *requestDropped = true;
    return code == 0;
}

bool TLSequenceEditor::QueryRoll(SelectionRef selection, std::uint32_t edge, const TickTime& delta,
                                 std::uint32_t frameAlignmentMode, const TickTime& snapTolerance, std::uint32_t snapKindMask,
                                 QV::EdgeSnapInfoSet& snapSet, GroupRef* feedback, TickTime* result) {
    // The order matters: snapping proposes a time and the model then has the last word. If a delta
    // of 100 snaps to 120 but the model allows only 90, result is 90. The return value is true
    // even when the delta was cut down, so callers must read result.
    const TickTime snapped = QV::Sequence(mSequence).GetRollSnapInfo(selection, edge, delta, snapTolerance, snapKindMask, snapSet);
    const TickTime constrained =
        EditorOf(mSequence)->QueryRollItems(selection, edge, snapped, true, AlignType(frameAlignmentMode), feedback);
    if (result) *result = constrained;
    return true;
}

bool TLSequenceEditor::QuerySlide(SelectionRef selection, const TickTime& delta, std::uint32_t frameAlignmentMode,
                                  const TickTime& snapTolerance, std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet,
                                  GroupRef* feedback, TickTime* result) {
    // As with the roll, the snapped delta is only a proposal, and the model's constrained value is
    // the one returned.
    const TickTime snapped = QV::Sequence(mSequence).GetSlideSnapInfo(selection, delta, snapTolerance, snapKindMask, snapSet);
    const TickTime constrained = EditorOf(mSequence)->QuerySlideItems(selection, snapped, AlignType(frameAlignmentMode), feedback);
    if (result) *result = constrained;
    return true;
}

// Transitions are constrained but not snapped: the tolerance and mask are ignored and snapSet is
// left as the caller passed it. A null feedback pointer is handed on to the model as it is.
bool TLSequenceEditor::QuerySlideTransition(ItemRef transition, const TickTime& delta, std::uint32_t frameAlignmentMode,
                                            const TickTime& /*snapTolerance*/, std::uint32_t /*snapKindMask*/,
                                            QV::EdgeSnapInfoSet& /*snapSet*/, GroupRef* feedback, TickTime* result) {
    const TickTime constrained = EditorOf(mSequence)->QuerySlideTransition(TransitionOf(transition), delta, true,
                                                                           AlignType(frameAlignmentMode), feedback);
    if (result) *result = constrained;
    return true;
}

// Takes no snap arguments, since slipping moves media under a clip whose place stays the same.
bool TLSequenceEditor::QuerySlip(SelectionRef selection, const TickTime& delta, std::uint32_t frameAlignmentMode,
                                 GroupRef* feedback, TickTime* result) {
    const TickTime constrained = EditorOf(mSequence)->QuerySlipItems(selection, delta, AlignType(frameAlignmentMode), feedback);
    if (result) *result = constrained;
    return true;
}

// Works like the transition slide, with edge saying which end is trimmed. Again snapSet is not
// touched.
bool TLSequenceEditor::QueryTrimTransition(ItemRef transition, std::uint32_t edge, const TickTime& delta,
                                           std::uint32_t frameAlignmentMode, const TickTime& /*snapTolerance*/,
                                           std::uint32_t /*snapKindMask*/, QV::EdgeSnapInfoSet& /*snapSet*/,
                                           GroupRef* feedback, TickTime* result) {
    const TickTime constrained = EditorOf(mSequence)->QueryTrimTransition(TransitionOf(transition), edge, delta, true,
                                                                          AlignType(frameAlignmentMode), feedback);
    if (result) *result = constrained;
    return true;
}

// ---- commits

bool TLSequenceEditor::TrimTransition(ItemRef transition, std::uint32_t edge, const TickTime& delta,
                                      std::uint32_t frameAlignmentMode) {
    // A null transition is refused quietly here, before TransitionOf could raise an exception for
    // it.
    if (!transition) return false;
    return QV::SequenceActions::TrimTransition(mSequence, TransitionOf(transition), edge, delta, frameAlignmentMode == 0);
}

bool TLSequenceEditor::RollItems(SelectionRef selection, std::uint32_t edge, const TickTime& delta,
                                 std::uint32_t frameAlignmentMode) {
    // An empty selection ends the call before any action starts, so false can mean there was
    // nothing to do as well as a failed action.
    if (IsEmpty(selection)) return false;
    return QV::SequenceActions::RollItems(mSequence, selection, edge, delta, frameAlignmentMode == 0);
}

bool TLSequenceEditor::SlideItems(SelectionRef selection, const TickTime& delta, std::uint32_t frameAlignmentMode) {
    if (IsEmpty(selection)) return false;
    return QV::SequenceActions::SlideItems(mSequence, selection, delta, frameAlignmentMode == 0);
}

bool TLSequenceEditor::SlideTransition(ItemRef transition, const TickTime& delta, std::uint32_t frameAlignmentMode) {
    // The null test comes first, as in TrimTransition; an item of another kind still raises an
    // exception.
    if (!transition) return false;
    return QV::SequenceActions::SlideTransition(mSequence, TransitionOf(transition), delta, frameAlignmentMode == 0);
}

bool TLSequenceEditor::SlipItems(SelectionRef selection, const TickTime& delta, std::uint32_t frameAlignmentMode) {
    if (IsEmpty(selection)) return false;
    return QV::SequenceActions::SlipItems(mSequence, selection, delta, frameAlignmentMode == 0);
}

// Works out separate video and audio target tracks from the one track index, then adds the items.
// ranges is moved into the action, and compound is passed through to it.
bool TLSequenceEditor::AddItems(SelectionRef selection, const TickTime& time, std::uint64_t trackIndex,
                                const TK::MediaType& mediaType, bool insert, bool syncAllTracks, bool limitToTargetTracks,
                                std::uint32_t frameAlignmentMode, TimeRanges ranges, CompoundRef compound) {
    if (IsEmpty(selection)) return false;
    std::uint64_t videoTarget = trackIndex;
    std::uint64_t audioTarget = trackIndex;
    // The index belongs to the given media type and the other type goes to track 0: index 2 with
    // video gives video 2 and audio 0. For any other media type both targets keep the index.
    if (mediaType == TK::kMediaType_Video) audioTarget = 0;
    if (mediaType == TK::kMediaType_Audio) videoTarget = 0;
    // Dropped video keeps its audio off the background-music track: the audio lands below it.
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    bool hasVideo = false;
    for (const auto& item : group->GetItems())
        if (item && item->GetMediaType() == TK::kMediaType_Video) hasVideo = true;
    if (hasVideo) {
        const InterfaceRef<TK::ITrack> background = QV::SequenceActions::GetBackgroundTrack(mSequence);
        // Index 0 is left out because no track lies below it and the unsigned index - 1 would wrap
        // around to a huge number.
        if (background && background->GetIndex() > 0) {
            const auto index = static_cast<std::uint64_t>(background->GetIndex());
            // With the background track at index 3, an audio target of 3 becomes 2, a target of 2
            // stays, and other targets are not changed.
            if (audioTarget == index || audioTarget == index - 1) audioTarget = index - 1;
        }
    }
    return QV::SequenceActions::AddItems(mSequence, selection, time, videoTarget, audioTarget, insert, syncAllTracks,
                                         limitToTargetTracks, frameAlignmentMode == 0, false, std::move(ranges), false, false,
                                         compound, false, false);
}

std::int64_t TLSequenceEditor::ClampVideoTrackOffset(std::int64_t offset, bool hasVideo, std::int64_t videoExtent,
                                                     std::int64_t videoTrackCount) {
    // Signed: a downward offset is never taken for one past the top track.
    if (hasVideo && videoExtent + offset > videoTrackCount) return videoTrackCount - videoExtent;
    return offset;
}

// Moves or copies items from sourceSequence into the editor's own sequence, which may be a
// different one. The track offset is limited first, and usage data is recorded only after the
// action has succeeded.
bool TLSequenceEditor::MoveItems(SequenceRef sourceSequence, SelectionRef selection, const TickTime& time,
                                 std::int64_t trackOffset, const void* /*ignored*/, bool copy, bool extract, bool insert,
                                 bool syncAllTracks, bool limitToTargetTracks, std::uint32_t frameAlignmentMode) {
    if (IsEmpty(selection)) return false;
    InterfaceRef<TK::ITrackItemGroup> group(selection);
    const auto videoItems = group->GetItemsOfMediaType(TK::kMediaType_Video);
    std::int64_t videoExtent = 0;  // one past the highest video track the items lie on
    for (const auto& item : videoItems)
        if (item) videoExtent = std::max<std::int64_t>(videoExtent, std::int64_t{item->GetTrackIndex()} + 1);
    // The tracks of the destination are counted, as that is where the items must fit.
    const std::int64_t videoTracks = mSequence->GetVideoTrackGroup()->GetTrackCount();
    const std::int64_t offset = ClampVideoTrackOffset(trackOffset, !videoItems.empty(), videoExtent, videoTracks);
    if (!QV::SequenceActions::MoveItems(sourceSequence, mSequence, selection, time, offset, offset, copy, extract, insert,
                                        syncAllTracks, limitToTargetTracks, frameAlignmentMode == 0, false, {}))
        return false;
    FWK::FWKDataGroup usage("Rearranging", "", "", true);
    // Reports the limited offset, not the requested one: an item already on the top track and
    // dragged one track up gets offset 0 and is recorded as "false".
    usage.SetDataValue("TrackChanged", offset != 0 ? "true" : "false");
    return true;
}

// Works on the sequence as a whole, without a selection, and returns true whatever the action did.
bool TLSequenceEditor::Lift(bool extract, std::uint32_t /*frameAlignmentMode*/) {
    QV::SequenceActions::Lift(mSequence, extract);
    return true;
}

// True means the removal was requested for a selection that is not empty; the action's own outcome
// is not passed on.
bool TLSequenceEditor::RemoveItems(SelectionRef selection, bool closeGap, std::uint32_t frameAlignmentMode) {
    if (IsEmpty(selection)) return false;
    QV::SequenceActions::RemoveItems(mSequence, selection, closeGap, frameAlignmentMode == 0, false, mSequence->GetProject());
    return true;
}

bool TLSequenceEditor::Razor(const TickTime& time, const TK::MediaType& mediaType, bool allTracks, std::uint64_t trackIndex,
                             bool linked, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                             std::uint32_t snapKindMask) {
    // Tested before the snap query, so a missing sequence raises the exception instead of being
    // dereferenced.
    if (!mSequence) throw qorcore::classref::NullInterfaceException();
    QV::EdgeSnapInfoSet snapped;
    // The cut time is snapped here in the commit itself. The snap marks go into a local set and
    // are dropped, because only the time is needed.
    const TickTime cut = QV::Sequence(mSequence).GetRazorSnapInfo(time, snapTolerance, snapKindMask, snapped);
    return QV::SequenceActions::Razor(mSequence, cut, mediaType, allTracks, trackIndex, linked, frameAlignmentMode == 0);
}

}  // namespace Vantrel
