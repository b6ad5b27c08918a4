#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>
#include "QV/EdgeSnapInfoSet.h"
#include "QV/EditOccurringMessages.h"
#include "TK/ICompoundAction.h"
#include "TK/IFilterPreset.h"
#include "TK/IMasterClip.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"
#include "YM/IFilterModule.h"
#include "YM/ITransitionModule.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class EditorController;
class TrackContentView;
class TrackViewArea;

// The drop handling of an editor controller: the state of one drag over the track area (its
// kind, where it comes from, what it carries), where a drop would land, and the drop itself.
// Drag kinds: 0 none, 1 clips, 2 effects, 3 effect presets, 4 transition, 5 movie theme,
// 6 online content, 7 online movie theme, 8 online effect, 9 files, 10 movie look.
// Points are in track-area coordinates.
class DragAndDropEditor {
public:
    using TickTime = qormediatypes::TickTime;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    using GroupRef = qorcore::classref::InterfaceRef<TK::ITrackItemGroup>;
    using CompoundRef = qorcore::classref::InterfaceRef<TK::ICompoundAction>;
    using TransitionRef = qorcore::classref::InterfaceRef<YM::ITransitionModule>;
    using MasterClipList = std::vector<qorcore::classref::InterfaceRef<TK::IMasterClip>>;
    // Dragged effects, and presets (also the presets of a movie look).
    using EffectList = std::vector<qorcore::classref::InterfaceRef<YM::IFilterModule>>;
    using PresetList = std::vector<qorcore::classref::InterfaceRef<TK::IFilterPreset>>;
    using TimeRanges = std::vector<std::pair<TickTime, TickTime>>;

    explicit DragAndDropEditor(EditorController* controller);
    virtual ~DragAndDropEditor();
    DragAndDropEditor(const DragAndDropEditor&) = delete;
    DragAndDropEditor& operator=(const DragAndDropEditor&) = delete;

    // ---- drag kinds: a begin keeps the first drag's data while its kind runs; an end of a kind
    // that does not run does nothing
    std::int32_t GetDragKind() const noexcept;
    void BeginClipDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, bool fromDragGroup, SelectionRef selection);
    void BeginFileDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, bool fromDragGroup);
    void BeginOnlineContentDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, bool fromDragGroup);
    void BeginEffectDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, EffectList effects);
    void BeginEffectPresetDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, PresetList presets);
    void BeginMovieLookDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, Utf16String name, PresetList presets);
    void BeginTransitionDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TransitionRef transition, TickTime duration,
                             float alignment);
    // The media type of the tracks the dragged transition is for (any: every clip track).
    void SetDraggedTransitionMediaType(const TK::MediaType& type) { mTransitionMediaType = type; }
    void BeginMovieThemeDrag() { mKinds.movieTheme = true; }
    void BeginOnlineMovieThemeDrag() { mKinds.onlineMovieTheme = true; }
    void BeginOnlineEffectDrag() { mKinds.onlineEffect = true; }
    void EndClipDrag();
    void EndFileDrag();
    void EndOnlineContentDrag();
    void EndEffectDrag();
    void EndEffectPresetDrag();
    void EndMovieLookDrag();
    void EndTransitionDrag();
    void EndMovieThemeDrag() { mKinds.movieTheme = false; }
    void EndOnlineMovieThemeDrag() { mKinds.onlineMovieTheme = false; }
    void EndOnlineEffectDrag() { mKinds.onlineEffect = false; }
    // Ends every kind of the drag (a drag can carry several).
    void EndCurrentDrag();
    void EndDragKind(std::int32_t kind);
    virtual bool GetDraggedClipSelection(SelectionRef& selection) const;
    void SetDraggedEffectMatchName(Utf16String name) { mDraggedEffectName = std::move(name); }
    const Utf16String& GetDraggedEffectName() const noexcept { return mDraggedEffectName; }
    // Application type 4 inserts unless Ctrl is held, type 5 only with Ctrl, others never.
    virtual bool IsInsertMode(ZAF::KeyModifiers mods) const;

    // ---- drag origin and drag group
    void SetDragOrigin(TickTime time, std::int32_t trackIndex, const TK::MediaType& mediaType);
    void GetDragOrigin(TickTime& time, std::int32_t& trackIndex, TK::MediaType& mediaType) const;
    void SetDragGroup(SequenceRef sourceSequence, bool notInsert, bool extract);
    void GetDragGroup(SequenceRef& sourceSequence, bool& notInsert, bool& extract) const;
    void SetDragGroupExtract(bool extract) { mGroupExtract = extract; }
    bool GetDragGroupExtract() const noexcept { return mGroupExtract; }
    // Source side: clips of this area start to be dragged out.
    void BeginDragGroup(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, SequenceRef sourceSequence,
                        SelectionRef sourceSelection);
    bool IsGroupDragActive() const noexcept { return mGroupDragActive; }
    // False when the selection spans more than one track of a media type; else the insert rule.
    virtual bool IsInsertDrag(ZAF::KeyModifiers mods, const SelectionRef& selection) const;
    virtual void EndDragGroup();

    // ---- drop bookkeeping
    void SetSelectDroppedItems(bool select) { mSelectDroppedItems = select; }
    bool GetSelectDroppedItems() const noexcept { return mSelectDroppedItems; }
    void SetTrackRowHit() { mTrackRowHit = true; }
    bool GetTrackRowHit() const noexcept { return mTrackRowHit; }
    void ClearTrackRowHit() { mTrackRowHit = false; }
    void SetLastDroppedItem(const ItemRef& item) { mLastDroppedItem = item; }
    void GetLastDroppedItem(ItemRef& item) const { item = mLastDroppedItem; }

    // ---- the drag-time tool tip (the signed offset of a clip drag)
    void ShowDragTimeToolTip(const ZAF::Point& p, TrackContentView* view);
    void UpdateDragTimeToolTip(TickTime offset);
    // "-" or "+" and the timecode of the offset's magnitude.
    Utf16String DragTimeText(TickTime offset) const;

    // ---- placement (the model is never changed)
    // The anchor of dragged items: their start when they form one unit, fill the visible span or
    // forceStart is set; else the middle of their span. trackRange: the span of tracks they use.
    bool AnalyzeDraggedItems(const SelectionRef& selection, TickTime& anchor, std::int32_t& trackRange,
                             TK::MediaType& mediaType, bool forceStart) const;
    // The row under the point: time, track index and media type of its track, its content view.
    bool HitTestTrackAreas(const ZAF::Point& p, TickTime& time, std::int32_t& trackIndex, TK::MediaType& mediaType,
                           TrackContentView*& view, bool& upperHalf) const;
    bool CreateSelectionFromMasterClips(const MasterClipList& masterClips, bool takeVideo, bool takeAudio,
                                        SelectionRef& selection) const;
    // The track and time under the point; without a row (past the last track) false, with the
    // index a new track would get.
    bool FindDropTarget(const ZAF::Point& p, ZAF::KeyModifiers mods, TK::MediaType& mediaType, std::int64_t& trackIndex,
                        TickTime& time) const;
    bool ComputeDropOffsets(const ZAF::Point& p, ZAF::KeyModifiers mods, std::int64_t& trackOffset, TickTime& timeOffset,
                            bool& insert);
    static bool HasBeatMarkers(const SequenceRef& sequence);
    // The point lies past the last track, where a drop adds tracks.
    bool DropsOnNewTrack(const ZAF::Point& p) const;
    // Kind 1: whether the dragged clips may land here; the insert flag, the mode (0 plain insert,
    // 1 limited shift, 2 rearrange possible, 3 rearrange later, 4 rearrange earlier), the items at
    // their would-be places and the snap marks.
    bool ComputeDropPlacement(const SelectionRef& selection, const ZAF::Point& p, ZAF::KeyModifiers mods, bool& insert,
                              std::int32_t& mode, GroupRef& moveFeedback, QV::EdgeSnapInfoSet& snapInfo);
    // Kind 9: always true; the snapped drop time on a row.
    bool DragOverFiles(const ZAF::Point& p, ZAF::KeyModifiers mods, QV::EdgeSnapInfoSet& snapInfo, TickTime& snappedTime);
    bool DragOverOnlineContent(const ZAF::Point& p, ZAF::KeyModifiers mods, QV::EdgeSnapInfoSet& snapInfo,
                               TickTime& snappedTime);
    // Kinds 2, 3, 10: the items the effects would be applied to.
    bool DragOverEffect(const ZAF::Point& p, ZAF::KeyModifiers mods, const SelectionRef& current, GroupRef& affected);
    // Kind 4: the items at the cut and the placement (1 or 2 centred, 3 start, 4 end).
    bool DragOverTransition(const ZAF::Point& p, ZAF::KeyModifiers mods, GroupRef& feedback, std::int32_t& placement);

    // ---- the drop (one undo step; false and nothing changed when refused)
    bool PerformDrop(SequenceRef groupSource, SelectionRef selection, bool notInsert, bool extract, const ZAF::Point& p,
                     ZAF::KeyModifiers mods, TimeRanges ranges, bool offerAutoKeyer, CompoundRef compound);
    bool DropEffect(const ZAF::Point& p, ZAF::KeyModifiers mods, const SelectionRef& selection);
    bool DropTransition(const ZAF::Point& p, ZAF::KeyModifiers mods, ZAF::Point* screenPoint);
    static bool IsApplicationType4();

private:
    TrackViewArea* Owner() const;
    // Kinds 1, 6 and 9: the drag of a selection, told to the other views at its begin and end.
    void BeginSelectionDrag(bool& kind, const ZAF::Point& p, ZAF::KeyModifiers mods, bool fromDragGroup, SelectionRef selection);
    void EndSelectionDrag(bool& kind);
    SequenceRef OwnerSequence() const;
    // Phase 0, 1 or 2 of the drag on the sequence's station.
    void BroadcastMoveEditOccurring(std::uint32_t phase, const TK::MediaType& mediaType, std::int64_t track, TickTime time,
                                    bool insert, bool sameSequence) const;
    bool SameSequenceAsGroup() const;
    // The most tracks of one media type the items span, less one: 0 for items on one track.
    static std::int32_t TrackRange(const GroupRef& group);
    // Kinds 9 and 6: the snapped time on a row; online content also passes the guided gates.
    bool DragOverMedia(const ZAF::Point& p, ZAF::KeyModifiers mods, QV::EdgeSnapInfoSet& snapInfo, TickTime& snappedTime,
                       bool onlineContent);
    bool PassesClipGates(std::int64_t trackOffset) const;
    bool PassesEffectGates(std::int64_t trackIndex) const;
    void SelectDroppedItems(const SelectionRef& selection);
    // What follows clips added by a drop: their selection, the keyer offer, the best scenes.
    void AfterClipsAdded(const SelectionRef& selection, bool notInsert, const CompoundRef& compound, const ZAF::Point& p,
                         ZAF::KeyModifiers mods, bool offerAutoKeyer);
    // A single still dropped over a track above the lowest asks whether to key out its plain
    // background (once its pixels have been looked at).
    void OfferAutoKeyer(const ZAF::Point& p, ZAF::KeyModifiers mods, const SelectionRef& selection);
    // The tip of the tools after a drop of clips (not a move).
    static void OfferDropToolsTip(const SelectionRef& selection);
    // The guided workflow hears whether an effect drop did what its step asks.
    void TellWorkflowAfterEffectDrop(std::int64_t trackIndex) const;
    bool QueryEffects(const SequenceRef& sequence, const TK::MediaType& mediaType, std::int64_t trackIndex, TickTime time,
                      const SelectionRef& current, GroupRef& affected) const;
    bool ApplyEffects(const SequenceRef& sequence, const TK::MediaType& mediaType, std::int64_t trackIndex, TickTime time,
                      const SelectionRef& selection) const;

    struct Kinds {
        bool clips = false, effects = false, presets = false, movieLook = false, transition = false, movieTheme = false,
             onlineMovieTheme = false, onlineEffect = false, files = false, onlineContent = false;
    };

    EditorController* mController;
    bool mGroupDragActive = false;
    ZAF::Point mGroupGrabPoint{0, 0};
    ZAF::KeyModifiers mGroupModifiers = 0;
    bool mGroupExtract = false;
    bool mGroupNotInsert = false;
    Kinds mKinds;
    ZAF::Point mDragPoint{0, 0};
    ZAF::KeyModifiers mDragModifiers = 0;
    bool mFromDragGroup = false;
    TickTime mOriginTime{0};
    std::int32_t mOriginTrackIndex = 0;
    TK::MediaType mOriginMediaType{};
    SelectionRef mSourceSelection;
    SequenceRef mGroupSourceSequence;
    SelectionRef mDraggedSelection;
    bool mToolTipActive = false;
    std::int32_t mToolTipTimeDisplay = 0;
    qormediatypes::FrameRate mToolTipFrameRate;
    EffectList mEffects;
    PresetList mPresets;
    Utf16String mDraggedEffectName;
    TransitionRef mDraggedTransition;
    TickTime mTransitionDuration{0};
    float mTransitionAlignment = 0.5f;
    TickTime mTransitionSnapDistance{0};
    TK::MediaType mTransitionMediaType = TK::kMediaType_Any;
    bool mSelectDroppedItems = false;
    bool mTrackRowHit = false;
    ItemRef mLastDroppedItem;
};

}  // namespace Vantrel
