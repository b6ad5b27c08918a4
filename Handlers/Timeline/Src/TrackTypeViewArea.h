#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/TKTypes.h"
#include "TrackScrollBar.h"
#include "ZAF/DC.h"
#include "ZAF/Rect.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/ImmutableString.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class EditorController;
class TrackView;
class TrackViewArea;
struct ClipMoveUIFeedbackNode;

// One place in the stack's bottom-up order: a track of a media type with its index.
struct MediaTypeIndexPair {
    TK::MediaType mediaType;
    std::int32_t trackIndex = 0;
};

// The track stack: the scrolling column of track rows inside the track area. It owns the rows of
// the visible tracks, lays them out bottom-up, keeps their heights and expanded state in track
// properties, and forwards clicks outside every row to the editor controller.
//
// Coordinates: a row's layout rectangle is bottom-up (its y is the distance from the stack's
// bottom edge to the row's bottom edge); its window top is stack height - y - row height.
class TrackTypeViewArea : public ZAF::SubView, public qorcore::messaging::Listener {
public:
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    using TrackRef = qorcore::classref::InterfaceRef<TK::ITrack>;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using GroupRef = qorcore::classref::InterfaceRef<TK::ITrackItemGroup>;

    // Row kinds.
    static constexpr std::uint32_t kKindVideo = 1;
    static constexpr std::uint32_t kKindAudio = 2;
    static constexpr std::uint32_t kKindSubmix = 3;
    static constexpr std::uint32_t kKindMaster = 4;

    TrackTypeViewArea(ZAF::SubView* parent, TrackViewArea* owner, const TK::MediaType& mediaType);
    ~TrackTypeViewArea() override;
    TrackTypeViewArea(const TrackTypeViewArea&) = delete;
    TrackTypeViewArea& operator=(const TrackTypeViewArea&) = delete;

    // ---- binding
    void SetEditorController(EditorController* controller) { mEditorController = controller; }
    void SetSequence(SequenceRef sequence);

    // ---- accessors
    SequenceRef GetSequence() const { return mSequence; }
    double GetTimePerPixel() const noexcept { return mSecondsPerPixel; }
    qormediatypes::TickTime GetViewStartTime() const noexcept { return mViewStart; }
    // The time at stack x: (x - header width) pixels after the view start.
    qormediatypes::TickTime PixelToTime(std::int32_t x) const noexcept;
    std::int32_t GetHeaderWidth() const noexcept { return mHeaderWidth; }
    const TK::MediaType& GetMediaType() const noexcept { return mMediaType; }
    bool IsVideoStack() const noexcept;
    EditorController* GetEditorController() const noexcept { return mEditorController; }
    TrackViewArea* GetTrackViewArea() const noexcept { return mOwner; }
    const ZAF::Rect& GetBoundsInTrackViewArea() const noexcept { return mBoundsInTrackViewArea; }
    std::int32_t GetAudioFrameAlignment() const noexcept { return mAudioFrameAlignment; }
    // The scroll bar position; before the bar exists, the position last asked for (0 if none).
    std::int32_t GetScrollPosition() const;
    std::vector<TrackView*> GetTrackViews() const { return mTrackViews; }
    TrackView* FindTrackView(std::uint32_t kind, std::int32_t trackIndex) const;
    TrackView* FindTrackViewForTrack(TrackRef track) const;
    void CollectTracksBetween(TrackView* a, TrackView* b, std::vector<TrackRef>& tracks) const;
    TrackView* FindTrackViewAtY(std::int32_t y, std::int32_t& trackIndex, bool& upperHalf) const;
    std::int32_t GetVisibleBase() const noexcept { return mVisibleBase; }
    std::int32_t GetTotalHeight() const noexcept { return mTotalHeight; }
    std::int32_t GetLaidOutHeight() const noexcept { return mLaidOutHeight; }
    // Total height + the default collapsed height - 1.
    std::int32_t GetScrollMaximum() const noexcept;
    TrackScrollBar& GetScrollBar() noexcept { return mScrollBar; }
    const qorcore::utility::ImmutableString& GetStationName() const noexcept { return mStation; }
    // Whether the audio and the video tracks beyond the first are listed; each starts true.
    bool IsShowingAudioTracks() const noexcept { return mShowAudioTracks; }
    bool IsShowingVideoTracks() const noexcept { return mShowVideoTracks; }
    std::size_t GetQueuedRemovalCount() const noexcept { return mRemovalQueue.size(); }

    // ---- setters of the track area and the timeline view
    void SetHeaderWidth(std::int32_t width);
    void SetBoundsInTrackViewArea(const ZAF::Rect& rect) { mBoundsInTrackViewArea = rect; }
    void SetAudioFrameAlignment(std::int32_t value) { mAudioFrameAlignment = value; }
    void SetVisibleTimeRange(qormediatypes::TickTime start, double secondsPerPixel, bool force, bool update = false);
    void SetPlaybackDrawingMode(std::uint8_t mode, std::int32_t position);
    void SetFrameAspectRatio(double ratio);
    void AdjustHeaderWidth(std::int32_t width);
    void StartTrackingLine(const ZAF::Point& p, std::uint8_t modifiers, bool vertical, std::int32_t minimum, std::int32_t maximum);
    void ContinueTrackingLine(const ZAF::Point& p, std::uint8_t modifiers);
    void EndTrackingLine(const ZAF::Point& p, std::uint8_t modifiers, std::int32_t& distance);
    void BeginMouseCapture();
    void EndMouseCapture();
    bool IsMouseCaptured() const noexcept { return mMouseCaptured; }
    void RefreshAll();
    void ForwardItemToTrackViews(const ItemRef& item);

    // ---- layout and scrolling
    void BuildTrackRows(bool create, bool reuse);
    void LayoutTracks(std::int32_t width, std::int32_t height);
    void RebuildTrackViews();
    void LayoutScrollBar();
    // Moves the scroll bar (the base follows); before the bar exists the position is kept and
    // applied once the bar has its range.
    void SetScrollPosition(std::int32_t position);
    void ScrollByWheel(std::int32_t amount);
    void SetVisibleBase(std::int32_t position);
    void ScrollTrackIntoView(std::int32_t trackIndex);
    void OnSequenceStructureChanged(const SequenceRef& sequence);
    void RefreshTrackViewMedia(TrackView* row);
    // The scroll bar moved (from TrackScrollBar).
    void OnScrollBarMoved(std::int32_t position) { SetVisibleBase(position); }

    // ---- rows
    TrackView* CreateTrackView(TrackRef track, std::uint32_t kind, std::int32_t trackIndex, const ZAF::Rect& rowTemplate,
                               std::int32_t y, std::int32_t height);
    void RemoveTrackView(TrackView* row);
    void RemoveOldTrackViews();
    void RemoveQueuedTrackViews();

    // ---- heights and persisted state
    std::int32_t GetExpandedTrackHeight(const TrackRef& track);
    std::int32_t GetCollapsedTrackHeight(const TrackRef& track);
    std::int32_t IsTrackExpanded(const TrackRef& track);
    bool IsTrackHidden(const TrackRef& track);
    std::int32_t GetTrackRowHeight(const TrackRef& track);
    std::int32_t ReadVisibleBase();
    void SetExpandedTrackHeight(const TrackRef& track, std::int32_t height);
    void SetCollapsedTrackHeight(const TrackRef& track, std::int32_t height);
    void SetTrackExpanded(const TrackRef& track, bool expanded);
    void SetTrackShy(const TrackRef& track, bool shy);
    void SaveVisibleBase(std::int32_t base);
    void SetTrackHeight(TrackView* row, std::int32_t oldHeight, std::int32_t newHeight);
    // Every expanded track of the stack's media type changes by delta (clamped).
    void ChangeExpandedTracksHeight(std::int32_t delta);
    // The same for the tracks of the given media type (the header that was dragged).
    void ChangeExpandedTracksHeight(std::int32_t delta, const TK::MediaType& mediaType);
    void SetTrackSize(std::int32_t height);
    bool ToggleShowAudioTracks();
    bool ToggleShowVideoTracks();
    static std::int32_t DefaultExpandedHeight();
    static std::int32_t DefaultCollapsedHeight();
    static std::int32_t MinimumExpandedHeight();
    static std::int32_t MaximumExpandedHeight();

    // ---- targeting, highlighting and row services
    void SetTargetTrack(TrackView* row);
    void SetHighlightedItems(GroupRef group, std::uint8_t style);
    void GetHighlightedItems(GroupRef& group, std::uint8_t& style) const;
    void SetFeedbackHighlightedItems(GroupRef group, std::uint8_t style);
    void GetFeedbackHighlightedItems(GroupRef& group, std::uint8_t& style) const;
    void DrawItemsHighlighted(const GroupRef& group, std::uint8_t style, bool on);
    void RedrawTrackItem(std::int32_t trackIndex, ItemRef item);
    void UpdateAudioMuteButtons();
    void ResetNarrationButtons();
    void UpdateHeaderKeyframeButtons();
    bool RenameContextMenuTrack();
    void StepClipMoveAnimation(std::int32_t stepCount, std::int32_t step,
                               const std::vector<std::shared_ptr<ClipMoveUIFeedbackNode>>& nodes);
    void EndClipMoveAnimation();
    void PrepareTrackAnimation(std::size_t position, std::int32_t value);
    void OnEffectAppliedOnAdjustmentLayer(const ItemRef& item);
    // Sets which of the stack's views take part in a guided workflow step and take right clicks.
    void ApplyLodestepStep(std::int32_t step);
    void OnParewaySectionsChanged(const ItemRef& item);

    // ---- framework slots
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void SetBoundsSelf(const ZAF::Rect& bounds) override;
    void PaintSelf(ZAF::DC& dc) override;
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    // One slot of the walk: the track, its kind and where it stands in the order.
    struct Slot {
        TrackRef track;
        TK::MediaType mediaType;
        std::int32_t trackIndex = 0;
        std::uint32_t kind = 0;
        // 0 soundtrack or narration, 1 an index pair (audio i, video i), 2 submix or master.
        int section = 0;
    };
    std::vector<Slot> BuildSlotList(bool withMixTracks) const;
    // The highest index of a normal audio track (narration and soundtrack excluded), or -1.
    std::int32_t TopRegularAudioIndex() const;
    ZAF::Rect RowTemplate() const;
    ZAF::Rect RowWindowRect(const ZAF::Rect& rowTemplate, std::int32_t y, std::int32_t height) const;
    void PlaceRow(TrackView* row, const ZAF::Rect& rowTemplate, std::int32_t y, std::int32_t height);
    TrackView* TakeKeptTrackView(const TrackRef& track);
    void RemoveKeptTrackViews();
    // Lays the rows out again at the stored size, keeping every row that stays in view.
    void Relayout();
    void UpdateScrollBar();
    void InvalidateEmptyStrip();
    bool ConvertMousePoint(ZAF::Point& p) const;
    void ApplyHeightChanges(const std::vector<Slot>& slots, const TK::MediaType* onlyType, std::int32_t delta,
                            bool exact, std::int32_t exactHeight);
    void LeaveSequenceStation();
    std::int64_t CountTracks() const;

    TrackViewArea* mOwner;
    TK::MediaType mMediaType;
    TrackScrollBar mScrollBar;
    SequenceRef mSequence;
    qorcore::utility::ImmutableString mSequenceStation;
    std::vector<TrackView*> mTrackViews;
    std::vector<TrackView*> mRemovalQueue;
    bool mMayPostRemoval = true;
    std::vector<TrackView*> mKeptTrackViews;
    std::int32_t mHeaderWidth = 0;
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    ZAF::Rect mBoundsInTrackViewArea;
    std::int32_t mVisibleBase = 0;
    std::int32_t mTotalHeight = 0;
    std::int32_t mLaidOutHeight = 0;
    qormediatypes::TickTime mViewStart;
    double mSecondsPerPixel = 0.0;
    std::int32_t mAudioFrameAlignment = 0;
    double mFrameAspectRatio = 0.0;
    GroupRef mFeedbackHighlightGroup;
    std::uint8_t mFeedbackHighlightStyle = 0;
    GroupRef mHighlightGroup;
    std::uint8_t mHighlightStyle = 0;
    bool mMouseCaptured = false;
    EditorController* mEditorController = nullptr;
    std::uint8_t mPlaybackDrawingMode = 0;
    std::int32_t mPlaybackPosition = 0;
    bool mShowAudioTracks = true;
    bool mShowVideoTracks = true;
    std::int64_t mTrackCount = 0;
    std::optional<std::int32_t> mPendingScrollPosition;
    qorcore::utility::ImmutableString mStation;
};

}  // namespace Vantrel
