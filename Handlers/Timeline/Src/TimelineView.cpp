/*
 * Keeps the ruler, the render-status bar, the beat track, the track area and the scroll bar on one
 * visible range, held as a base time and seconds per pixel. Show creates these pieces, restores
 * the range and lays them out; Hide resets the range and destroys them again. UpdateLayout binds a
 * sequence to the pieces, LayOut places them for the current size, and both need CreateSubViews to
 * have run. MoveCTI passes the playhead's time to the pieces and scrolls when the view follows
 * playback.
 */
#include "TimelineView.h"
#include "TimelineViewSupport.h"
#include "LD/LodestepManager.h"

// The timeline view: construction, sub-views, layout, showing and the small calls of its neighbours.
namespace Vantrel {

using namespace timelineview;

// ---------------------------------------------------------------- construction

TimelineView::TimelineView(TimelineHandler* panel, const std::string& shortcutContext, std::uint8_t /*mode*/)
    : RUV::HandlerView(nullptr, shortcutContext),
      mSequenceMarkers(),
      mPanel(panel),
      mClassicViewButton(this, 1004, false, -1),
      mAudioViewButton(this, 1005, false, -1) {
    // The notifier must know its view before CreateSubViews hands its raw pointer to the pieces.
    mNotifier = std::make_unique<Notifier>();
    mNotifier->SetTimelineView(this);
    mCommander = std::make_unique<TimelineViewCommander>(this);
    msg::AddListener(BackendStation(), this);

    InterfaceRef<TK::IProject> project = QV::GetProject();
    // The time displays and the frame aspect come from the project, so the view cannot be built
    // without one.
    if (!project) throw NullInterfaceException();
    const TK::ProjectSettings settings = project->GetSettings();
    mVideoTimeDisplay = static_cast<std::int32_t>(settings.videoTimeDisplay);
    mAudioTimeDisplay = static_cast<std::int32_t>(settings.audioTimeDisplay);
    // Guards the division and keeps the earlier mFrameAspect when the settings are incomplete. The
    // cast makes the division a floating-point one: 1440 x 1080 with a pixel aspect of 1.3333
    // gives about 1.78, where whole numbers would give 1.
    if (settings.frameWidth > 0 && settings.frameHeight > 0 && settings.pixelAspectRatio > 0.0) {
        mFrameAspect = static_cast<double>(settings.frameWidth) / settings.frameHeight * settings.pixelAspectRatio;
    }
    msg::AddListener(StationOf(InterfaceRef<qorcore::classref::Unknown>(project)), this);
    msg::AddListener(msg::StationName(ZAF::kStation_SubWorkspace), this);
    msg::AddListener(kStationFilterView, this);
    mTimecodeEntry = RUV::TimecodeEntryManager::Instance(0);
    mHeaderWidth = TrackHeaderView::GetDefaultWidth();
    mObjectTrackingMode = ZUN::GetApplicationType() == 6;
}

// Leaves the stations one by one, then calls RemoveListenerFromAllStations for those not named
// here, such as the project's station from the constructor and the adjustment layer's from
// FinishCreateSelf.
TimelineView::~TimelineView() {
    if (mScrollBar) msg::RemoveListener(mScrollBar->GetStationID(), this);
    msg::RemoveListener(msg::StationName(QV::kStation_ObjectTrackingActivation), this);
    msg::RemoveListener(kStationFilterView, this);
    msg::RemoveListener(QV::Pareway::kStation_Pareway, this);
    msg::RemoveListener(BackendStation(), this);
    mNotifier.reset();
    mCommander.reset();
    RUV::TimecodeEntryManager::DeleteInstance(0);
    mTimecodeEntry = nullptr;
    msg::RemoveListener(msg::StationName(ZAF::kStation_SubWorkspace), this);
    msg::RemoveListenerFromAllStations(this);
    // The pieces are shared and can outlive this view, so their command links are cut here.
    if (mPreviewBarArea) mPreviewBarArea->SetSuperCommander(nullptr);
    if (mTrackViewArea) mTrackViewArea->SetSuperCommander(nullptr);
    if (mTimeBarArea && mTimeBarArea->GetCommander()) mTimeBarArea->GetCommander()->SetSuperCommander(nullptr);
}

void TimelineView::DeleteSelf() { delete this; }

// Runs once the window exists and before CreateSubViews. It fetches the shared zoom limiter, which
// the ruler is built with and which LayOut and UpdateLayout use without a null test; that is why a
// missing limiter throws here.
void TimelineView::FinishCreateSelf(const ZAF::Rect& bounds) {
    RUV::HandlerView::FinishCreateSelf(bounds);
    mLastSize = bounds.GetSize();
    (void)GetTimelineColor(5005);  // registers the timeline colour table before any sub-view draws
    WantsDragAndDropEvents(false);
    auto limiter = RUV::CommonZoomLimiter::Instance();
    if (!limiter) throw NullInterfaceException();
    mZoomLimiter = limiter->GetCommonZoomLimiter();
    if (!mZoomLimiter) throw NullInterfaceException();
    msg::AddListener(msg::StationName(QV::kStation_TitleViewClose), this);
    msg::AddListener(msg::StationName(QV::kStation_TitlerRightPanel), this);
    mGlobalAdjustmentLayer = QV::AdjustmentLayerUtils::GetGlobalAdjustmentLayer(QV::GetActiveSequence());
    // A sequence may have no global adjustment layer, and then there is no station to listen to.
    if (mGlobalAdjustmentLayer) msg::AddListener(LayerStation(mGlobalAdjustmentLayer), this);
}

void TimelineView::FinishCreateWithRect(const ZAF::Rect& rect) { FinishCreateSelf(rect); }

// Undoes the two title listeners that FinishCreateSelf added, before the base class takes the
// window down.
void TimelineView::DestroySelf() {
    msg::RemoveListener(msg::StationName(QV::kStation_TitleViewClose), this);
    msg::RemoveListener(msg::StationName(QV::kStation_TitlerRightPanel), this);
    RUV::HandlerView::DestroySelf();
}

void TimelineView::SetPositionAndSizeIfWindow(const ZAF::Rect& rect) {
    if (HasWindow()) SetPositionAndSize(rect);
}

// The minimum width follows the header column and leaves 64 pixels beside it: a header of 200
// gives 264. The maximum is the largest 32-bit integer, in effect no limit.
void TimelineView::GetSizeLimits(ZAF::Size& minimum, ZAF::Size& maximum) const {
    minimum = ZAF::Size{mHeaderWidth + 64, 174};
    maximum = ZAF::Size{0x7FFFFFFF, 0x7FFFFFFF};
}

// ---------------------------------------------------------------- sub-views and layout

std::int32_t TimelineView::MinimumContentWidth() { return Scaled(170) + Scaled(120) + Scaled(80); }

// Creates the pieces with provisional bounds, which LayOut or UpdateLayout replace later. The
// order matters: the notifier, tool, header width and snapping are handed over as each receiver
// appears, and command links wait until the track area exists. Expects the zoom limiter from
// FinishCreateSelf.
void TimelineView::CreateSubViews() {
    mTimeBarArea = std::make_shared<TimeBarArea>(this, mZoomLimiter, 7);
    mTimeBarArea->SetNotifier(mNotifier.get());
    const ZAF::Rect client = ClientRect();
    const int rulerX = client.left + mHeaderWidth - 3;
    // With a client width of 1000, a header of 200 and a scroll bar of 16, the ruler starts at 197
    // and is 790 wide: the 784 pixels of the time area plus 3 on each side.
    const int rulerWidth = (client.left + client.Width() - ZAF::ScrollBar::GetDefaultSize() + 3) - rulerX;
    mTimeBarArea->Create(this, ZAF::Point{rulerX, client.top}, std::max(0, rulerWidth), false, true);
    mTimeBarArea->SetTimelineView(this);
    mTimeBarArea->Show(true);
    msg::AddListener(mTimeBarArea->GetValueChangeStationID(), this);

    mPreviewBarArea = std::make_shared<PreviewBarArea>(this);
    mPreviewBarArea->SetNotifier(mNotifier.get());
    mPreviewBarHeight = Scaled(2);
    // Created with no width; the layout gives it the real one.
    mPreviewBarArea->Create(ZAF::Rect::FromXYWH(mHeaderWidth, client.top + mTimeBarArea->Height(), 0, mPreviewBarHeight));
    mPreviewBarArea->Show(true);
    mPreviewBarArea->SetTimelineView(this);

    mBeatTrackViewArea = std::make_shared<BeatTrackViewArea>(this);
    mBeatTrackHeight = Scaled(24);
    mBeatTrackViewArea->Create(ZAF::Rect::FromXYWH(client.left, client.top, client.Width(), mBeatTrackHeight));
    mBeatTrackViewArea->Show(true);
    mBeatTrackViewArea->SetTimelineView(this);
    mBeatTrackViewArea->SetNotifier(mNotifier.get());
    // Starts hidden, since whether the sequence has beat markers is not looked up until the
    // layout.
    mBeatTrackShown = false;
    mBeatTrackViewArea->Show(false);

    // Without a panel the view counts as the classic one.
    const bool audio = mPanel != nullptr && mPanel->IsAudioMode();
    mTrackViewArea = std::make_shared<TrackViewArea>(this, audio);
    mTrackViewArea->SetTimelineView(this);
    // A tool chosen while there was no track area was just stored by SetTool, so it is applied
    // here. The snapping state is handled the same way further down.
    mTrackViewArea->SetTool(mToolID);
    mTrackViewArea->SetFrameAspectRatio(mFrameAspect);
    mTrackViewArea->SetNotifier(mNotifier.get());
    mTrackViewArea->SetHeaderWidth(mHeaderWidth);
    mTrackViewArea->ZAF::SubView::Create(ZAF::Rect::FromXYWH(client.left, client.top, client.Width(), 0));
    mTrackViewArea->Show(true);

    CreateBottomRow();
    // The bottom row has to exist before LayOutBottomRow, whose result is the scroll bar's
    // rectangle.
    mScrollBar = std::make_shared<HorizontalScrollBar>(this);
    mScrollBar->SetNotifier(mNotifier.get());
    mScrollBar->Create(LayOutBottomRow());
    mScrollBar->Show(true);
    msg::AddListener(mScrollBar->GetStationID(), this);
    msg::AddListener(msg::StationName(QV::kStation_SequenceNavigation), this);
    msg::AddListener(QV::Pareway::kStation_Pareway, this);
    msg::AddListener(msg::StationName(QV::kStation_ObjectTrackingActivation), this);

    // Commands that the ruler and the status bar do not handle themselves can go on to the track
    // area, which therefore has to exist by now.
    if (mTimeBarArea->GetCommander()) mTimeBarArea->GetCommander()->SetSuperCommander(mTrackViewArea.get());
    mPreviewBarArea->SetSuperCommander(mTrackViewArea.get());
    mTrackViewArea->SetSnapping(mSnapping);

    // The view buttons, left of the ruler.
    const std::int32_t header = mSequence ? std::clamp(GetHeaderWidth(), MinimumHeaderWidth(), MaximumHeaderWidth())
                                          : mHeaderWidth;
    // Two equal buttons share the header, less the 3 pixels the ruler reaches into it. A header of
    // 200 gives 98 for each after truncation, and the second button starts at 98.
    const int buttonWidth = static_cast<int>((header - 3) * 0.5);
    const int buttonHeight = mTimeBarArea->Height();
    auto makeButton = [&](ZAF::ThemeButton& button, int x, const char* image, const char* tip) {
        ZAF::ThemeButton::Info info;
        // One image serves the plain, rollover, selected and toggled states; the background
        // colours set below tell them apart.
        info.normalImage = info.rolloverImage = info.selectedImage = image;
        info.toolTip = tip;
        info.autoCenterImage = true;
        info.toggles = true;
        info.turnsOnWhenClicked = true;
        info.toggledNormalImage = info.toggledRolloverImage = info.toggledSelectedImage = image;
        // Created hidden and shown at the end of the lambda, when its colours and border are set.
        info.visible = false;
        button.CreateThemeButton(info, ZAF::Rect::FromXYWH(x, 0, std::max(0, buttonWidth), buttonHeight));
        button.SetBackgroundColor("colors.ziz.tabbuttonNormal");
        button.SetRolloverBackgroundColor("colors.ziz.tabbuttonRollover", "colors.ziz.tabbuttonRollover",
                                          "colors.ziz.tabbuttonRollover");
        button.SetSelectedBackgroundColor("colors.ziz.tabbuttonSelected", "colors.ziz.tabbuttonSelected",
                                          "colors.ziz.tabbuttonSelected");
        button.SetRolloverBorder(ZAF::Color{47, 47, 47, 255}, 1);
        button.Show(true);
    };
    makeButton(mClassicViewButton, 0, "E_VideoTab_N.png", "$$$/Handlers/Timeline/NormalTimelineString=Show Classic View");
    makeButton(mAudioViewButton, std::max(0, buttonWidth), "E_AudioTab_N.png",
               "$$$/Handlers/Timeline/AudioTimelineString=Show Audio View");
    // Exactly one of the two buttons is on, matching the panel's mode.
    mClassicViewButton.SetIsOn(!audio);
    mClassicViewButton.SetToggle(!audio);
    mAudioViewButton.SetIsOn(audio);
    mAudioViewButton.SetToggle(audio);
    // Set last: until then SetSize and UpdateLayout return early, so a size change during creation
    // does not lay out half-built pieces.
    mSubViewsCreated = true;
}

// Command links are cut before the objects they join are destroyed. The track area's pointer is
// the one released here, so mSubViewsCreated, not a null test, tells whether the strips are alive.
// Hide clears that flag before calling this.
void TimelineView::DestroySubViews() {
    if (mPreviewBarArea) {
        mPreviewBarArea->SetSuperCommander(nullptr);
        mPreviewBarArea->Destroy();
    }
    if (mBeatTrackViewArea) mBeatTrackViewArea->Destroy();
    if (mTrackViewArea) {
        mTrackViewArea->SetSuperCommander(nullptr);
        mTrackViewArea->Hide();
        mTrackViewArea->Destroy();
        mTrackViewArea.reset();
    }
    if (mScrollBar) {
        msg::RemoveListener(mScrollBar->GetStationID(), this);
        mScrollBar->Destroy();
    }
    DestroyBottomRow();
    if (mTimeBarArea) {
        if (mTimeBarArea->GetCommander()) mTimeBarArea->GetCommander()->SetSuperCommander(nullptr);
        mTimeBarArea->Destroy();
        msg::RemoveListener(mTimeBarArea->GetValueChangeStationID(), this);
    }
    // The buttons are members, not pointers, so their created state is what shows whether there is
    // a window to destroy.
    if (mClassicViewButton.IsCreated()) mClassicViewButton.Destroy();
    if (mAudioViewButton.IsCreated()) mAudioViewButton.Destroy();
}

void TimelineView::SetSize(const ZAF::Size& size) {
    // Remembered even when nothing can be laid out yet, because Show applies it later if a size is
    // pending.
    mLastSize = size;
    // A new size resizes the window first; its size notification comes back here.
    if (IsCreated() && GetSize() != size) {
        RUV::HandlerView::SetSize(size);
        return;
    }
    // Returns before mSizePending is cleared, so a pending size survives until Show has created
    // the sub-views and calls SetSize again.
    if (!mSubViewsCreated) return;
    mSizePending = false;
    LayOut();
}

// By the time this notification arrives the window normally has the new size, so SetSize goes
// through to LayOut. The workflow step is run afterwards so that it meets the new positions.
void TimelineView::SetSizeSelf(const ZAF::Size& size) {
    mLastSize = size;
    SetSize(size);
    auto* workflow = LD::LodestepManager::Instance();
    if (workflow) OnLodestepArrowStep(static_cast<std::int32_t>(workflow->GetWorkflowStepID()));
}

// Places the pieces from top to bottom and passes the visible range to them. Must run after
// CreateSubViews, as the piece pointers are used untested; SetSize checks that. The range is
// passed on only with a positive zoom, because Hide stores -1 for no zoom.
void TimelineView::LayOut() {
    const ZAF::Rect c = ClientRect();
    const int h = mHeaderWidth;
    const int s = ZAF::ScrollBar::GetDefaultSize();
    const int r = mTimeBarArea->Height();
    const int p = mPreviewBarHeight;
    const bool hasZoom = mTimePerPixel > 0.0;

    // 1. The view buttons.
    const int buttonWidth = std::max(0, static_cast<int>((h - 3) * 0.5));
    if (mClassicViewButton.IsCreated()) mClassicViewButton.SetBounds(ZAF::Rect::FromXYWH(0, 0, buttonWidth, r));
    if (mAudioViewButton.IsCreated()) mAudioViewButton.SetBounds(ZAF::Rect::FromXYWH(buttonWidth, 0, buttonWidth, r));

    // 2. Content width, at least the minimum, for the zoom limiter and the strips.
    const std::int32_t oldContentWidth = mContentWidth;
    // A provisional width that may exceed the real one in a narrow window; step 4 replaces it.
    // With a client width of 1000, a header of 200 and a scroll bar of 16 it is 784, unless the
    // minimum is larger.
    mContentWidth = std::max(c.Width() - h - s, MinimumContentWidth());
    mZoomLimiter->SetScrollWidthInPixels(mContentWidth);
    if (mSequence) {
        mZoomLimiter->SetSequence(mSequence);
        mZoomLimiter->SetAudioFrameAlignment(QV::SequenceActions::GetFrameAlignment(mSequence));
    }
    mTimeBarArea->SetContentWidth(mContentWidth);
    mScrollBar->SetContentWidth(mContentWidth);
    mPreviewBarArea->SetContentWidth(mContentWidth);

    // 3. A view that grew shows as much of the sequence as it can.
    if (mContentWidth > oldContentWidth && hasZoom) RefitForGrowingView(oldContentWidth);

    // 4. The bottom row: the marker button, the zoom slider and the scroll bar; the true
    // content width is the width right of the header column and left of the corner.
    mScrollBar->SetBounds(LayOutBottomRow());
    if (mSequence) mScrollBar->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false);
    // No minimum this time, just a floor of zero. As this can be less than the width from step 2,
    // the scroll bar and the limiter are told again, and the ruler and the status bar follow in
    // steps 5 and 6.
    mContentWidth = std::max(0, c.Width() - s - h);
    if (mSequence) {
        mScrollBar->SetContentWidth(mContentWidth);
        mScrollBar->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, true);
        mZoomLimiter->SetScrollWidthInPixels(mContentWidth);
    }

    // 5. The ruler, from 3 pixels inside the header column to 3 pixels into the corner.
    const int rulerX = c.left + h - 3;
    const int rulerWidth = (c.left + c.Width() - s + 3) - rulerX;
    mTimeBarArea->SetBounds(ZAF::Rect::FromXYWH(rulerX, c.top, std::max(0, rulerWidth), r));
    if (mSequence && hasZoom) {
        mTimeBarArea->SetContentWidth(mContentWidth);
        mTimeBarArea->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false, false);
    }

    // 6. The render-status bar over the time area.
    mPreviewBarArea->SetBounds(ZAF::Rect::FromXYWH(h, c.top + r, std::max(0, c.left + c.Width() - s - h), p));
    mPreviewBarArea->SetContentWidth(mContentWidth);
    if (hasZoom) mPreviewBarArea->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false, false);

    // 7. The beat track, full width; shown only while the sequence has beat markers.
    mBeatTrackViewArea->SetBounds(ZAF::Rect::FromXYWH(c.left, c.top + r + p, c.Width(), mBeatTrackHeight));
    mBeatTrackViewArea->SetHeaderWidth(h);
    if (hasZoom) mBeatTrackViewArea->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false);
    // Counted at each layout, since markers may have come or gone. Without markers the track takes
    // no height and the track area moves up.
    mBeatTrackShown = mBeatTrackViewArea->CountBeatMarkers() != 0;
    const int b = mBeatTrackShown ? mBeatTrackHeight : 0;

    // 8. The track area fills the rest above the scroll bar.
    mTrackViewArea->SetHeaderWidth(h);
    const int areaTop = c.top + r + p + b;
    // With a client height of 400, a ruler of 40, a status bar of 2, a beat track of 24 and a
    // scroll bar of 16, the area starts at 66 and is 318 high. The floor of zero covers windows
    // too low to hold the strips.
    mTrackViewArea->SetBounds(ZAF::Rect::FromXYWH(c.left, areaTop, c.Width(), std::max(0, c.top + c.Height() - s - areaTop)));
    if (hasZoom) mTrackViewArea->SetVisibleTimeRange(mVisibleBaseTime, mTimePerPixel, false, false);
    BroadcastZoomSliderRefresh();
    UpdateZoomSlider();

    // 9. Repaint the strips.
    mTimeBarArea->Redraw();
    mPreviewBarArea->Invalidate();
    if (mBeatTrackShown) mBeatTrackViewArea->Invalidate();
}

// Uses the room gained by a wider view. If the range now runs past the padded end, the base moves
// earlier by that excess. With a base of 30 s, a span of 20 s and a padded end of 45 s, the excess
// is 5 s and the proposed base is 25 s. Expects a positive zoom and the new mContentWidth.
void TimelineView::RefitForGrowingView(std::int32_t oldContentWidth) {
    const TickTime span = PixelsToTicks(mContentWidth, mTimePerPixel);
    const TickTime end = mVisibleBaseTime + span;
    TickTime overshoot = std::max(qormediatypes::kTime_Zero, end - mPaddedEndTime);
    // Limits the shift to the base itself so that the proposal does not go below zero: a base of 3
    // s with an excess of 8 s moves by 3 s, to the sequence's start.
    overshoot = std::min(overshoot, mVisibleBaseTime);
    if (overshoot > qormediatypes::kTime_Zero) {
        TickTime base;
        ConstrainVisibleBaseTime(mVisibleBaseTime - overshoot, mTimePerPixel, base);
        SetVisibleBaseTime(base, mTimePerPixel, true, false);
    }
    const TickTime oldSpan = PixelsToTicks(oldContentWidth, mTimePerPixel);
    // Applies when the view starts at zero and the padded sequence is shorter than the new span,
    // so that it fits as a whole. The width test protects the division below.
    if (oldSpan < span && mVisibleBaseTime == qormediatypes::kTime_Zero && mSequenceInitialized &&
        mPaddedEndTime < span && mContentWidth > 0) {
        ChangeZoom(span.GetSeconds() / mContentWidth, false);
        BroadcastZoomSliderRefresh();
    }
}

// Binds a sequence, or none, to the pieces and gives them bounds and range. The pieces are hidden
// meanwhile so that they do not appear with mixed old and new state. A true keepScrollBar with no
// sequence, as Hide passes, leaves the scroll bar hidden and its settings and the content width as
// they were.
void TimelineView::UpdateLayout(const InterfaceRef<TK::ISequence>& sequence, bool keepScrollBar) {
    if (!mSubViewsCreated) return;
    mTimeBarArea->Show(false);
    mPreviewBarArea->Show(false);
    mBeatTrackViewArea->Show(false);
    mTrackViewArea->Show(false);
    mScrollBar->Show(false);

    const ZAF::Rect c = ClientRect();
    const int h = mHeaderWidth;
    const int s = ZAF::ScrollBar::GetDefaultSize();
    mScrollBar->SetBounds(LayOutBottomRow());
    if (sequence) {
        mContentWidth = std::max(0, c.Width() - s - h);
        mZoomLimiter->SetScrollWidthInPixels(mContentWidth);
        mZoomLimiter->SetSequence(sequence);
        mZoomLimiter->SetAudioFrameAlignment(QV::SequenceActions::GetFrameAlignment(sequence));
        if (mTimePerPixel > 0.0) {
            // The stored zoom may not suit this sequence or width, so it is constrained again, and
            // saved only if that changed it.
            double k = mTimePerPixel;
            ConstrainTimePerPixel(mTimePerPixel, k);
            if (k != mTimePerPixel) {
                mTimePerPixel = k;
                SaveTimePerPixel(k);
            }
        }
        mScrollBar->SetSequence(sequence);
        mScrollBar->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false);
        mScrollBar->Enable(true);
        mScrollBar->Show(true);
        mScrollBar->SetContentWidth(mContentWidth);
        mScrollBar->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, true);
    } else if (!keepScrollBar) {
        // No sequence means no time to scroll: the bar stays visible but disabled, with fixed
        // parameters.
        mContentWidth = 0;
        mScrollBar->SetSequence(sequence);
        mScrollBar->SetScrollParameters(0, 1, 2, 0);
        mScrollBar->Enable(false);
        mScrollBar->Show(true);
    }
    mZoomLimiter->SetScrollWidthInPixels(mContentWidth);

    const int r = mTimeBarArea->Height();
    const int p = mPreviewBarHeight;
    // A sequence alone is not enough. Before a zoom is known mTimePerPixel is not positive, and
    // passing it on would give the pieces a meaningless range.
    const bool hasRange = sequence && mTimePerPixel > 0.0;
    const int rulerX = c.left + h - 3;
    mTimeBarArea->SetBounds(ZAF::Rect::FromXYWH(rulerX, c.top, std::max(0, (c.left + c.Width() - s + 3) - rulerX), r));
    mTimeBarArea->SetSequence(sequence);
    mPreviewBarArea->SetBounds(ZAF::Rect::FromXYWH(h, c.top + r, std::max(0, c.left + c.Width() - s - h), p));
    mPreviewBarArea->SetSequence(sequence);
    mBeatTrackViewArea->SetBounds(ZAF::Rect::FromXYWH(c.left, c.top + r + p, c.Width(), mBeatTrackHeight));
    mBeatTrackViewArea->SetSequence(sequence);
    mBeatTrackViewArea->SetHeaderWidth(h);
    // Must follow SetSequence, so that the markers counted are those of the new sequence; the
    // result decides where the track area starts.
    mBeatTrackShown = mBeatTrackViewArea->CountBeatMarkers() != 0;
    const int areaTop = c.top + r + p + (mBeatTrackShown ? mBeatTrackHeight : 0);
    mTrackViewArea->SetHeaderWidth(h);
    mTrackViewArea->SetBounds(ZAF::Rect::FromXYWH(c.left, areaTop, c.Width(), std::max(0, c.top + c.Height() - s - areaTop)));
    mTrackViewArea->SetSequence(sequence);
    BindZoomSlider(sequence);
    if (sequence) {
        mTimeBarArea->SetContentWidth(mContentWidth);
        mPreviewBarArea->SetContentWidth(mContentWidth);
        if (hasRange) {
            mTimeBarArea->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false, false);
            mPreviewBarArea->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false, false);
            mBeatTrackViewArea->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false);
            mTrackViewArea->SetVisibleTimeRange(mVisibleBaseTime, mTimePerPixel, false, false);
        }
    }
    // The flag from the count above decides this one, while the other strips are shown regardless.
    mBeatTrackViewArea->Show(mBeatTrackShown);
    mTimeBarArea->Show(true);
    mTrackViewArea->Show(true);
    mPreviewBarArea->Show(true);
    // Ends with a full layout through SetSize. Hide skips it because it destroys the pieces
    // straight afterwards.
    if (!keepScrollBar) SetSize(ClientRect().GetSize());
}

void TimelineView::RefreshLayout() { UpdateLayout(mSequence, false); }

// ---------------------------------------------------------------- show and hide

void TimelineView::Show(bool show) {
    // Hiding does much more than change visibility, so it has its own method.
    if (!show) {
        Hide();
        return;
    }
    // Showing can set the focus, and SetFocusSelf calls Show again; the flag ends that loop.
    if (mInShow) return;
    mInShow = true;
    // Clears the flag on every way out, exceptions included. Left set, it would turn later shows
    // into no-ops.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mInShow};

    // Read before the steps below change both flags. The window stays hidden while pieces are
    // created or a sequence is first bound, and is shown at the end, once the content is in place.
    const bool deferShow = !mSubViewsCreated || !mSequenceInitialized;
    if (HasWindow()) {
        ZAF::OSWindow::Show(!deferShow);
        if (!mSubViewsCreated) CreateSubViews();
        const bool restore = !mSequenceInitialized || mNeedsRestore;
        // Cleared first, so that a true value afterwards comes from this restore and not from an
        // earlier one.
        mRestoredStoredBase = false;
        // The stored range has to be back before the layouts below, which hand it to the pieces.
        if (restore) RestoreSequenceViewState();
        if (mSizePending) SetSize(mLastSize);
        if (restore) {
            mNeedsRestore = false;
            UpdateLayout(mSequence, false);
            // Set after the layout. Until Hide clears it, later shows skip the restore unless
            // mNeedsRestore asks for one.
            mSequenceInitialized = true;
        }
        mTimeBarArea->Show(true);
        mPreviewBarArea->Show(true);
        mTrackViewArea->Show(true);
        mScrollBar->Show(true);
        mBeatTrackViewArea->Show(mBeatTrackShown);
        if (deferShow) ZAF::OSWindow::Show(true);
    }
    // A project opened again shows where it was left, wherever the playhead is; later shows
    // bring the playhead into view.
    const bool keepStoredView = mRestoredStoredBase && !mShownBefore;
    // Comes after keepStoredView has been worked out, so the first show with a window still counts
    // as the first.
    if (HasWindow()) mShownBefore = true;
    BindPlayer(!keepStoredView);
}

// Takes the view down in the reverse order of Show: reset the range, unbind the sequence, destroy
// the pieces, hide the window. The player is released even when there is no window.
void TimelineView::Hide() {
    // Destroying windows can move the focus; while this is set SetFocusSelf does not show the view
    // again.
    mHiding = true;
    if (HasWindow()) {
        mVisibleBaseTime = qormediatypes::kTime_Zero;
        // A negative zoom stands for no zoom and makes the range tests in LayOut and UpdateLayout
        // fail.
        mTimePerPixel = -1.0;
        mPaddedEndTime = qormediatypes::kTime_Zero;
        if (mSequenceInitialized) {
            // Cleared so that the next Show restores the sequence's range. The unbinding below
            // must happen while mSubViewsCreated is still true, because UpdateLayout returns at
            // once otherwise.
            mSequenceInitialized = false;
            UpdateLayout(InterfaceRef<TK::ISequence>(), true);
        }
        if (mSubViewsCreated) {
            // Cleared before the destruction, so that a size notification arriving during it does
            // not reach LayOut.
            mSubViewsCreated = false;
            DestroySubViews();
        }
        ZAF::OSWindow::Show(false);
    }
    ReleasePlayer();
    mHiding = false;
}

void TimelineView::SetFocusSelf() {
    // Without this test a focus change during Hide would start creating the pieces that are being
    // destroyed.
    if (mHiding) return;
    Show(true);
    if (mTrackViewArea && mTrackViewArea->IsCreated()) {
        mTrackViewArea->Show(true);
        mTrackViewArea->RefreshSelection();
    }
}

void TimelineView::PaintSelf(ZAF::DC& dc) { dc.FillRect(ClientRect(), ZAF::Color{143, 141, 141, 255}); }

void TimelineView::PaintBackground(ZAF::DC& dc) { PaintSelf(dc); }

bool TimelineView::VerticalScrollSelf(const ZAF::Point&, const ZAF::KeyModifiers&, int steps) {
    if (mTrackViewArea && mTrackViewArea->IsCreated()) mTrackViewArea->ScrollTracksVertically(steps);
    return true;
}

bool TimelineView::TimerNotifySelf(std::uint32_t timerID) {
    // The highlight timer just asks for a repaint; other timers are reported as not handled.
    if (timerID == kHighlightTimerID) {
        Invalidate();
        return true;
    }
    return false;
}

void TimelineView::GetCommandShortcutText(ZAF::CommandID id, std::wstring& text) const {
    // For commands other than these two the caller's text is left unchanged.
    if (id == 26) {
        text = ZAF::GetShortcutTextForCommand(FourCC("rTST"));
    } else if (id == FourCC("CEnW")) {
        text = ZAF::GetShortcutTextForCommand(FourCC("CEnW"));
    }
}

// ---------------------------------------------------------------- forwarders and flags

void TimelineView::DisplaySnapFeedback(const QV::EdgeSnapInfoSet& feedback, bool flag) {
    // The track area is null until CreateSubViews and again after DestroySubViews, so the
    // forwarders here test it and do nothing, or answer zero, when it is absent.
    if (mTrackViewArea) mTrackViewArea->SetEditFeedback(feedback, flag);
}

void TimelineView::DrawInOutBackground() {
    if (mTrackViewArea) mTrackViewArea->DrawInOutBackground();
}

void TimelineView::ShowSplitClipIcon(bool show, bool force) {
    if (mTrackViewArea) mTrackViewArea->ShowSplitClipIcon(show, force);
}

std::int32_t TimelineView::GetSnappingFlags() const {
    return mTrackViewArea ? static_cast<std::int32_t>(mTrackViewArea->GetSnappingFlags()) : 0;
}

TickTime TimelineView::GetSnappingThreshold(std::int32_t kind) const {
    return mTrackViewArea ? mTrackViewArea->GetSnapTolerance(kind) : qormediatypes::kTime_Zero;
}

void TimelineView::EnterScrubMode() {
    if (mTimeBarArea) mTimeBarArea->EnterScrubMode();
}

void TimelineView::LeaveScrubMode() {
    if (mTimeBarArea) mTimeBarArea->LeaveScrubMode();
}

void TimelineView::GetWorkArea(TickTime& workIn, TickTime& workOut) const {
    if (!mTimeBarArea) {
        workIn = workOut = qormediatypes::kTime_Invalid;  // no ruler, no work area to read
        return;
    }
    workIn = mTimeBarArea->GetWorkIn();
    workOut = mTimeBarArea->GetWorkOut();
}

void TimelineView::DisplayAddTracksDialog() {
    // Tracks are added to a sequence, so without one the dialog is not opened.
    if (!mSequence) return;
    RUV::AddAudioVideoTracks dialog(this);
    dialog.DisplayAddTracksDialog(mSequence);
}

void TimelineView::SetSnappingState(bool snapping) {
    // Stored as well as forwarded, so that CreateSubViews can give the state to a track area
    // created later.
    mSnapping = snapping;
    if (mTrackViewArea) mTrackViewArea->SetSnapping(snapping);
}

void TimelineView::ToggleSnapping() {
    // Goes to the panel and leaves mSnapping alone here; SetSnappingState is what changes it.
    if (mPanel) mPanel->ToggleSnapping();
}

void TimelineView::SetSuspendFramesMode(bool suspend) {
    if (suspend != mSuspendFramesMode && mTrackViewArea) {
        mTrackViewArea->SetSuspendFramesMode(suspend);
        // Frames held back during suspension are caught up on resuming, but not in the middle of a
        // mouse operation.
        if (!suspend && !mTrackViewArea->IsMouseOperationInProgress()) mTrackViewArea->RefreshAllTracks();
    }
    mSuspendFramesMode = suspend;
}

void TimelineView::SetTool(std::uint32_t toolID) {
    mToolID = toolID;
    if (mTrackViewArea) mTrackViewArea->SetTool(toolID);
}

void TimelineView::SetStatusText(qorcore::utility::Utf16String text) {
    // Setting the same text again is dropped, which spares the status bar repeated updates during
    // mouse moves.
    if (text == mStatusText) return;
    mStatusText = std::move(text);
    // An empty text clears the bar: the text it replaces must not stay shown.
    if (!mStatusText.empty()) ZAF::StatusBar::SetText(mStatusText);
    else ZAF::StatusBar::ClearText();
}

void TimelineView::ClearStatusText() {
    // With no text of its own in the bar, the view leaves the bar alone.
    if (mStatusText.empty()) return;
    ZAF::StatusBar::SetText(mStatusText);
    ZAF::StatusBar::ClearText();
    mStatusText.clear();
}

void TimelineView::SetCursorTime(const InterfaceRef<TK::ISequence>& sequence, TickTime time) {
    if (mTimeBarArea) mTimeBarArea->SetCursorTime(sequence, time);
}

void TimelineView::SetCommandTargetOverride(bool on) {
    if (mPanel) mPanel->SetCommandTarget(on ? this : nullptr);
}

void TimelineView::SetPlayerPosition(const TickTime& time) {
    if (mTimeBarArea) mTimeBarArea->SetPlayerPosition(time);
}

void TimelineView::SetEditTime(const TickTime& time) {
    // The frame rate comes from the sequence and the position goes to the player, so both are
    // needed.
    if (!mPlayer || !mSequence) return;
    qormediatypes::FrameRate rate;
    GetFrameRate(rate);
    // Aligned to a frame, because an edit time can fall between two frames.
    mPlayer->SetPosition(rate.AlignToFrame(time));
}

std::int64_t TimelineView::GetBeatMarkerOffsetAt(const ZAF::Point& point) {
    return mTimeBarArea ? mTimeBarArea->GetBeatMarkerOffsetAt(point) : 0;
}

void TimelineView::SetPlayerPositionChangedFlag(bool changed) {
    if (mTrackViewArea) mTrackViewArea->SetPlayerPositionChangedFlag(changed);
}

// Takes a new playhead time, repaints the old and new playhead columns, and scrolls if the view
// follows playback. The old column has to be invalidated while the pieces still hold the old time,
// so the first invalidation comes before the SetCTITime calls and the second after them.
void TimelineView::MoveCTI(TickTime time) {
    EndWorkflowHint();
    bool following = false;
    // Starts as the current base, so that without following the comparison further down finds no
    // scroll to make.
    TickTime newBase = mVisibleBaseTime;
    bool centred = false;
    // Follows only with a player, in play scroll mode 1 or 2 and player state 1 or 2;
    // FollowPlayhead then decides the new base and whether the playhead is centred.
    if (mPlayer && (mPlayScrollMode == 1 || mPlayScrollMode == 2) && (mPlayerState == 1 || mPlayerState == 2)) {
        following = true;
        FollowPlayhead(time, newBase, centred);
    }
    auto invalidateColumns = [&] {
        if (mTrackViewArea) mTrackViewArea->InvalidateCTI();
        if (mBeatTrackViewArea) mBeatTrackViewArea->MoveCTI();
        if (mPreviewBarArea) mPreviewBarArea->MoveCTI();
    };
    // A playhead that is already centred and stays centred does not move on screen, so its old
    // column needs no repaint.
    if (!(following && centred && mTrackViewArea && mTrackViewArea->IsCTIAtCenter())) invalidateColumns();
    if (mTrackViewArea) mTrackViewArea->SetCTITime(time);
    if (mPreviewBarArea) mPreviewBarArea->SetCTITime(time);
    if (mBeatTrackViewArea) mBeatTrackViewArea->SetCTITime(time);
    mCurrentTime = time;
    // If the base changes, moving the range updates the pieces; otherwise the playhead's new
    // column is invalidated separately.
    if (following && newBase != mVisibleBaseTime) {
        SetVisibleBaseTime(newBase, mTimePerPixel, true, centred);
    } else {
        invalidateColumns();
    }
    // A playhead move after step 1354 moved the player itself re-runs the step's selection once.
    const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (workflow && workflow->IsActive() && workflow->GetWorkflowStepID() == 1354 && mWorkflowPlayheadMoved) {
        if (mTrackViewArea) mTrackViewArea->SetLodestepStepSelection(1354);
        mWorkflowPlayheadMoved = false;
    }
}

// Brings a track item into view and moves the player to its start. Does nothing unless the item is
// given and the sequence is the one shown here.
void TimelineView::LocateSubClip(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item) {
    if (!mSequence || !sequence || !IsSameObject(sequence, mSequence) || !item) return;
    const TickTime start = item->GetStart();
    // Skipped when the player is already there, which avoids a needless seek.
    if (mPlayer && mPlayer->GetCurrentPosition() != start) {
        qormediatypes::FrameRate rate;
        GetFrameRate(rate);
        mPlayer->SetPosition(rate.AlignToFrame(start));
        if (mTimeBarArea) mTimeBarArea->SetTime(start);
    }
    const TickTime width = PixelsToTicks(mContentWidth, mTimePerPixel);
    // The start of the range counts as visible and its end does not. With a base of 10 s and a
    // width of 20 s, an item at 10 s leaves the view alone, while one at 30 s scrolls it.
    if (start >= mVisibleBaseTime && start < mVisibleBaseTime + width) return;
    TickTime base;
    // Proposes the item's start as the left edge; the constraint may choose another base.
    ConstrainVisibleBaseTime(start, mTimePerPixel, base);
    SetVisibleBaseTime(base, mTimePerPixel, true, false);
}

}  // namespace Vantrel
