#pragma once
#include <cstdint>
#include <utility>
#include <vector>
#include "QV/EdgeSnapInfoSet.h"
#include "TK/IAction.h"
#include "TK/ICompoundAction.h"
#include "TK/IMasterClip.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"
#include "TK/ITrack.h"
#include "TK/TKTypes.h"
#include "TK/IFilterPreset.h"
#include "YM/IFilterModule.h"
#include "YM/ITransitionModule.h"
#include "ZAF/Point.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

// The door through which the panel edits a sequence: made on the stack over the sequence for
// one or two calls. Most edits come as a query (snap against the sequence's snap points, then
// let the model constrain the value; the model is not changed) and a commit (one undoable
// step). The caller keeps what a query found.
//
// Common arguments: edge 0 is the head, 1 the tail; a delta is a signed offset in ticks (an
// absolute time for moves, drops and the razor). Frame-alignment mode: the track stack's value;
// 1 aligns to the sequence's audio frames (the model is asked with kMediaType_Audio), any other
// value to its video frames. The snap tolerance is zero while snapping is off; the snap set
// receives the points the snapped value lies on, the feedback group the items at their would-be
// places, the result time the snapped and constrained value.
class TLSequenceEditor {
public:
    using TickTime = qormediatypes::TickTime;
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using GroupRef = qorcore::classref::InterfaceRef<TK::ITrackItemGroup>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    using CompoundRef = qorcore::classref::InterfaceRef<TK::ICompoundAction>;
    using TimeRanges = std::vector<std::pair<TickTime, TickTime>>;
    using ActionRef = qorcore::classref::InterfaceRef<TK::IAction>;

    explicit TLSequenceEditor(SequenceRef sequence);
    ~TLSequenceEditor();
    TLSequenceEditor(const TLSequenceEditor&) = delete;
    TLSequenceEditor& operator=(const TLSequenceEditor&) = delete;

    // ---- queries (always true unless written otherwise)
    bool QueryFilesSnap(const TickTime& dropTime, std::int64_t trackIndex, const TK::MediaType& mediaType,
                        std::uint32_t frameAlignmentMode, const TickTime& snapTolerance, std::uint32_t snapKindMask,
                        QV::EdgeSnapInfoSet& snapSet, TickTime* result);
    // flagA: insert; flagB: sync all tracks; flagC: limit an insert to the target tracks (the
    // model may drop that request: requestDropped); lastFlag: move the linked clips. True when
    // the model accepts (modelCode 0); the result holds the constrained time in every case.
    bool QueryMoveSnap(SelectionRef selection, const TickTime& proposed, std::int64_t trackOffset, const void* ignored,
                       bool flagA, bool flagB, bool flagC, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                       std::uint32_t snapKindMask, bool lastFlag, QV::EdgeSnapInfoSet& snapSet, GroupRef* feedback,
                       TickTime* result, bool* requestDropped, std::int32_t* modelCode);
    bool QueryRoll(SelectionRef selection, std::uint32_t edge, const TickTime& delta, std::uint32_t frameAlignmentMode,
                   const TickTime& snapTolerance, std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet,
                   GroupRef* feedback, TickTime* result);
    bool QuerySlide(SelectionRef selection, const TickTime& delta, std::uint32_t frameAlignmentMode,
                    const TickTime& snapTolerance, std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet,
                    GroupRef* feedback, TickTime* result);
    // Transition slides, transition trims and slips never snap.
    bool QuerySlideTransition(ItemRef transition, const TickTime& delta, std::uint32_t frameAlignmentMode,
                              const TickTime& snapTolerance, std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet,
                              GroupRef* feedback, TickTime* result);
    bool QuerySlip(SelectionRef selection, const TickTime& delta, std::uint32_t frameAlignmentMode, GroupRef* feedback,
                   TickTime* result);
    // The four trim flags: ripple, sync all tracks, stop at the neighbour, rate stretch.
    bool QueryTrim(SelectionRef selection, std::uint32_t edge, const TickTime& delta, bool flag1, bool flag2, bool flag3,
                   bool flag4, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance, std::uint32_t snapKindMask,
                   QV::EdgeSnapInfoSet& snapSet, GroupRef* feedback, TickTime* result);
    bool QueryTrimTransition(ItemRef transition, std::uint32_t edge, const TickTime& delta, std::uint32_t frameAlignmentMode,
                             const TickTime& snapTolerance, std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet,
                             GroupRef* feedback, TickTime* result);

    // ---- commits (false for an empty selection or item, before the model is asked)
    // True when the model trimmed. The joined actions, when given, run first in the trim's undo
    // step, and only when the trim is made.
    bool TrimItems(SelectionRef selection, std::uint32_t edge, const TickTime& delta, bool flag1, bool flag2, bool flag3,
                   bool flag4, std::uint32_t frameAlignmentMode, const std::vector<ActionRef>& joined = {});
    bool TrimTransition(ItemRef transition, std::uint32_t edge, const TickTime& delta, std::uint32_t frameAlignmentMode);
    bool RollItems(SelectionRef selection, std::uint32_t edge, const TickTime& delta, std::uint32_t frameAlignmentMode);
    bool SlideItems(SelectionRef selection, const TickTime& delta, std::uint32_t frameAlignmentMode);
    bool SlideTransition(ItemRef transition, const TickTime& delta, std::uint32_t frameAlignmentMode);
    bool SlipItems(SelectionRef selection, const TickTime& delta, std::uint32_t frameAlignmentMode);
    // The drop's clips at the time on the track (video and audio targets from the media type).
    bool AddItems(SelectionRef selection, const TickTime& time, std::uint64_t trackIndex, const TK::MediaType& mediaType,
                  bool insert, bool syncAllTracks, bool limitToTargetTracks, std::uint32_t frameAlignmentMode,
                  TimeRanges ranges, CompoundRef compound);
    // Drops past the last track: the selection on new tracks, for each media type it holds as
    // many as it spans. The query snaps the time offset and constrains it (the model is not
    // changed); the commit adds the tracks and the clips (clips of this sequence move there) as
    // one step, joined to the compound action when one is given.
    bool QueryNewTracksSnap(SelectionRef selection, const TickTime& proposed, bool insert, std::uint32_t frameAlignmentMode,
                            const TickTime& snapTolerance, std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet,
                            TickTime* result);
    bool AddItemsOnNewTracks(SelectionRef selection, const TickTime& time, bool insert, bool limitToTargetTracks,
                             std::uint32_t frameAlignmentMode, CompoundRef compound);
    // Moves the selection by the time offset and a track offset; a selection with video items is
    // kept below the top video track. True when the model moved it. The five flags: copy, extract, insert, sync all tracks,
    // limit to the target tracks.
    bool MoveItems(SequenceRef sourceSequence, SelectionRef selection, const TickTime& time, std::int64_t trackOffset,
                   const void* ignored, bool copy, bool extract, bool insert, bool syncAllTracks, bool limitToTargetTracks,
                   std::uint32_t frameAlignmentMode);
    // The track offset MoveItems uses: with video items, at most the number of video tracks less
    // the items' video extent.
    static std::int64_t ClampVideoTrackOffset(std::int64_t offset, bool hasVideo, std::int64_t videoExtent,
                                              std::int64_t videoTrackCount);
    bool Lift(bool extract, std::uint32_t frameAlignmentMode = 0);
    // Clips of the master clips on no track, one after the other from time zero: a video clip
    // and a linked audio clip of each (as taken and as the media has them), each as long as
    // its media (a still as long as the host makes stills). True when any was made.
    using MasterClipList = std::vector<qorcore::classref::InterfaceRef<TK::IMasterClip>>;
    bool CreateSelectionFromMasterClips(const MasterClipList& masterClips, std::uint32_t frameAlignmentMode, bool takeVideo,
                                        bool takeAudio, SelectionRef& selection);
    bool RemoveItems(SelectionRef selection, bool closeGap, std::uint32_t frameAlignmentMode);
    // Cuts at the time snapped to the sequence's snap points within the tolerance: every unlocked
    // track of the media type with allTracks (kMediaType_Any: both groups), else the clip at
    // the time on the track (with linked, its linked clips too). True when a cut was made.
    bool Razor(const TickTime& time, const TK::MediaType& mediaType, bool allTracks, std::uint64_t trackIndex, bool linked,
               std::uint32_t frameAlignmentMode, const TickTime& snapTolerance, std::uint32_t snapKindMask);

    // ---- transitions on a cut of a track
    // A transition at the time is replaced at its own cut with its own alignment; otherwise the
    // cut nearest the time within the window takes a new one, placed by
    // ChooseTransitionAlignment. Placement codes: 1 centred for lack of media on either side,
    // 2 centred, 3 starting at the cut, 4 ending at the cut. The force flag is Ctrl: it puts the
    // transition on the side of the cut where the drop is.
    using ModuleRef = qorcore::classref::InterfaceRef<YM::ITransitionModule>;
    using TrackRef = qorcore::classref::InterfaceRef<TK::ITrack>;
    // The model is not changed. An incoming placement code of 0 places by the time itself,
    // another by the cut. True when the model accepts; refused next to a score.
    bool QueryApplyTransition(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& time,
                              std::uint32_t frameAlignmentMode, ModuleRef module, const TickTime& duration,
                              float defaultAlignment, const TickTime& window, bool force, GroupRef* feedback,
                              std::uint32_t* placementCode);
    // True only when a transition was applied; the time becomes the cut used. A nearest-edit
    // selector other than 0 places a new video transition by the cut rather than the time. Model
    // errors are shown in the plug-in error dialog; with launchControl the new transition's
    // settings control opens when the preference asks for it.
    bool ApplyTransition(const TK::MediaType& mediaType, std::uint64_t trackIndex, TickTime* time,
                         std::uint32_t frameAlignmentMode, ModuleRef module, const TickTime& duration, float defaultAlignment,
                         const TickTime& window, bool force, std::int32_t nearestEditSelector, ZAF::Point* screenPoint,
                         bool launchControl);
    // The same placement as an action to collect; empty without a track, a cut or the model's
    // consent.
    ActionRef CreateApplyTransitionAction(const TK::MediaType& mediaType, std::uint64_t trackIndex, TickTime* time,
                                          std::uint32_t frameAlignmentMode, ModuleRef module, const TickTime& duration,
                                          float defaultAlignment, const TickTime& window, bool force,
                                          std::int32_t nearestEditSelector);
    void ChooseTransitionAlignment(TrackRef track, const TickTime& dropTime, const TickTime& editPoint, const TickTime& window,
                                   bool force, std::uint32_t frameAlignmentMode, float defaultAlignment, float* alignment,
                                   std::uint32_t* placementCode);

    // ---- effects, presets and movie looks dropped on a clip
    using FilterRef = qorcore::classref::InterfaceRef<YM::IFilterModule>;
    using PresetRef = qorcore::classref::InterfaceRef<TK::IFilterPreset>;
    // Whether the first entry of the list can be appended to the clip at the time on the track
    // (the feedback group receives that clip). The selection is only released.
    bool QueryAppendTrackItemFilter(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& time,
                                    SelectionRef ignored, const std::vector<FilterRef>& modules, GroupRef* feedback);
    bool QueryAppendTrackItemFilterPreset(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& time,
                                          SelectionRef ignored, const std::vector<PresetRef>& presets, GroupRef* feedback);
    // The clips a drop at the time on the track applies to: the current selection when it holds
    // the clip there, else that clip with its group (or, ungrouped, its linked clips). Empty
    // when no clip lies there or the time is before zero.
    SelectionRef ResolveEffectTargetSelection(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& dropTime,
                                              SelectionRef current);
    // Each resolves the target and answers what the host's filter services answer.
    bool ApplyFilterPresetOnSelection(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& dropTime,
                                      SelectionRef current, const std::vector<PresetRef>& presets);
    bool ApplyFilterOnSelection(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& dropTime,
                                SelectionRef current, const std::vector<FilterRef>& modules);
    bool AppendMovieLookPreset(const TK::MediaType& mediaType, std::uint64_t trackIndex, const TickTime& dropTime,
                               SelectionRef current, const std::vector<PresetRef>& presets);

    // Forgets the user's do-not-show-again choice of the question before a short remix.
    static void ResetRemixQuestionChoice();

    // The media type the model's editor is asked with for a frame-alignment mode.
    static TK::MediaType AlignType(std::uint32_t frameAlignmentMode) noexcept;

private:
    enum class RemixAnswer { kPlainTrim, kRemixed, kRefused };
    // The remix branch of a trim: a music clip on the background track is remixed to its new
    // duration (after the questions) instead of being cut.
    RemixAnswer TrimByRemix(const SelectionRef& selection, std::uint32_t edge, const TickTime& delta);
    struct TransitionSpot;
    TrackRef FindTrack(const TK::MediaType& mediaType, std::uint64_t trackIndex) const;
    bool FindTransitionSpot(const TrackRef& track, const TickTime& time, std::uint32_t frameAlignmentMode,
                            const TickTime& window, bool force, float defaultAlignment, bool placeByEdit,
                            TransitionSpot& spot);
    void LaunchTransitionControl(const TrackRef& track, const TickTime& editPoint, ZAF::Point* screenPoint) const;

    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
};

}  // namespace Vantrel
