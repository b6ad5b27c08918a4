#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "RUV/HandlerView.h"
#include "RUV/SequenceMarkers.h"
#include "RUV/SequencePlayer.h"
#include "RUV/SequenceZoomLimiter.h"
#include "RUV/TimecodeEntryManager.h"
#include "TK/IProperties.h"
#include "TK/PropertiesMessages.h"
#include "TK/IMarkers.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "ZAF/Command.h"
#include "ZAF/DC.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/PaintWindowBackground.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"
#include "ZAF/Size.h"
#include "ZAF/ThemeButton.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/utility/ImmutableString.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace QV {
class EdgeSnapInfoSet;
}

namespace Vantrel {

class BeatTrackViewArea;
class HorizontalScrollBar;
class MarkerButton;
class Notifier;
class PreviewBarArea;
class TimeBarArea;
class TimelineHandler;
class TimelineViewCommander;
class TrackViewArea;
class ZoomSliderArea;

// Directions and modes of TimelineView::ShowNextScreen.
inline constexpr std::int32_t kShowNextScreenDirection_NextPage = 0;
inline constexpr std::int32_t kShowNextScreenDirection_PreviousPage = 1;
inline constexpr std::int32_t kShowNextScreenMode_NormalScrolling = 0;

// The root view of the panel: stacks the time ruler, the render-status bar, the beat track,
// the track area and the bottom row (the marker button, the zoom slider and the horizontal
// scroll bar); keeps the bound sequence's view state (header
// width, zoom, scroll position); zooms and scrolls in time; binds the sequence's player; and
// routes commands to its commander.
//
// Time and pixels: a time t lies at x = (t − base) / (time per pixel × 254016000000) from the
// left edge of the time area; the visible span is content width × time per pixel.
class TimelineView : public RUV::HandlerView, public ZAF::PaintWindowBackground, public qorcore::messaging::Listener {
public:
    // The default zoom of a sequence that has none stored, in seconds per pixel.
    static constexpr double kDefaultTimePerPixel = 0.25;

    // With the panel window, its shortcut context and the mode (the mode is not used).
    TimelineView(TimelineHandler* panel, const std::string& shortcutContext, std::uint8_t mode);
    ~TimelineView() override;

    // --- commands (routing) ---
    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                           std::wstring& text) override;
    bool ObeyCommand(const ZAF::Command& command) override;
    void NowOnDuty() override;
    bool AcceptCommand17008() { return true; }

    // --- showing and layout ---
    // Show(true) runs the view's show steps, Show(false) its hide steps.
    void Show(bool show = true) override;
    void Hide() override;
    void SetSize(const ZAF::Size& size) override;
    virtual void DeleteSelf();
    virtual void SetPositionAndSizeIfWindow(const ZAF::Rect& rect);
    virtual void GetSizeLimits(ZAF::Size& minimum, ZAF::Size& maximum) const;
    virtual void FinishCreateWithRect(const ZAF::Rect& rect);
    virtual void RefreshLayout();
    virtual bool AlwaysFalse() const { return false; }
    void UpdateLayout(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, bool keepScrollBar);

    // --- sub-views ---
    std::shared_ptr<TimeBarArea> GetTimeBarArea() const { return mTimeBarArea; }
    std::shared_ptr<TrackViewArea> GetTrackViewArea() const { return mTrackViewArea; }
    std::shared_ptr<PreviewBarArea> GetPreviewBarArea() const { return mPreviewBarArea; }
    std::shared_ptr<BeatTrackViewArea> GetBeatTrackViewArea() const { return mBeatTrackViewArea; }
    std::shared_ptr<HorizontalScrollBar> GetHorizontalScrollBar() const { return mScrollBar; }
    std::shared_ptr<ZoomSliderArea> GetZoomSliderArea() const { return mZoomSliderArea; }
    std::shared_ptr<MarkerButton> GetMarkerButton() const { return mMarkerButton; }
    ZAF::ThemeButton& GetClassicViewButton() { return mClassicViewButton; }
    ZAF::ThemeButton& GetAudioViewButton() { return mAudioViewButton; }
    RUV::SequenceMarkers& GetSequenceMarkers() { return mSequenceMarkers; }
    Notifier* GetNotifier() const { return mNotifier.get(); }
    TimelineViewCommander* GetCommander() const { return mCommander.get(); }
    TimelineHandler* GetPanelWindow() const { return mPanel; }
    bool AreSubViewsCreated() const { return mSubViewsCreated; }
    bool IsSequenceInitialized() const { return mSequenceInitialized; }
    bool IsBeatTrackShown() const { return mBeatTrackShown; }

    // --- forwarders ---
    void DisplaySnapFeedback(const QV::EdgeSnapInfoSet& feedback, bool flag);
    void DrawInOutBackground();
    void ShowSplitClipIcon(bool show, bool force);
    std::int32_t GetSnappingFlags() const;
    qormediatypes::TickTime GetSnappingThreshold(std::int32_t kind) const;
    void EnterScrubMode();
    void LeaveScrubMode();
    void GetWorkArea(qormediatypes::TickTime& workIn, qormediatypes::TickTime& workOut) const;
    void DisplayAddTracksDialog();

    // --- flags ---
    void SetSnappingState(bool snapping);
    bool GetSnappingState() const { return mSnapping; }
    void ToggleSnapping();
    void SetSuspendFramesMode(bool suspend);
    bool ToggleShowSequenceMarkers() { return mShowSequenceMarkers = !mShowSequenceMarkers; }
    bool ToggleShowDVDMarkers() { return mShowDVDMarkers = !mShowDVDMarkers; }
    bool GetSequenceMarkersShown() const { return mShowSequenceMarkers; }
    bool GetDVDMarkersShown() const { return mShowDVDMarkers; }
    bool IsObjectTrackingMode() const { return mObjectTrackingMode; }

    // --- calls from the panel, the track area and the ruler ---
    void SetTool(std::uint32_t toolID);
    std::uint32_t GetTool() const { return mToolID; }
    void SetStatusText(qorcore::utility::Utf16String text);
    void ClearStatusText();
    const qorcore::utility::Utf16String& GetStatusText() const { return mStatusText; }
    void SetCursorTime(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime time);
    void SetCommandTargetOverride(bool on);
    void SetPlayerPosition(const qormediatypes::TickTime& time);
    void SetEditTime(const qormediatypes::TickTime& time);
    void MoveCTI(qormediatypes::TickTime time);
    void LocateSubClip(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                       const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
    std::int64_t GetBeatMarkerOffsetAt(const ZAF::Point& point);
    void SetPlayerPositionChangedFlag(bool changed);
    qormediatypes::TickTime GetCurrentTime() const { return mCurrentTime; }

    // --- per-sequence view state ---
    std::int32_t GetHeaderWidth();
    void SaveHeaderWidth(std::int32_t width);
    double GetTimePerPixel();
    void SaveTimePerPixel(double timePerPixel);
    void SaveVisibleBaseTime(qormediatypes::TickTime base);
    void RestoreSequenceViewState();
    void AdjustHeaderWidth(std::int32_t width);
    std::int32_t GetCurrentHeaderWidth() const { return mHeaderWidth; }
    qormediatypes::TickTime GetPaddedEndTime() const { return mPaddedEndTime; }
    // Header-width bounds at the current view scale.
    static std::int32_t DefaultHeaderWidthBase();
    static std::int32_t MinimumHeaderWidth();
    static std::int32_t MaximumHeaderWidth();
    // The smallest content width the zoom limiter is given (370 design pixels).
    static std::int32_t MinimumContentWidth();

    // --- zoom and horizontal scrolling ---
    void ChangeZoom(double timePerPixel, bool aroundMouse);
    void ZoomAroundPixel(std::int32_t x, double timePerPixel);
    void SetVisibleBaseTime(qormediatypes::TickTime base, double timePerPixel, bool redraw, bool second);
    void ConstrainTimePerPixel(const double& requested, double& result) const;
    void ConstrainVisibleBaseTime(const qormediatypes::TickTime& requested, const double& timePerPixel,
                                  qormediatypes::TickTime& result) const;
    double GetCurrentTimePerPixel() const { return mTimePerPixel; }
    qormediatypes::TickTime GetVisibleBaseTime() const { return mVisibleBaseTime; }
    std::int32_t GetContentWidth() const { return mContentWidth; }
    void HorizontalScroll(const ZAF::Point& position, const ZAF::KeyModifiers& modifiers, int steps);
    void ShowNextScreen(std::int32_t direction, std::int32_t mode);
    void FollowPlayhead(qormediatypes::TickTime playhead, qormediatypes::TickTime& newBase, bool& centred);
    void ApplyFrameAlignment(std::uint32_t alignment);
    void OnZoomSliderChanged(std::int32_t position, std::int32_t maximum);
    void OnScrollHorizontal(std::int32_t kind, std::int32_t position);
    void SetPlayScrollMode(std::int32_t mode) { mPlayScrollMode = mode; }
    std::int32_t GetPlayScrollMode() const { return mPlayScrollMode; }
    RUV::SequenceZoomLimiter* GetZoomLimiter() const { return mZoomLimiter; }

    // --- sequence, player and timecode entry ---
    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    qorcore::classref::InterfaceRef<TK::ISequence> GetSequence() const { return mSequence; }
    std::shared_ptr<RUV::SequencePlayer> GetSequencePlayer() const { return mPlayer; }
    void OnActivatePlayer();
    void ReleasePlayer();
    void GetFrameRate(qormediatypes::FrameRate& rate) const;
    std::int32_t GetTimeDisplayMode() const;
    void ConfigureTimecodeEntry(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    RUV::TimecodeEntryManager* GetTimecodeEntryManager() const { return mTimecodeEntry; }
    void GetTimecodeInputText(qorcore::utility::Utf16String& text) const;
    void GetTimecodeInputAsTime(qormediatypes::TickTime& time, unsigned& kind) const;
    void UpdateTimecodeEntry() {}
    bool HasSelection() const;
    bool WantsPanEvents() override;
    void ApplyTimeOffsetToSelection(qormediatypes::TickTime offset);
    std::int32_t GetPlayerState() const { return mPlayerState; }

    // --- the guided workflow (TimelineViewLodestep) ---
    void OnLodestepStep(std::int32_t stepID, std::int32_t value1, std::int32_t value2);
    void OnLodestepStepDone(std::int32_t stepID, std::int32_t completion, std::int32_t value2);
    void OnLodestepArrowStep(std::int32_t stepID);
    // The pulsing frame around the playhead (timer 2000 every 70 ms while on).
    void SetLodestepHighlight(bool on);
    void PaintHighlight(ZAF::DC& dc) override;
    bool IsHighlightTimerRunning() const noexcept { return mHighlightTimerRunning; }
    std::uint32_t GetHighlightPhase() const noexcept { return mHighlightPhase; }
    // The frame's rectangle in the view's coordinates.
    ZAF::Rect GetLodestepHighlightRect() const;
    // The pixel of a time at the current zoom (clamped to ±10^9).
    std::int64_t PixelOfTime(qormediatypes::TickTime time) const;

    // The vertical wheel: scrolls the tracks (the panel forwards its own wheel here).
    bool VerticalScrollSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int steps) override;

    // --- feature runs (TimelineViewFeatureRuns) ---
    bool OnObjectTrackingButtonSelected();
    void RunPareway();
    void OnTitleTrackDurationChanged(std::uint32_t seconds);
    void ShowRemixToolTip();
    bool SwitchToSceneView(std::int32_t unused = 0);
    bool SwitchToTrackView(std::int32_t unused = 0);
    void OnClipSelectionChanged(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    bool AreSelectionHintsAllowed() const noexcept { return mSelectionHintsAllowed; }
    const qorcore::classref::InterfaceRef<TK::ITrackItem>& GetGlobalAdjustmentLayer() const noexcept {
        return mGlobalAdjustmentLayer;
    }

    // --- messages ---
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

    void GetCommandShortcutText(ZAF::CommandID id, std::wstring& text) const;

protected:
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void SetSizeSelf(const ZAF::Size& size) override;
    void SetFocusSelf() override;
    void PaintSelf(ZAF::DC& dc) override;
    void PaintBackground(ZAF::DC& dc) override;
    void ActivateSelf() override;
    bool GestureMagnifySelf(float magnification) override;
    bool TimerNotifySelf(std::uint32_t timerID) override;

private:
    // While a guided workflow waits for a zoom or scroll (steps 1153, 1302, 1752, 1802 on the
    // view; 1156, 1354 on the track area), its pulsing highlight ends.
    void EndWorkflowHint();
    // Steps of the workflow's procedures.
    void CentreTime(qormediatypes::TickTime time);
    void CentreOnPixel(std::int64_t pixel);
    void CentrePlayhead();
    void MovePlayerTo(qormediatypes::TickTime time, bool mark);
    void ArrowAtButton(ZAF::ThemeButton& button);
    void ArrowAtPlayhead();
    void RestrictForWorkflow(bool restrict);
    void OpenTransitionsPanel();
    void OpenScorePanel(std::int32_t step);
    void ZoomToSequenceForWorkflow();
    void CreateSubViews();
    void DestroySubViews();
    // The bottom row (TimelineViewBottomRow): the marker button and the zoom slider left of
    // the scroll bar. Laying it out answers the scroll bar's rectangle.
    void CreateBottomRow();
    void DestroyBottomRow();
    ZAF::Rect LayOutBottomRow();
    void BindZoomSlider(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    void UpdateZoomSlider();
    void LayOut();
    void RefitForGrowingView(std::int32_t oldContentWidth);
    // Binds the sequence's player and, unless told otherwise, brings the playhead into view.
    void BindPlayer(bool bringPlayheadIntoView = true);
    void RecomputePaddedEndTime();
    void OnSequenceChanged(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    void OnSequenceInfoChanged(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    void OnTrackItemChanged(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
    void DropAdjustmentLayer();
    void OnPropertiesChanged(const TK::PropertiesChangedMessage& changes);
    void OnExitObjectTracking();
    void OnSubWorkspaceLoading(std::uint32_t kind);
    void OnSequenceDurationChanged();
    void OnMarkersChanged(const qorcore::classref::InterfaceRef<TK::IMarkers>& markers);
    void OnPlayerIsStopped();
    void OnProjectSettingsChanged();
    void ReadPlayScrollMode();
    qorcore::classref::InterfaceRef<TK::IProperties> SequenceProperties() const;
    void BroadcastZoomSliderRefresh();
    qormediatypes::TickTime PixelsToTicks(double pixels, double timePerPixel) const;

    RUV::SequenceZoomLimiter* mZoomLimiter = nullptr;
    std::shared_ptr<TimeBarArea> mTimeBarArea;
    qorcore::classref::InterfaceRef<TK::ITrackItem> mGlobalAdjustmentLayer;
    std::shared_ptr<BeatTrackViewArea> mBeatTrackViewArea;
    std::shared_ptr<TrackViewArea> mTrackViewArea;
    std::shared_ptr<HorizontalScrollBar> mScrollBar;
    std::shared_ptr<PreviewBarArea> mPreviewBarArea;
    std::shared_ptr<ZoomSliderArea> mZoomSliderArea;
    std::shared_ptr<MarkerButton> mMarkerButton;
    std::unique_ptr<Notifier> mNotifier;
    std::unique_ptr<TimelineViewCommander> mCommander;
    std::int32_t mVideoTimeDisplay = 0;
    std::int32_t mAudioTimeDisplay = 0;
    double mFrameAspect = 1.35;
    std::int32_t mHeaderWidth = 0;
    std::int32_t mContentWidth = 0;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qormediatypes::TickTime mVisibleBaseTime{};
    double mTimePerPixel = -1.0;
    qormediatypes::TickTime mPaddedEndTime{};
    bool mSnapping = false;
    bool mRangeGuard = false;
    bool mSuspendFramesMode = false;
    std::int32_t mPreviewBarHeight = 0;
    std::int32_t mBeatTrackHeight = 0;
    bool mBeatTrackShown = false;
    RUV::SequenceMarkers mSequenceMarkers;
    std::shared_ptr<RUV::SequencePlayer> mPlayer;
    std::int32_t mPlayerState = 5;
    std::int32_t mPlayScrollMode = 0;
    qorcore::utility::Utf16String mStatusText;
    RUV::TimecodeEntryManager* mTimecodeEntry = nullptr;
    bool mShowSequenceMarkers = true;
    bool mShowDVDMarkers = true;
    bool mInShow = false;
    bool mHiding = false;
    std::uint32_t mToolID = 100;
    bool mNeedsRestore = false;
    bool mSizePending = true;
    ZAF::Size mLastSize{};
    bool mSubViewsCreated = false;
    bool mSequenceInitialized = false;
    // The view's first show keeps a stored scroll position: the view as it was saved.
    bool mShownBefore = false;
    bool mRestoredStoredBase = false;
    qormediatypes::TickTime mCurrentTime{};
    TimelineHandler* mPanel = nullptr;
    bool mObjectTrackingMode = false;
    std::uint32_t mFrameAlignment = 0;
    ZAF::ThemeButton mClassicViewButton;
    ZAF::ThemeButton mAudioViewButton;
    bool mHighlightTimerRunning = false;
    std::uint32_t mHighlightPhase = 0;
    bool mWorkflowPlayheadMoved = false;
    bool mSelectionHintsAllowed = true;
    std::uint32_t mLastSubWorkspaceKind = 0;
};

}  // namespace Vantrel
