#pragma once
#include <cstdint>
#include <string>
#include <memory>
#include <vector>
#include "ClipMoveUIFeedbackNode.h"
#include "ReadOnlyWarningGate.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "TK/TKTypes.h"
#include "TrackTypeViewArea.h"
#include "ZAF/DC.h"
#include "ZAF/Rect.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace QV {
class EdgeSnapInfoSet;
}
namespace ZAF {
class DataObject;
class DataSource;
}
namespace RUV {
class Player;
}

namespace Vantrel {

class DragDataSource;
class EditorController;
class Notifier;
class TimelineView;
class TrackContentView;
class TrackViewAreaCommander;
class TimelineTooltip;
struct EditFeedbackState;

// The scrolling region of a timeline view that holds the track rows. It holds two track stacks:
// the video stack is the only one created as a window and holds every row, video and audio
// alike; the audio stack stays an uncreated object that receives the visible time range and
// answers target lookups. The area owns the editor controller and is the hub through which the
// rows reach the editing context: the bound sequence, the time scale, the header width,
// snapping and the current time.
class TrackViewArea : public ZAF::SubView, public qorcore::messaging::Listener {
public:
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    using TrackRef = qorcore::classref::InterfaceRef<TK::ITrack>;
    using TickTime = qormediatypes::TickTime;

    // Refresh states of the framework.
    static constexpr std::uint32_t kRefreshPartial = 2;
    static constexpr std::uint32_t kRefreshFull = 3;
    static constexpr std::uint32_t kRefreshLocked = 4;
    // Pixel tolerances of the two snap kinds.
    static constexpr std::uint32_t kSnapTolerance0 = 12;
    static constexpr std::uint32_t kSnapTolerance1 = 8;

    explicit TrackViewArea(ZAF::SubView* parent, bool audioView = false);
    ~TrackViewArea() override;
    TrackViewArea(const TrackViewArea&) = delete;
    TrackViewArea& operator=(const TrackViewArea&) = delete;

    using ZAF::SubView::Create;
    // Creates the area's own parts at the origin and size (also reached through FinishCreateSelf).
    virtual void Create(const ZAF::Point& origin, const ZAF::Size& size);

    // ---- binding (sequence and player)
    void SetSequence(SequenceRef sequence);
    void ReleasePlayer();
    void SetInOutPoints();
    void UpdateDeletedRange();
    bool GetDeletedRange(TickTime& start, TickTime& end) const;

    // ---- accessors
    SequenceRef GetSequence() const { return mSequence; }
    std::shared_ptr<RUV::Player> GetPlayer() const { return mPlayer; }
    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    void SetTimelineView(TimelineView* view) { mTimelineView = view; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }
    void SetNotifier(Notifier* notifier);
    std::uint32_t GetHeaderWidth() const noexcept { return mHeaderWidth; }
    void SetHeaderWidth(std::uint32_t width);
    void AdjustHeaderWidth(std::uint32_t width);
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }
    TickTime GetViewStartTime() const noexcept { return mViewStart; }
    // The visible range: start time at the left edge of the clip region and seconds per pixel;
    // with updateFeedback the running edit feedback and the current-time line follow.
    void SetVisibleTimeRange(TickTime viewStart, double secondsPerPixel, bool updateFeedback, bool second = false);
    // Zero when snapping is off; else the kind's pixel tolerance as time at the current scale.
    TickTime GetSnapTolerance(std::uint32_t kind) const;
    std::uint32_t GetSnappingFlags() const noexcept { return mSnappingFlags; }
    void SetSnapping(bool on) { mSnapping = on; }
    bool GetSnapping() const noexcept { return mSnapping; }
    bool IsAudioView() const noexcept { return mAudioView; }
    std::uint32_t GetAudioFrameAlignment() const noexcept {
        return static_cast<std::uint32_t>(mVideoStack.GetAudioFrameAlignment());
    }
    void SetAudioFrameAlignment(std::uint32_t value);
    void SetFrameAspectRatio(double ratio) {
        mFrameAspectRatio = ratio;
        mVideoStack.SetFrameAspectRatio(ratio);
    }
    double GetFrameAspectRatio() const noexcept { return mFrameAspectRatio; }
    // The first targeted track of the media type; empty when none. Needs a bound sequence.
    TrackRef GetTargetedTrack(const TK::MediaType& mediaType, std::int32_t& trackIndex) const;
    ZAF::Rect GetTrackRect(std::int32_t trackIndex, const TK::MediaType& mediaType) const;
    float GetAVDividerPosition() const noexcept { return mDividerPosition; }

    // ---- current time (CTI)
    std::int32_t GetCTIPosition() const;
    std::int32_t GetCTIAbsolutePosition() const;
    bool IsCTIVisible() const;
    bool IsCTIAtCenter() const;
    bool IsNearCTI(const ZAF::Point& p) const;
    void SetCTITime(TickTime time) { mCTI = time; }
    TickTime GetCTITime() const noexcept { return mCTI; }
    void InvalidateCTI();
    std::int32_t GetSplitClipIconRect(ZAF::Rect& rect, std::int32_t x) const;
    void ShowSplitClipIcon(bool show, bool force);
    bool IsSplitClipIconShown() const noexcept { return mShowSplitClipIcon; }
    void SetPaintedCTI(TickTime time, std::int32_t x) {
        mPaintedCTITime = time;
        mPaintedCTIX = x;
    }

    // ---- requests handed on to the timeline view and the controller
    void SetStatusText(Utf16String text);
    void ClearStatusText();
    void SetCursorTime(TickTime time);
    void EnterScrubMode();
    void GetWorkInOut(TickTime& start, TickTime& end) const;
    bool IsObjectTrackingMode() const;
    bool GetSuspendFramesMode() const noexcept { return mSuspendFramesMode; }
    void SetSuspendFramesMode(bool on) { mSuspendFramesMode = on; }
    void SetPlayerPositionChangedFlag(bool flag) { mPlayerPositionChanged = flag; }
    bool GetPlayerPositionChangedFlag() const noexcept { return mPlayerPositionChanged; }
    bool IsPlayerPlaying() const noexcept { return mPlaying; }
    void SetTool(std::int32_t tool);
    std::int32_t GetTool() const;
    void SetEditingEnabled(bool enabled, bool second = false);
    bool IsEditingWithTool160() const;
    bool IsMouseOperationInProgress() const;
    bool HasAnySelection() const;
    void RefreshSelection();
    void ScrollTracksVertically(std::int32_t amount);
    void SetAutoScrollSuppressed(bool suppressed) { mAutoScrollSuppressed = suppressed; }
    bool IsAutoScrollSuppressed() const noexcept { return mAutoScrollSuppressed; }
    void SetPlaybackDrawingMode(bool on);
    bool GetPlaybackDrawingMode() const noexcept { return mPlaybackDrawingMode; }
    void SetTracksPainted(bool painted, const TK::MediaType& mediaType);
    bool GetTracksPainted(const TK::MediaType& mediaType) const;
    bool AddTimeRangePoint(TickTime time);
    void ResetTimeRangePoints() { mRangePointCount = 0; }
    void GetTimeRange(TickTime& start, TickTime& end) const {
        start = mRangeStart;
        end = mRangeEnd;
    }
    // Unless the refresh state is 4: invalidates the whole area and sets refresh state 3.
    void RequestRefresh();
    // Draws the divider line under the row of a content view, with the sequence's in/out range
    // marked when the row (or the row below the line) is targeted; on the area's window.
    void DrawInOutRange(TrackContentView* view);
    // One part of a divider line: [left, right) in area x, in a timeline colour id.
    struct DividerPart {
        std::int32_t left;
        std::int32_t right;
        std::int32_t colorID;
    };
    // The parts of the divider line of a content view's row and its y in area coordinates;
    // false when the line lies outside the stack.
    bool GetInOutDivider(TrackContentView* view, std::vector<DividerPart>& parts, std::int32_t& y) const;
    // Asks the content views of the targeted rows to redraw their in/out range.
    void DrawInOutBackground();
    // The playhead line (and the split-clip button) over the rows, in area coordinates.
    void PaintCTIOverlay(ZAF::DC& dc);
    // Draws the playhead line straight onto the window (after a snap line was erased).
    void RedrawCTILine(std::int32_t unused);
    float GetClipRegionHalfWidth() const;
    std::int32_t GetCTIColumn() const;
    // The split-clip button at a column: normal, under the pointer, or pressed.
    void PaintSplitClipButton(ZAF::DC& dc, std::int32_t x);
    // The phase of the pulsing frame of the guided workflow (0 to 11): around the split-clip
    // button and around the place a step points at.
    std::uint32_t GetLodestepFramePhase() const noexcept { return mLodestepFramePhase; }

    // ---- the guided workflow (the timeline view hands each step on; see TrackViewAreaLodestep)
    static constexpr std::uint32_t kLodestepTimerID = 201;
    void SetLodestepStepSelection(std::int32_t step);
    void ProcessLodestepStepDone(std::int32_t step);
    void UpdateArrowWindowPosition(std::int32_t step);
    // Item n of every item or of the current selection (see LodestepItems): its end or start.
    bool GetItemByIndex(TickTime& time, std::uint32_t n, bool useEnd, bool useCurrentSelection) const;
    // The list position of the first video-media item of the current selection.
    bool CountVideoClips(std::uint32_t& position) const;
    bool ScrollItemTrackIntoView(std::uint32_t n, bool useCurrentSelection);
    void LaunchScoreContextualControl();
    void SelectDroppedItemAndLaunchTransitions();
    std::uint32_t GetReferenceItemIndex() const noexcept { return mReferenceItemIndex; }
    // The last video item on track index 1 whose media is a moving picture; keeps the index
    // when none qualifies.
    void FindReferenceClip();
    // The marker around an item's start or end (area coordinates, grown 10 pixels above and
    // below, across a linked item at the same x); false when there is none or it is off screen.
    bool GetEditPointMarker(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool useEnd, ZAF::Rect& marker) const;
    ZAF::Point GetLastArrowPoint() const noexcept { return mLastArrowPoint; }
    void SetPaintHighlight(bool on) override;
    void PaintHighlight(ZAF::DC& dc) override;

private:
    void OnLodestepTimer();
    void ShowArrowAtSplitClipIcon();
    // The rectangle of an item in its row (area coordinates); false without a row.
    bool GetItemRowRect(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, TickTime from, TickTime to, ZAF::Rect& rect) const;
    std::int32_t XOfTime(TickTime time) const;
    std::uint32_t mLodestepFramePhase = 0;
    std::uint32_t mReferenceItemIndex = 0;
    ZAF::Point mLastArrowPoint{0, 0};
    bool mLodestepHighlight = false;

public:
    // Refreshes every row of the video track stack.
    void RefreshAllTracks() { mVideoStack.RefreshAll(); }
    // ---- edit feedback: snap marks drawn straight onto the window over the rows, erased by
    // putting back the pixels saved under them (a repaint paints over them and keeps the map)
    // Replaces the drawn map: erases the old one, keeps a copy of this one and paints it; with
    // repaintCTI a playhead column that a restore could not put back is invalidated.
    void SetEditFeedback(const QV::EdgeSnapInfoSet& feedback, bool repaintCTI);
    // Removes the drawn map and leaves scrub mode.
    void ClearEditFeedback();
    // Draws (paint) or erases every record kind of the map.
    void PaintEditFeedback(const QV::EdgeSnapInfoSet& feedback, bool paint);
    // Draws the pieces of the feedback again where a paint covered them (from the area's paint).
    void RepairEditFeedback(ZAF::DC& dc);
    // A snap line and the snap image pair at one time, outside the map.
    void DisplaySnapFeedbackAtTime(TickTime time, bool paint);
    const QV::EdgeSnapInfoSet& GetEditFeedback() const noexcept;
    // The area column of a time; none while the scale has no pixel duration.
    bool FeedbackColumn(TickTime time, std::int32_t& x) const;
    bool IsCTIRepaintPending() const noexcept { return mCTIRepaintPending; }

    // ---- the tool tip child (drag offsets; points in area coordinates)
    // Shows the text unless a tool tip is up; a kept-open one survives clears that are not forced.
    void ActivateToolTip(const ZAF::Point& point, TrackContentView* view, Utf16String text, bool keepOpen);
    // A point of a row's content view in area coordinates (through the windows' positions: rows
    // stack upwards in the video stack, whatever their order).
    ZAF::Point RowPointToAreaPoint(const TrackContentView& view, const ZAF::Point& point) const;
    // The tool tip at x of the view, 2 pixels below its row (without a view at the point), never
    // lower than 2 pixels below the area.
    void ActivateToolTipBelowRow(TrackContentView* view, const ZAF::Point& point, Utf16String text, bool keepOpen);
    void UpdateToolTipText(Utf16String text);
    // Hides the tool tips; without force a kept-open one stays.
    void ClearToolTip(bool force);
    // Hides the section tip the resting pointer showed, if it shows.
    void HideHoverToolTip();
    TimelineTooltip& GetTooltip() noexcept { return *mTooltip; }

    // ---- the periodic timer (every 200 ms): the pointer's rest time, the clearing of tips and
    // status text when the pointer leaves the clip region, and the auto-scroll of a drag or an
    // edit whose pointer is past the left or right edge of the clip region
    bool TimerNotifySelf(std::uint32_t id) override;
    std::uint32_t GetRestTime() const noexcept { return mRestTime; }
    bool IsTimelineTooltipShown() const noexcept { return mTimelineTooltipShown; }
    // ---- the clip-info tool tip (point in the content view's coordinates)
    void ShowClipInfoTooltip(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    void GetItemTimesText(qorcore::classref::InterfaceRef<TK::ITrackItem> item, Utf16String& text);
    void GetClipSpeedText(qorcore::classref::InterfaceRef<TK::ITrackItem> item, Utf16String& text);
    void GetFrameHoldText(qorcore::classref::InterfaceRef<TK::ITrackItem> item, Utf16String& text);
    void GetClipGainText(qorcore::classref::InterfaceRef<TK::ITrackItem> item, Utf16String& text);
    void GetKeyframeTooltipText(TrackContentView* view, qorcore::classref::InterfaceRef<TK::ITrackItem> item, TickTime keyframeTime, Utf16String& text);
    // The texts from their values: " x 115.00%", "Hold: In Point", "Gain: +6.0 dB"; empty when
    // there is nothing to say.
    static Utf16String ClipSpeedText(double speed, bool reversed);
    static Utf16String FrameHoldText(std::int32_t mode);
    static Utf16String ClipGainText(float gain);
    void PrepareItemRemoval() {}
    bool IsIdle() const noexcept { return mIdle; }
    void SetIdle(bool idle) { mIdle = idle; }

    // ---- parts
    // The video stack holds every row; the audio stack is never created as a window.
    TrackTypeViewArea* GetVideoTrackTypeViewArea() noexcept { return &mVideoStack; }
    TrackTypeViewArea* GetAudioTrackTypeViewArea() noexcept { return &mAudioStack; }
    EditorController* GetEditorController() const noexcept { return mEditorController.get(); }
    ReadOnlyWarningGate& GetPropertyWriter() noexcept { return mPropertyWriter; }
    // Tracking lines of the header edge drags (points in area coordinates).
    void StartTrackingLine(const ZAF::Point& p, std::uint8_t modifiers, bool vertical, std::int32_t minimum, std::int32_t maximum);
    void ContinueTrackingLine(const ZAF::Point& p, std::uint8_t modifiers);
    void EndTrackingLine(const ZAF::Point& p, std::uint8_t modifiers, std::int32_t& distance);
    bool IsTrackingLineActive() const noexcept { return mTrackingLine.active; }
    // The band the tracking line inverts (5 pixels across the followed coordinate); empty when none.
    ZAF::Rect TrackingLineRect() const;

    // ---- mouse input: routing, hit testing and marquees (points in area coordinates)
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    // The content view under the point, the point rewritten into its coordinates; null (the point
    // unchanged) outside the time columns or every row.
    TrackContentView* HitTestContentView(ZAF::Point& p);
    // The columns where rows show time: right of the header, left of the scroll bar.
    ZAF::Rect GetClipRegion() const;
    // The zoom tool's rubber band.
    void StartMarquee(const ZAF::Point& p, std::uint8_t modifiers);
    void ContinueMarquee(const ZAF::Point& p);
    void EndMarquee();
    // The selection rubber band; the selection editor decides what it selects and may refuse it.
    void StartSelectionMarquee(const ZAF::Point& p, std::uint8_t modifiers, std::int32_t value);
    void ContinueSelectionMarquee(const ZAF::Point& p, std::int32_t a, std::int32_t b);
    void EndSelectionMarquee(const ZAF::Point& ignored, std::int32_t a, std::int32_t b);
    bool IsMarqueeActive() const noexcept { return mMarquee.active; }
    ZAF::Point GetMarqueeAnchor() const noexcept { return mMarquee.anchor; }
    ZAF::Point GetMarqueeCurrent() const noexcept { return mMarquee.current; }
    // The playhead drag's hover time: the playhead moves to the frame under the point (Shift:
    // snapped, with the snap marks shown).
    void ShowHoverTime(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    // The drag of the selected clips out of the area (to another time or track, or to other
    // views): announces the drag group to every track area and offers the clips; the drag then
    // goes on with the pointer, and its end announces that the group stopped.
    void StartDragOut(const ZAF::Point& p, ZAF::KeyModifiers mods, const SelectionRef& selection, DragDataSource* source);
    // The drag group's announcement (on the panel station, then the command target moves up)
    // and its end.
    void BroadcastDragGroupInfo(SequenceRef group, TickTime time, std::uint32_t trackIndex, const TK::MediaType& mediaType,
                                bool notInsert, bool extract);
    void BroadcastStopDragGroup();
    // Whether a drag this area started is still running.
    bool IsDragOutRunning() const noexcept { return mDragOutRunning; }
    void OnDragGroupInfo(const SequenceRef& group, TickTime time, std::uint32_t trackIndex, const TK::MediaType& mediaType,
                         std::uint32_t flags);

    // ---- the drop target: what a drag over the area would do, and the drop
    std::int32_t DragEnterSelf(ZAF::DataObject& data, const ZAF::KeyModifiers& mods, const ZAF::Point& p) override;
    std::int32_t DragOverSelf(ZAF::DataObject& data, const ZAF::KeyModifiers& mods, const ZAF::Point& p) override;
    void DragLeaveSelf() override;
    bool DropSelf(ZAF::DataObject& data, const ZAF::KeyModifiers& mods, const ZAF::Point& p) override;
    // Ends a drag over the area: the rest timer, the drop feedback and highlight, the status
    // text, the command-target override and the drag kind.
    virtual void EndDragFeedback();
    // The drop position (a map at a time) and the ghost of a dropped group; empty clears.
    void ShowDropTimeFeedback(TickTime time, bool paint);
    using GroupRef = qorcore::classref::InterfaceRef<TK::ITrackItemGroup>;
    void ShowDropGroupFeedback(GroupRef group);
    void HighlightDropTargets(GroupRef group);
    GroupRef GetDropGroupFeedback() const { return mDropGroup; }
    GroupRef GetHighlightedDropTargets() const { return mHighlightedTargets; }
    bool GetDropIsInsert() const noexcept { return mDropIsInsert; }
    std::int32_t GetDropMode() const noexcept { return mDropMode; }
    std::int32_t GetTransitionPlacement() const noexcept { return mTransitionPlacement; }
    bool IsDraggingMedia() const noexcept { return mDraggingMedia; }
    bool IsDraggingClips() const noexcept { return mDraggingClips; }
    bool IsRestTimerArmed() const noexcept { return mRestTimerArmed; }
    // The row under a drop point in the video stack: its track index, or -1 ("no row") when the
    // point lies outside the stack or on no row.
    std::int32_t DropRowIndex(const ZAF::Point& p) const;
    // Where a drop point lies for the guided workflow: the index the stack's lookup gives (a row's
    // track index, or past the last track the index a new track gets; -1 outside the stack and
    // between rows) and whether a row is there.
    struct DropRow {
        std::int32_t index = -1;
        bool row = false;
    };
    DropRow FindDropRow(const ZAF::Point& p) const;

    // ---- the clip-move animation: each prepared row renders its content once, then for 50
    // steps 5 ms apart blits it shifted further; the rows then drop their images
    // value: the row's shift in pixels (a negative shift, kept in the unsigned value, moves left).
    void PrepareTrackAnimation(const TK::MediaType& mediaType, std::int64_t trackIndex, std::uint32_t value);
    void AnimateClipMoveFeedback(const std::vector<std::shared_ptr<ClipMoveUIFeedbackNode>>& nodes);
    void EndClipMoveAnimation();
    // The clips after the ranges a ripple delete of the selection removes slide left into place.
    void AnimateRippleDelete(const SelectionRef& selection);
    static constexpr std::int32_t kAnimationSteps = 50;
    static constexpr std::uint32_t kAnimationStepMilliseconds = 5;
    // Selects what lies under the pointer before a context menu opens.
    void ShowContextMenu(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    // The steps of the context menu: the menu of the item by its hit kind (0 gap, 1 clip,
    // 2 transition), the keyframe interpolation menu, and the menu by the selection's media.
    void ShowItemContextMenu(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view, const ItemRef& item,
                             std::int32_t hitKind);
    void ShowKeyframeInterpolationMenu(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view,
                                       const ItemRef& item);
    // The clip menu's name for the sequence's selection; empty when it has neither video nor audio.
    std::string ClipContextMenuName(const ItemRef& clicked) const;
    // Loads a menu of the panel's menu file and tracks it over the row of view.
    void TrackPanelMenu(const char* name, const ZAF::Point& p, TrackContentView* view);
    // Has the row of the track redraw the item: an audio track's item in its audio row.
    void RedrawTrackItem(const TK::MediaType& mediaType, std::int32_t trackIndex, ItemRef item);
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool SetCursorSelf() override;
    bool HorizontalScrollSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int delta) override;
    void AddendumPaintSelf(ZAF::DC& dc) override;
    TrackViewAreaCommander* GetCommander() const noexcept { return mCommander.get(); }

    // ---- framework slots
    // The area's command handler answers first; the framework's handler answers the rest.
    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                           std::wstring& text) override;
    bool ObeyCommand(const ZAF::Command& command) override;
    // The rename of the track whose header was right-clicked ('RnVT', 'RnAT'), for the headers'
    // menus while the commander does not carry it.
    bool FindRenameTrackStatus(ZAF::CommandID id, bool& enabled) const;
    bool ObeyRenameTrack(ZAF::CommandID id);
    std::uint32_t RefreshState() const override { return mRefreshState; }
    // A requested state is ignored while the state is 4 (except 1); 2 is ignored while it is 3.
    std::uint32_t SetRefreshState(std::uint32_t state) override;
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void SetBoundsSelf(const ZAF::Rect& bounds) override;
    void PaintSelf(ZAF::DC&) override {}
    ZAF::DC* GetOffscreenSelf() override { return &mOffscreen; }
    bool MouseWheelSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int delta) override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    void InvalidateTrackingLine();
    void DrawTrackingLine(ZAF::DC& dc);
    struct TrackingLine {
        bool active = false;
        ZAF::Point start;
        ZAF::Point current;
        std::uint8_t modifiers = 0;
        bool vertical = false;
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
    };

    struct Marquee {
        bool active = false;
        ZAF::Point anchor;
        ZAF::Point current;
    };

    std::int32_t ScrollBarWidth() const;
    void DrawMarqueeOutline(ZAF::DC& dc) const;
    void InvalidateForMarquee();
    // The player's current time; the stored current time while no player is bound.
    TickTime PlayerTime() const;
    void LeavePlayerStation();
    void OnPropertiesChanged(const qorcore::messaging::Message& message);
    void OnTargetChanged(const TrackRef& track);
    void InvalidateCTIColumn(std::int32_t x);
    void LeaveSequenceStation();

    TrackTypeViewArea mAudioStack;
    TrackTypeViewArea mVideoStack;
    std::uint8_t mDragModifiers;
    std::uint8_t mMarqueeModifiers;
    std::uint8_t mTrackingModifiers;
    SequenceRef mSequence;
    qorcore::utility::ImmutableString mSequenceStation;
    std::shared_ptr<RUV::Player> mPlayer;
    qorcore::utility::ImmutableString mPlayerStation;
    qorcore::utility::ImmutableString mPanelStation;
    TimelineView* mTimelineView = nullptr;
    std::uint32_t mHeaderWidth = 0;
    float mDividerPosition = 0.5f;
    bool mSnapping = false;
    std::uint32_t mSnappingFlags = 255;
    std::uint32_t mSnapTolerances[2] = {kSnapTolerance0, kSnapTolerance1};
    std::unique_ptr<EditorController> mEditorController;
    // Declared after the controller, so it goes first.
    std::unique_ptr<TrackViewAreaCommander> mCommander;
    Notifier* mNotifier = nullptr;
    bool mAutoScrollSuppressed = false;
    TrackingLine mTrackingLine;
    Marquee mMarquee;
    std::uint32_t mTimerID = 0;
    ZAF::Point mLastMousePoint{0, 0};
    TickTime mCTI;
    TickTime mInPoint;
    TickTime mOutPoint;
    ZAF::DC mPlaybackDC;
    ZAF::DC mOffscreen;
    double mTimePerPixel = 0.0;
    double mFrameAspectRatio = 1.35;
    TickTime mViewStart;
    TickTime mPaintedCTITime = qormediatypes::kTime_Invalid;
    std::int32_t mPaintedCTIX = 0;
    bool mPlayerPositionChanged = true;
    bool mVideoTracksPainted = false;
    bool mAudioTracksPainted = false;
    bool mPlaybackDrawingMode = false;
    bool mSuspendFramesMode = false;
    TickTime mDeletedStart = qormediatypes::kTime_Invalid;
    TickTime mDeletedEnd = qormediatypes::kTime_Invalid;
    bool mIdle = true;
    std::uint32_t mRefreshState = 0;
    bool mShowSplitClipIcon = true;
    ZAF::Size mSplitClipIconSize{16, 16};
    bool mPlaying = false;
    std::int32_t mRangePointCount = 0;
    TickTime mRangeStart;
    TickTime mRangeEnd;
    bool mAudioView;
    ReadOnlyWarningGate mPropertyWriter;
    // Edit feedback (the drawn map, the saved pixels) and the tool tip child.
    std::unique_ptr<EditFeedbackState> mFeedback;
    bool mCTIRepaintPending = false;
    void TimeDisplayFor(bool audio, std::int32_t& display, qormediatypes::FrameRate& rate) const;
    std::unique_ptr<TimelineTooltip> mTooltip;
    bool mTimelineTooltipShown = false;
    bool mHoverTooltipShown = false;
    // The periodic timer's state.
    std::uint32_t mRestTime = 0;
    std::uint8_t mHoverModifiers = 0;
    bool mDragAutoScrollArmed = false;
    void PeriodicTick();
    // The drop target's state of one drag.
    void DragOverClips(const ZAF::Point& p, ZAF::KeyModifiers mods);
    // Whether the dragged effects may be dropped here, with the current clip selection they
    // would go to and the items they would change.
    bool EffectDropAllowed(const ZAF::Point& p, ZAF::KeyModifiers mods, SelectionRef& current, GroupRef& targets);
    void DragOverMedia(std::int32_t kind, const ZAF::Point& p, ZAF::KeyModifiers mods);
    void UpdateRestRegion(const ZAF::Point& p, ZAF::KeyModifiers mods, const GroupRef& placed);
    void StopRestTimer();
    void RestTimerTick();
    void ClearDropFeedback();
    void AfterDrop(const DropRow& where);
    void TellWorkflowAfterDrop(const DropRow& where);
    bool mDraggingMedia = false;
    bool mDraggingClips = false;
    ZAF::Point mLastDragPoint{-32000, -32000};
    std::uint8_t mLastDragModifiers = 0;
    bool mDropIsInsert = false;
    std::int32_t mDropMode = 0;
    std::int32_t mTransitionPlacement = 0;
    TK::MediaType mDragMediaType{};
    bool mHighlightForEffect = false;
    TickTime mDragOriginTime{0};
    std::uint32_t mDragOriginTrack = 0;
    TK::MediaType mDragOriginMediaType{};
    ZAF::Point mRestPoint{-32000, -32000};
    std::uint8_t mRestModifiers = 0;
    std::int32_t mRestStartColumn = -1;
    std::int32_t mRestEndColumn = -1;
    std::int64_t mRestVideoFirstTrack = -1, mRestVideoLastTrack = -1, mRestAudioFirstTrack = -1, mRestAudioLastTrack = -1;
    bool mRestTimerArmed = false;
    std::unique_ptr<QV::EdgeSnapInfoSet> mDropFeedback;
    GroupRef mDropGroup;
    GroupRef mHighlightedTargets;
    bool mDragOutRunning = false;
    // Lives as long as the area: a drag of its clips that ends later finds it gone.
    std::shared_ptr<TrackViewArea*> mAliveToken = std::make_shared<TrackViewArea*>(this);

    void AutoScrollTick(const ZAF::Point& p, std::int32_t left, std::int32_t width);
    // The best-scenes section under the pointer gets its outline (inside: over the rows).
    void UpdateHoverSections(const ZAF::Point& p, bool inside);
};

}  // namespace Vantrel
