#include "TimelineView.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "ActivatePlayerMessage.h"
#include "AutoFitAdjustmentLayerMessage.h"
#include "BeatTrackViewArea.h"
#include "HorizontalScrollBar.h"
#include "Notifier.h"
#include "PreviewBarArea.h"
#include "QV/ActiveProject.h"
#include "QV/SequenceAlignment.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequencePointActions.h"
#include "FWK/Analytics.h"
#include "RUV/AddAudioVideoTracks.h"
#include "TK/Backend.h"
#include "TK/ModelMessages.h"
#include "TK/Preferences.h"
#include "YM/PlaybackEngine.h"
#include "ZAF/ShortcutText.h"
#include "ZAF/StatusBar.h"
#include "ZAF/TimeBarMessages.h"
#include "ZUN/ApplicationType.h"
#include "TimelineColors.h"
#include "RUV/SequenceTimeLimits.h"
#include "RUV/ZoomSliderMessages.h"
#include "SequenceDurationChangedMessage.h"
#include "TK/IMarkers.h"
#include "TK/INotification.h"
#include "TK/IProject.h"
#include "TK/IProperties.h"
#include "TK/ITrackItemSelection.h"
#include "TK/PropertiesMessages.h"
#include "TK/SetPropertyValue.h"
#include "TimeBarArea.h"
#include "TimelineHandler.h"
#include "TimelineViewCommander.h"
#include "TrackHeaderView.h"
#include "TrackViewArea.h"
#include "YM/PlayerMessages.h"
#include "ZAF/MousePosition.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ScrollBar.h"
#include "ZAF/ScrollMessages.h"
#include "KEL/Language.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/threads/Threads.h"
#include "qorcore/utility/Contract.h"

namespace Vantrel {
namespace {

using qorcore::classref::InterfaceRef;
using qorcore::classref::IsSameObject;
using qorcore::classref::NullInterfaceException;
using qormediatypes::TickTime;
namespace msg = qorcore::messaging;

constexpr double kTicksPerSecond = static_cast<double>(TickTime::kTicksPerSecond);
constexpr const char* kKeyHeaderWidth = "TL.SQHeaderWidth";
constexpr const char* kKeyMonitorDPI = "TL.MonitorDPI";
constexpr const char* kKeyTimePerPixel = "TL.SQTimePerPixel";
constexpr const char* kKeyVisibleBaseTime = "TL.SQVisibleBaseTime";
constexpr const char* kStationFilterView = RUV::kStation_FilterView;
constexpr std::uint32_t kHighlightTimerID = 2000;

constexpr ZAF::CommandID FourCC(const char (&s)[5]) {
    return (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[0])) << 24) |
           (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[1])) << 16) |
           (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[2])) << 8) |
           static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[3]));
}

float Scale() { return ZAF::GetViewScaleFactor(); }
int Scaled(double design) { return static_cast<int>(design * Scale()); }

bool IsUsableZoom(double t) { return std::isfinite(t) && t > 0.0; }

// Seconds to ticks, truncated; a product of exactly 0 gives 0, and a product beyond the time
// line's ends is held at them.
TickTime SecondsToTicks(double seconds) {
    const double ticks = seconds * kTicksPerSecond;
    if (!std::isfinite(ticks)) return ticks < 0 ? qormediatypes::kTime_Min : qormediatypes::kTime_Max;
    if (ticks >= static_cast<double>(qormediatypes::kTime_Max.GetTicks())) return qormediatypes::kTime_Max;
    if (ticks <= static_cast<double>(qormediatypes::kTime_Min.GetTicks())) return qormediatypes::kTime_Min;
    return TickTime(static_cast<std::int64_t>(ticks));
}

InterfaceRef<TK::INotification> StationProvider(const InterfaceRef<qorcore::classref::Unknown>& object) {
    InterfaceRef<TK::INotification> provider(object);
    if (!provider) throw NullInterfaceException();
    return provider;
}

msg::StationName StationOf(const InterfaceRef<qorcore::classref::Unknown>& object) {
    return StationProvider(object)->GetStationName();
}

msg::StationName MarkersStationOf(const InterfaceRef<TK::ISequence>& sequence) {
    InterfaceRef<TK::IMarkerOwner> owner(sequence);
    if (!owner) throw NullInterfaceException();
    InterfaceRef<TK::IMarkers> markers = owner->GetMarkers();
    return StationOf(InterfaceRef<qorcore::classref::Unknown>(markers));
}

msg::StationName BackendStation() {
    return StationOf(InterfaceRef<qorcore::classref::Unknown>(TK::GetBackend()));
}

InterfaceRef<qorcore::classref::Unknown> AsUnknown(const InterfaceRef<TK::ISequence>& s) {
    return InterfaceRef<qorcore::classref::Unknown>(s);
}

// A key read-only on the property set gets the warning posted instead of being written.
template <class T>
void WriteOrWarn(const InterfaceRef<TK::IProperties>& properties, const char* key, const T& value) {
    TK::SetPropertyValue<T>(properties, qorcore::utility::ImmutableString(key), value, true);
}

}  // namespace

// ---------------------------------------------------------------- construction

TimelineView::TimelineView(TimelineHandler* panel, const std::string& shortcutContext, std::uint8_t /*mode*/)
    : RUV::HandlerView(nullptr, qorcore::utility::ImmutableString(shortcutContext)),
      mSequenceMarkers(),
      mPanel(panel),
      mClassicViewButton(this, 1004, false, -1),
      mAudioViewButton(this, 1005, false, -1) {
    mNotifier = std::make_unique<Notifier>();
    mNotifier->SetTimelineView(this);
    mCommander = std::make_unique<TimelineViewCommander>(this);
    msg::AddListener(BackendStation(), this);

    InterfaceRef<TK::IProject> project = QV::GetProject();
    if (!project) throw NullInterfaceException();
    const TK::ProjectSettings settings = project->GetSettings();
    mVideoTimeDisplay = static_cast<std::int32_t>(settings.videoTimeDisplay);
    mAudioTimeDisplay = static_cast<std::int32_t>(settings.audioTimeDisplay);
    if (settings.frameWidth > 0 && settings.frameHeight > 0 && settings.pixelAspectRatio > 0.0) {
        mFrameAspect = static_cast<double>(settings.frameWidth) / settings.frameHeight * settings.pixelAspectRatio;
    }
    msg::AddListener(StationOf(InterfaceRef<qorcore::classref::Unknown>(project)), this);
    msg::AddListener(kStationFilterView, this);
    mTimecodeEntry = RUV::TimecodeEntryManager::Instance(0);
    mHeaderWidth = TrackHeaderView::GetDefaultWidth();
    mObjectTrackingMode = ZUN::GetApplicationType() == 6;
}

TimelineView::~TimelineView() {
    if (mScrollBar) msg::RemoveListener(mScrollBar->GetStationID(), this);
    msg::RemoveListener(kStationFilterView, this);
    mNotifier.reset();
    mCommander.reset();
    RUV::TimecodeEntryManager::DeleteInstance(0);
    mTimecodeEntry = nullptr;
    msg::RemoveListenerFromAllStations(this);
    if (mPreviewBarArea) mPreviewBarArea->SetSuperCommander(nullptr);
    if (mTrackViewArea) mTrackViewArea->SetSuperCommander(nullptr);
    if (mTimeBarArea && mTimeBarArea->GetCommander()) mTimeBarArea->GetCommander()->SetSuperCommander(nullptr);
}

void TimelineView::DeleteSelf() { delete this; }

void TimelineView::FinishCreateSelf(const ZAF::Rect& bounds) {
    RUV::HandlerView::FinishCreateSelf(bounds);
    mLastSize = bounds.GetSize();
    (void)GetTimelineColor(5005);  // registers the timeline colour table before any sub-view draws
    WantsDragAndDropEvents(false);
    auto limiter = RUV::CommonZoomLimiter::Instance();
    if (!limiter) throw NullInterfaceException();
    mZoomLimiter = limiter->GetCommonZoomLimiter();
    if (!mZoomLimiter) throw NullInterfaceException();
}

void TimelineView::FinishCreateWithRect(const ZAF::Rect& rect) { FinishCreateSelf(rect); }

void TimelineView::DestroySelf() { RUV::HandlerView::DestroySelf(); }

void TimelineView::SetPositionAndSizeIfWindow(const ZAF::Rect& rect) {
    if (HasWindow()) SetPositionAndSize(rect);
}

void TimelineView::GetSizeLimits(ZAF::Size& minimum, ZAF::Size& maximum) const {
    minimum = ZAF::Size{mHeaderWidth + 64, 174};
    maximum = ZAF::Size{0x7FFFFFFF, 0x7FFFFFFF};
}

// ---------------------------------------------------------------- sub-views and layout

std::int32_t TimelineView::MinimumContentWidth() { return Scaled(170) + Scaled(120) + Scaled(80); }

void TimelineView::CreateSubViews() {
    mTimeBarArea = std::make_shared<TimeBarArea>(this, mZoomLimiter, 7);
    mTimeBarArea->SetNotifier(mNotifier.get());
    const ZAF::Rect client = ClientRect();
    const int rulerX = client.left + mHeaderWidth - 3;
    const int rulerWidth = (client.left + client.Width() - ZAF::ScrollBar::GetDefaultSize() + 3) - rulerX;
    mTimeBarArea->Create(this, ZAF::Point{rulerX, client.top}, std::max(0, rulerWidth), false, true);
    mTimeBarArea->SetTimelineView(this);
    mTimeBarArea->Show(true);
    msg::AddListener(mTimeBarArea->GetValueChangeStationID(), this);

    mPreviewBarArea = std::make_shared<PreviewBarArea>(this);
    mPreviewBarArea->SetNotifier(mNotifier.get());
    mPreviewBarHeight = Scaled(2);
    mPreviewBarArea->Create(ZAF::Rect::FromXYWH(mHeaderWidth, client.top + mTimeBarArea->Height(), 0, mPreviewBarHeight));
    mPreviewBarArea->Show(true);
    mPreviewBarArea->SetTimelineView(this);

    mBeatTrackViewArea = std::make_shared<BeatTrackViewArea>(this);
    mBeatTrackHeight = Scaled(24);
    mBeatTrackViewArea->Create(ZAF::Rect::FromXYWH(client.left, client.top, client.Width(), mBeatTrackHeight));
    mBeatTrackViewArea->Show(true);
    mBeatTrackViewArea->SetTimelineView(this);
    mBeatTrackViewArea->SetNotifier(mNotifier.get());
    mBeatTrackShown = false;
    mBeatTrackViewArea->Show(false);

    const bool audio = mPanel != nullptr && mPanel->IsAudioMode();
    mTrackViewArea = std::make_shared<TrackViewArea>(this, audio);
    mTrackViewArea->SetTimelineView(this);
    mTrackViewArea->SetTool(mToolID);
    mTrackViewArea->SetFrameAspectRatio(mFrameAspect);
    mTrackViewArea->SetNotifier(mNotifier.get());
    mTrackViewArea->SetHeaderWidth(mHeaderWidth);
    mTrackViewArea->Create(ZAF::Rect::FromXYWH(client.left, client.top, client.Width(), 0));
    mTrackViewArea->Show(true);

    const int s = ZAF::ScrollBar::GetDefaultSize();
    mScrollBar = std::make_shared<HorizontalScrollBar>(this);
    mScrollBar->SetNotifier(mNotifier.get());
    mScrollBar->Create(ZAF::Rect::FromXYWH(client.left, client.top + client.Height() - s, std::max(0, client.Width() - s), s));
    mScrollBar->Show(true);
    msg::AddListener(mScrollBar->GetStationID(), this);

    if (mTimeBarArea->GetCommander()) mTimeBarArea->GetCommander()->SetSuperCommander(mTrackViewArea.get());
    mPreviewBarArea->SetSuperCommander(mTrackViewArea.get());
    mTrackViewArea->SetSnapping(mSnapping);

    // The view buttons, left of the ruler.
    const std::int32_t header = mSequence ? std::clamp(GetHeaderWidth(), MinimumHeaderWidth(), MaximumHeaderWidth())
                                          : mHeaderWidth;
    const int buttonWidth = static_cast<int>((header - 3) * 0.5);
    const int buttonHeight = mTimeBarArea->Height();
    auto makeButton = [&](ZAF::ThemeButton& button, int x, const char* image, const char* tip) {
        ZAF::ThemeButton::Info info;
        info.normalImage = info.rolloverImage = info.selectedImage = image;
        info.toolTip = tip;
        info.autoCenterImage = true;
        info.toggles = true;
        info.toggledNormalImage = info.toggledRolloverImage = info.toggledSelectedImage = image;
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
    mClassicViewButton.SetIsOn(!audio);
    mClassicViewButton.SetToggle(!audio);
    mAudioViewButton.SetIsOn(audio);
    mAudioViewButton.SetToggle(audio);
    mSubViewsCreated = true;
}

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
    if (mTimeBarArea) {
        if (mTimeBarArea->GetCommander()) mTimeBarArea->GetCommander()->SetSuperCommander(nullptr);
        mTimeBarArea->Destroy();
        msg::RemoveListener(mTimeBarArea->GetValueChangeStationID(), this);
    }
    if (mClassicViewButton.IsCreated()) mClassicViewButton.Destroy();
    if (mAudioViewButton.IsCreated()) mAudioViewButton.Destroy();
}

void TimelineView::SetSize(const ZAF::Size& size) {
    mLastSize = size;
    // A new size resizes the window first; its size notification comes back here.
    if (IsCreated() && GetSize() != size) {
        RUV::HandlerView::SetSize(size);
        return;
    }
    if (!mSubViewsCreated) return;
    mSizePending = false;
    LayOut();
}

void TimelineView::SetSizeSelf(const ZAF::Size& size) {
    mLastSize = size;
    SetSize(size);
}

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

    // 4. The scroll bar across the bottom; the true content width follows from it.
    const ZAF::Rect bar = ZAF::Rect::FromXYWH(c.left, c.top + c.Height() - s, std::max(0, c.Width() - s), s);
    mScrollBar->SetBounds(bar);
    if (mSequence) mScrollBar->SetVisibleRange(mVisibleBaseTime, mTimePerPixel, false);
    mContentWidth = std::max(0, bar.Width() - h);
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
    mBeatTrackShown = mBeatTrackViewArea->CountBeatMarkers() != 0;
    const int b = mBeatTrackShown ? mBeatTrackHeight : 0;

    // 8. The track area fills the rest above the scroll bar.
    mTrackViewArea->SetHeaderWidth(h);
    const int areaTop = c.top + r + p + b;
    mTrackViewArea->SetBounds(ZAF::Rect::FromXYWH(c.left, areaTop, c.Width(), std::max(0, c.top + c.Height() - s - areaTop)));
    if (hasZoom) mTrackViewArea->SetVisibleTimeRange(mVisibleBaseTime, mTimePerPixel, false, false);
    BroadcastZoomSliderRefresh();

    // 9. Repaint the strips.
    mTimeBarArea->Redraw();
    mPreviewBarArea->Invalidate();
    if (mBeatTrackShown) mBeatTrackViewArea->Invalidate();
}

void TimelineView::RefitForGrowingView(std::int32_t oldContentWidth) {
    const TickTime span = PixelsToTicks(mContentWidth, mTimePerPixel);
    const TickTime end = mVisibleBaseTime + span;
    TickTime overshoot = std::max(qormediatypes::kTime_Zero, end - mPaddedEndTime);
    overshoot = std::min(overshoot, mVisibleBaseTime);
    if (overshoot > qormediatypes::kTime_Zero) {
        TickTime base;
        ConstrainVisibleBaseTime(mVisibleBaseTime - overshoot, mTimePerPixel, base);
        SetVisibleBaseTime(base, mTimePerPixel, true, false);
    }
    const TickTime oldSpan = PixelsToTicks(oldContentWidth, mTimePerPixel);
    if (oldSpan < span && mVisibleBaseTime == qormediatypes::kTime_Zero && mSequenceInitialized &&
        mPaddedEndTime < span && mContentWidth > 0) {
        ChangeZoom(span.GetSeconds() / mContentWidth, false);
        BroadcastZoomSliderRefresh();
    }
}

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
    const ZAF::Rect bar = ZAF::Rect::FromXYWH(c.left, c.top + c.Height() - s, std::max(0, c.Width() - s), s);
    mScrollBar->SetBounds(bar);
    if (sequence) {
        mContentWidth = std::max(0, bar.Width() - h);
        mZoomLimiter->SetScrollWidthInPixels(mContentWidth);
        mZoomLimiter->SetSequence(sequence);
        mZoomLimiter->SetAudioFrameAlignment(QV::SequenceActions::GetFrameAlignment(sequence));
        if (mTimePerPixel > 0.0) {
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
        mContentWidth = 0;
        mScrollBar->SetSequence(sequence);
        mScrollBar->SetScrollParameters(0, 1, 2, 0);
        mScrollBar->Enable(false);
        mScrollBar->Show(true);
    }
    mZoomLimiter->SetScrollWidthInPixels(mContentWidth);

    const int r = mTimeBarArea->Height();
    const int p = mPreviewBarHeight;
    const bool hasRange = sequence && mTimePerPixel > 0.0;
    const int rulerX = c.left + h - 3;
    mTimeBarArea->SetBounds(ZAF::Rect::FromXYWH(rulerX, c.top, std::max(0, (c.left + c.Width() - s + 3) - rulerX), r));
    mTimeBarArea->SetSequence(sequence);
    mPreviewBarArea->SetBounds(ZAF::Rect::FromXYWH(h, c.top + r, std::max(0, c.left + c.Width() - s - h), p));
    mPreviewBarArea->SetSequence(sequence);
    mBeatTrackViewArea->SetBounds(ZAF::Rect::FromXYWH(c.left, c.top + r + p, c.Width(), mBeatTrackHeight));
    mBeatTrackViewArea->SetSequence(sequence);
    mBeatTrackViewArea->SetHeaderWidth(h);
    mBeatTrackShown = mBeatTrackViewArea->CountBeatMarkers() != 0;
    const int areaTop = c.top + r + p + (mBeatTrackShown ? mBeatTrackHeight : 0);
    mTrackViewArea->SetHeaderWidth(h);
    mTrackViewArea->SetBounds(ZAF::Rect::FromXYWH(c.left, areaTop, c.Width(), std::max(0, c.top + c.Height() - s - areaTop)));
    mTrackViewArea->SetSequence(sequence);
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
    mBeatTrackViewArea->Show(mBeatTrackShown);
    mTimeBarArea->Show(true);
    mTrackViewArea->Show(true);
    mPreviewBarArea->Show(true);
    if (!keepScrollBar) SetSize(ClientRect().GetSize());
}

void TimelineView::RefreshLayout() { UpdateLayout(mSequence, false); }

// ---------------------------------------------------------------- show and hide

void TimelineView::Show(bool show) {
    if (!show) {
        Hide();
        return;
    }
    if (mInShow) return;
    mInShow = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mInShow};

    const bool deferShow = !mSubViewsCreated || !mSequenceInitialized;
    if (HasWindow()) {
        ZAF::OSWindow::Show(!deferShow);
        if (!mSubViewsCreated) CreateSubViews();
        const bool restore = !mSequenceInitialized || mNeedsRestore;
        if (restore) RestoreSequenceViewState();
        if (mSizePending) SetSize(mLastSize);
        if (restore) {
            mNeedsRestore = false;
            UpdateLayout(mSequence, false);
            mSequenceInitialized = true;
        }
        mTimeBarArea->Show(true);
        mPreviewBarArea->Show(true);
        mTrackViewArea->Show(true);
        mScrollBar->Show(true);
        mBeatTrackViewArea->Show(mBeatTrackShown);
        if (deferShow) ZAF::OSWindow::Show(true);
    }
    BindPlayer();
}

void TimelineView::Hide() {
    mHiding = true;
    if (HasWindow()) {
        mVisibleBaseTime = qormediatypes::kTime_Zero;
        mTimePerPixel = -1.0;
        mPaddedEndTime = qormediatypes::kTime_Zero;
        if (mSequenceInitialized) {
            mSequenceInitialized = false;
            UpdateLayout(InterfaceRef<TK::ISequence>(), true);
        }
        if (mSubViewsCreated) {
            mSubViewsCreated = false;
            DestroySubViews();
        }
        ZAF::OSWindow::Show(false);
    }
    ReleasePlayer();
    mHiding = false;
}

void TimelineView::SetFocusSelf() {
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
    if (timerID == kHighlightTimerID) {
        Invalidate();
        return true;
    }
    return false;
}

void TimelineView::GetCommandShortcutText(ZAF::CommandID id, std::wstring& text) const {
    if (id == 26) {
        text = ZAF::GetShortcutTextForCommand(FourCC("rTST"));
    } else if (id == FourCC("CEnW")) {
        text = ZAF::GetShortcutTextForCommand(FourCC("CEnW"));
    }
}

// ---------------------------------------------------------------- forwarders and flags

void TimelineView::DisplaySnapFeedback(const QV::EdgeSnapInfoSet& feedback, bool flag) {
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
    if (!mTimeBarArea) return;
    workIn = mTimeBarArea->GetWorkIn();
    workOut = mTimeBarArea->GetWorkOut();
}

void TimelineView::DisplayAddTracksDialog() {
    if (!mSequence) return;
    RUV::AddAudioVideoTracks dialog(this);
    dialog.DisplayAddTracksDialog(mSequence);
}

void TimelineView::SetSnappingState(bool snapping) {
    mSnapping = snapping;
    if (mTrackViewArea) mTrackViewArea->SetSnapping(snapping);
}

void TimelineView::ToggleSnapping() {
    if (mPanel) mPanel->ToggleSnapping();
}

void TimelineView::SetSuspendFramesMode(bool suspend) {
    if (suspend != mSuspendFramesMode && mTrackViewArea) {
        mTrackViewArea->SetSuspendFramesMode(suspend);
        if (!suspend && !mTrackViewArea->IsMouseOperationInProgress()) mTrackViewArea->RefreshAllTracks();
    }
    mSuspendFramesMode = suspend;
}

void TimelineView::SetTool(std::uint32_t toolID) {
    mToolID = toolID;
    if (mTrackViewArea) mTrackViewArea->SetTool(toolID);
}

void TimelineView::SetStatusText(qorcore::utility::Utf16String text) {
    if (text == mStatusText) return;
    mStatusText = std::move(text);
    if (!mStatusText.empty()) ZAF::StatusBar::SetText(mStatusText);
}

void TimelineView::ClearStatusText() {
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
    if (!mPlayer || !mSequence) return;
    qormediatypes::FrameRate rate;
    GetFrameRate(rate);
    mPlayer->SetPosition(rate.AlignToFrame(time));
}

std::int64_t TimelineView::GetBeatMarkerOffsetAt(const ZAF::Point& point) {
    return mTimeBarArea ? mTimeBarArea->GetBeatMarkerOffsetAt(point) : 0;
}

void TimelineView::SetPlayerPositionChangedFlag(bool changed) {
    if (mTrackViewArea) mTrackViewArea->SetPlayerPositionChangedFlag(changed);
}

void TimelineView::MoveCTI(TickTime time) {
    bool following = false;
    TickTime newBase = mVisibleBaseTime;
    bool centred = false;
    if (mPlayer && (mPlayScrollMode == 1 || mPlayScrollMode == 2) && (mPlayerState == 1 || mPlayerState == 2)) {
        following = true;
        FollowPlayhead(time, newBase, centred);
    }
    auto invalidateColumns = [&] {
        if (mTrackViewArea) mTrackViewArea->InvalidateCTI();
        if (mBeatTrackViewArea) mBeatTrackViewArea->MoveCTI();
        if (mPreviewBarArea) mPreviewBarArea->MoveCTI();
    };
    if (!(following && centred && mTrackViewArea && mTrackViewArea->IsCTIAtCenter())) invalidateColumns();
    if (mTrackViewArea) mTrackViewArea->SetCTITime(time);
    if (mPreviewBarArea) mPreviewBarArea->SetCTITime(time);
    if (mBeatTrackViewArea) mBeatTrackViewArea->SetCTITime(time);
    mCurrentTime = time;
    if (following && newBase != mVisibleBaseTime) {
        SetVisibleBaseTime(newBase, mTimePerPixel, true, centred);
    } else {
        invalidateColumns();
    }
}

void TimelineView::LocateSubClip(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& item) {
    if (!mSequence || !sequence || !IsSameObject(sequence, mSequence) || !item) return;
    const TickTime start = item->GetStart();
    if (mPlayer && mPlayer->GetCurrentPosition() != start) {
        qormediatypes::FrameRate rate;
        GetFrameRate(rate);
        mPlayer->SetPosition(rate.AlignToFrame(start));
        if (mTimeBarArea) mTimeBarArea->SetTime(start);
    }
    const TickTime width = PixelsToTicks(mContentWidth, mTimePerPixel);
    if (start >= mVisibleBaseTime && start < mVisibleBaseTime + width) return;
    TickTime base;
    ConstrainVisibleBaseTime(start, mTimePerPixel, base);
    SetVisibleBaseTime(base, mTimePerPixel, true, false);
}

// ---------------------------------------------------------------- per-sequence view state

InterfaceRef<TK::IProperties> TimelineView::SequenceProperties() const {
    InterfaceRef<TK::IProperties> properties(mSequence);
    if (!properties) throw NullInterfaceException();
    return properties;
}

std::int32_t TimelineView::DefaultHeaderWidthBase() {
    const double s = Scale();
    const double sum = Scaled(18) + 1 + Scaled(14) + 4 * Scaled(2) + Scaled(14) + 85.0 * s + Scaled(6);
    return static_cast<std::int32_t>(sum);
}

std::int32_t TimelineView::MinimumHeaderWidth() { return TrackHeaderView::GetDefaultWidth(); }

std::int32_t TimelineView::MaximumHeaderWidth() {
    return static_cast<std::int32_t>(DefaultHeaderWidthBase() + 100.0 * Scale());
}

void TimelineView::SaveHeaderWidth(std::int32_t width) {
    auto properties = SequenceProperties();
    WriteOrWarn<std::int32_t>(properties, kKeyHeaderWidth, width);
    WriteOrWarn<float>(properties, kKeyMonitorDPI, Scale());
}

std::int32_t TimelineView::GetHeaderWidth() {
    std::int32_t d = DefaultHeaderWidthBase();
    if (KEL::GetPrimaryLanguageID() != KEL::kLanguage_English) d = static_cast<std::int32_t>(d + 30.0 * Scale());
    auto properties = SequenceProperties();
    properties->PrepareProperties();
    TK::SerializeableValue<std::int32_t> stored(d);
    if (!properties->GetValue(kKeyHeaderWidth, stored)) {
        SaveHeaderWidth(d);
        return d;
    }
    const double w = stored.GetValue();
    const float s = Scale();
    TK::SerializeableValue<float> dpi(1.0f);
    const bool hasDpi = properties->GetValue(kKeyMonitorDPI, dpi);
    // A stored scale that is not a positive number counts as missing: the width is then taken
    // as design pixels, never divided by it.
    if (hasDpi && std::isfinite(dpi.GetValue()) && dpi.GetValue() > 0.0f) {
        if (std::fabs(dpi.GetValue() - s) >= 0.05f) {
            const double scaled = std::clamp(s * w / dpi.GetValue(), -1.0e9, 1.0e9);
            return static_cast<std::int32_t>(scaled);
        }
        return static_cast<std::int32_t>(w);
    }
    const auto scaled = static_cast<std::int32_t>(std::clamp(s * w, -1.0e9, 1.0e9));
    SaveHeaderWidth(scaled);
    return scaled;
}

double TimelineView::GetTimePerPixel() {
    auto properties = SequenceProperties();
    properties->PrepareProperties();
    TK::SerializeableValue<double> stored(kDefaultTimePerPixel);
    if (properties->GetValue(kKeyTimePerPixel, stored) && IsUsableZoom(stored.GetValue())) {
        const double t = stored.GetValue();
        double k = t;
        ConstrainTimePerPixel(t, k);
        if (k == t) return t;
        SaveTimePerPixel(k);
        return k;
    }
    // Missing, or not a usable zoom (zero, negative, NaN, infinite): the current zoom, else the
    // default, constrained, written back.
    double k;
    if (mTimePerPixel != -1.0 && IsUsableZoom(mTimePerPixel)) {
        k = mTimePerPixel;
    } else {
        ConstrainTimePerPixel(kDefaultTimePerPixel, k);
    }
    SaveTimePerPixel(k);
    return k;
}

void TimelineView::SaveTimePerPixel(double timePerPixel) {
    WriteOrWarn<double>(SequenceProperties(), kKeyTimePerPixel, timePerPixel);
}

void TimelineView::SaveVisibleBaseTime(TickTime base) {
    WriteOrWarn<TickTime>(SequenceProperties(), kKeyVisibleBaseTime, base);
}

void TimelineView::RecomputePaddedEndTime() {
    if (!mSequence) {
        mPaddedEndTime = qormediatypes::kTime_Zero;
        return;
    }
    mPaddedEndTime = RUV::PaddedEndTime(mSequence->GetEndTime());
}

void TimelineView::RestoreSequenceViewState() {
    if (!mSequence) {
        mVisibleBaseTime = qormediatypes::kTime_Zero;
        mTimePerPixel = -1.0;
        mPaddedEndTime = qormediatypes::kTime_Zero;
        return;
    }
    mZoomLimiter->SetSequence(mSequence);
    mZoomLimiter->SetAudioFrameAlignment(QV::SequenceActions::GetFrameAlignment(mSequence));
    mZoomLimiter->SetScrollWidthInPixels(
        std::max(ClientRect().Width() - mHeaderWidth - ZAF::ScrollBar::GetDefaultSize(), MinimumContentWidth()));

    const std::int32_t h = GetHeaderWidth();
    if (h != mHeaderWidth) mHeaderWidth = std::clamp(h, MinimumHeaderWidth(), MaximumHeaderWidth());

    RecomputePaddedEndTime();
    auto properties = SequenceProperties();
    TK::SerializeableValue<TickTime> base(mVisibleBaseTime);
    if (properties->GetValue(kKeyVisibleBaseTime, base)) {
        // A stored base outside [0, padded end] (or not a time) is held at the nearer end and
        // written back.
        TickTime b = base.GetValue();
        const TickTime clamped = b == qormediatypes::kTime_Invalid
                                     ? qormediatypes::kTime_Zero
                                     : std::clamp(b, qormediatypes::kTime_Zero, mPaddedEndTime);
        if (clamped != b) SaveVisibleBaseTime(clamped);
        mVisibleBaseTime = clamped;
    } else {
        SaveVisibleBaseTime(mVisibleBaseTime);
    }
    mTimePerPixel = GetTimePerPixel();

    msg::AddListener(StationOf(AsUnknown(mSequence)), this);
    ApplyFrameAlignment(QV::SequenceActions::GetFrameAlignment(mSequence));
    ConfigureTimecodeEntry(mSequence);
}

void TimelineView::AdjustHeaderWidth(std::int32_t width) {
    if (width != mHeaderWidth) mHeaderWidth = std::clamp(width, MinimumHeaderWidth(), MaximumHeaderWidth());
    if (mSequence) SaveHeaderWidth(mHeaderWidth);
    UpdateLayout(mSequence, false);
}

// ---------------------------------------------------------------- zoom and scrolling

TickTime TimelineView::PixelsToTicks(double pixels, double timePerPixel) const {
    return SecondsToTicks(pixels * timePerPixel);
}

void TimelineView::ConstrainTimePerPixel(const double& requested, double& result) const {
    if (mZoomLimiter) {
        mZoomLimiter->ConstrainTimePerPixel(requested, result);
    } else {
        result = requested;
    }
}

void TimelineView::ConstrainVisibleBaseTime(const TickTime& requested, const double& timePerPixel, TickTime& result) const {
    if (mZoomLimiter) {
        mZoomLimiter->ConstrainVisibleBaseTime(requested, timePerPixel, result);
    } else {
        result = requested;
    }
}

void TimelineView::BroadcastZoomSliderRefresh() {
    msg::BroadcastMessage(kStationFilterView, RUV::RefreshZoomSliderPositionMessage());
}

void TimelineView::SetVisibleBaseTime(TickTime base, double timePerPixel, bool redraw, bool second) {
    if (mRangeGuard) return;
    if (base == mVisibleBaseTime && timePerPixel == mTimePerPixel) return;
    // Never adopt a zoom that is not a positive finite number: the view keeps its last one.
    if (!IsUsableZoom(timePerPixel)) return;
    if (mZoomLimiter) mZoomLimiter->SetVisibleBaseTime(base, timePerPixel);
    mVisibleBaseTime = base;
    mTimePerPixel = timePerPixel;
    if (mSequence) {
        SaveVisibleBaseTime(base);
        SaveTimePerPixel(timePerPixel);
    }
    if (mPreviewBarArea) mPreviewBarArea->SetVisibleRange(base, timePerPixel, redraw, second);
    if (mBeatTrackViewArea) mBeatTrackViewArea->SetVisibleRange(base, timePerPixel, redraw);
    if (mTrackViewArea) mTrackViewArea->SetVisibleTimeRange(base, timePerPixel, redraw, second);
    if (mTimeBarArea) {
        mRangeGuard = true;
        mTimeBarArea->SetVisibleRange(base, timePerPixel, redraw, second);
        mRangeGuard = false;
    }
    if (mScrollBar) {
        mScrollBar->SetVisibleRange(base, timePerPixel, false);
        mScrollBar->SetContentWidth(mContentWidth);
        mScrollBar->SetVisibleRange(base, timePerPixel, redraw);
    }
}

void TimelineView::ChangeZoom(double requested, bool aroundMouse) {
    if (mCommander) mCommander->SetZoomChanged(true);
    // A request that is not a positive finite number (a zero-width fit, a zero slider factor)
    // leaves the zoom as it is.
    if (!IsUsableZoom(requested) || !IsUsableZoom(mTimePerPixel)) return;
    double n = requested;
    ConstrainTimePerPixel(requested, n);
    const double t = mTimePerPixel;
    TickTime base;
    if (aroundMouse) {
        const ZAF::Point mouse = ScreenToClient(ZAF::GetGlobalMousePosition());
        const ZAF::Rect c = ClientRect();
        const int left = c.left + mHeaderWidth;
        const int right = c.right - ZAF::ScrollBar::GetDefaultSize();
        const int p = std::min(right, std::max(mouse.x, left)) - left;
        base = mVisibleBaseTime + SecondsToTicks(p * (t - n));
    } else {
        const TickTime oldSpan = PixelsToTicks(mContentWidth, t);
        const TickTime newSpan = PixelsToTicks(mContentWidth, n);
        base = mVisibleBaseTime + oldSpan / 2 - newSpan / 2;
        if (newSpan < oldSpan && mCurrentTime >= mVisibleBaseTime && mCurrentTime <= mVisibleBaseTime + oldSpan)
            base = mCurrentTime - newSpan / 2;
    }
    TickTime constrained;
    ConstrainVisibleBaseTime(base, n, constrained);
    SetVisibleBaseTime(constrained, n, true, false);
}

void TimelineView::ZoomAroundPixel(std::int32_t x, double requested) {
    if (!IsUsableZoom(requested) || !IsUsableZoom(mTimePerPixel)) return;
    double n = requested;
    ConstrainTimePerPixel(requested, n);
    const TickTime base = mVisibleBaseTime + SecondsToTicks((x - ClientRect().left) * (mTimePerPixel - n));
    TickTime constrained;
    ConstrainVisibleBaseTime(base, n, constrained);
    SetVisibleBaseTime(constrained, n, true, false);
}

void TimelineView::HorizontalScroll(const ZAF::Point&, const ZAF::KeyModifiers& modifiers, int steps) {
    if (!mSequence) return;
    if (modifiers & ZAF::kModifierAlt) {
        double factor = std::abs(steps) * 0.1 + 1.0;
        if (steps < 0) factor = 1.0 / factor;
        ChangeZoom(factor * mTimePerPixel, true);
        BroadcastZoomSliderRefresh();
        return;
    }
    const std::int64_t pixels = static_cast<std::int64_t>(steps) * -10;
    if (pixels == 0 || !IsUsableZoom(mTimePerPixel)) return;
    TickTime base;
    ConstrainVisibleBaseTime(mVisibleBaseTime + PixelsToTicks(static_cast<double>(pixels), mTimePerPixel), mTimePerPixel,
                             base);
    SetVisibleBaseTime(base, mTimePerPixel, true, false);
}

bool TimelineView::GestureMagnifySelf(float magnification) {
    const double factor = std::fabs(magnification) * 0.4 + 1.0;
    const double value = magnification > 0 ? mTimePerPixel / factor : mTimePerPixel * factor;
    ChangeZoom(value, false);
    BroadcastZoomSliderRefresh();
    return true;
}

void TimelineView::ShowNextScreen(std::int32_t direction, std::int32_t mode) {
    QOR_CONTRACT((direction == kShowNextScreenDirection_NextPage && (mode == 0 || mode == 1)) ||
                 (direction == kShowNextScreenDirection_PreviousPage && mode == kShowNextScreenMode_NormalScrolling));
    if (!IsUsableZoom(mTimePerPixel)) return;
    const TickTime page = PixelsToTicks(mContentWidth, mTimePerPixel);
    const TickTime wanted = direction == kShowNextScreenDirection_PreviousPage ? mVisibleBaseTime - page
                                                                               : mVisibleBaseTime + page;
    TickTime base;
    ConstrainVisibleBaseTime(wanted, mTimePerPixel, base);
    SetVisibleBaseTime(base, mTimePerPixel, true, mode == 1 && base == wanted);
}

void TimelineView::FollowPlayhead(TickTime playhead, TickTime& newBase, bool& centred) {
    if (mPlayScrollMode == 1) {
        centred = false;
        const double lowFactor = 1 - 0.95;
        const double bandFactor = 0.95 - 0.05;
        const TickTime right = mVisibleBaseTime + PixelsToTicks(0.95 * mContentWidth, mTimePerPixel);
        const TickTime left = mVisibleBaseTime + PixelsToTicks(lowFactor * mContentWidth, mTimePerPixel);
        if (playhead >= left && playhead <= right) {
            newBase = mVisibleBaseTime;
        } else if (playhead > right) {
            ConstrainVisibleBaseTime(playhead - PixelsToTicks(lowFactor * mContentWidth, mTimePerPixel), mTimePerPixel,
                                     newBase);
        } else {
            ConstrainVisibleBaseTime(playhead - PixelsToTicks(bandFactor * mContentWidth, mTimePerPixel), mTimePerPixel,
                                     newBase);
        }
    } else if (mPlayScrollMode == 2) {
        const TickTime wanted = playhead - PixelsToTicks(mContentWidth, mTimePerPixel) / 2;
        ConstrainVisibleBaseTime(wanted, mTimePerPixel, newBase);
        centred = newBase == wanted;
    }
}

void TimelineView::ApplyFrameAlignment(std::uint32_t alignment) {
    if (mZoomLimiter) mZoomLimiter->SetAudioFrameAlignment(alignment);
    if (!mSequence) return;
    mFrameAlignment = alignment;
    if (!mSubViewsCreated) return;
    mTrackViewArea->SetAudioFrameAlignment(alignment);
    mTimeBarArea->SetAudioFrameAlignment(alignment);
    if (alignment == 0) {
        double k = 0.0;
        ConstrainTimePerPixel(0.0, k);
        if (k > mTimePerPixel) {
            ChangeZoom(k, false);
            BroadcastZoomSliderRefresh();
        }
    }
}

void TimelineView::OnZoomSliderChanged(std::int32_t position, std::int32_t maximum) {
    if (!mZoomLimiter || maximum <= 0) return;  // a slider without travel names no zoom
    double zmin = 0.0, zmax = 0.0;
    mZoomLimiter->CalculateZoomFactors(zmin, zmax);
    double z;
    if (position == 0) {
        z = zmin;
    } else if (position == maximum) {
        z = zmax;
    } else {
        const double e = mZoomLimiter->GetSliderExponent(maximum);
        z = (zmax - zmin) * std::pow(static_cast<double>(position) / maximum, e) + zmin;
    }
    if (!(z > 0.0) || !std::isfinite(z)) return;
    ChangeZoom(1.0 / z, false);
}

void TimelineView::OnScrollHorizontal(std::int32_t kind, std::int32_t position) {
    if (!mScrollBar || mScrollBar->IsChangingProgrammatically() || position < 0 || kind == 0) return;
    const double r = mScrollBar->GetRangeDivisor();
    const double units = r != 0.0 ? position * r : static_cast<double>(position);
    const TickTime wanted = SecondsToTicks(units * mScrollBar->GetTimePerPixel());
    TickTime base;
    mNotifier->ConstrainVisibleBaseTime(wanted, mScrollBar->GetTimePerPixel(), base);
    mNotifier->SetVisibleBaseTime(base, mScrollBar->GetTimePerPixel(), true);
}

// ---------------------------------------------------------------- sequence, player, timecode

void TimelineView::SetSequence(const InterfaceRef<TK::ISequence>& sequence) {
    if (IsSameObject(sequence, mSequence)) return;
    if (mSequence) {
        msg::RemoveListener(StationOf(AsUnknown(mSequence)), this);
        msg::RemoveListener(MarkersStationOf(mSequence), this);
    }
    mSequence = sequence;
    mNeedsRestore = true;
    if (mSequence) msg::AddListener(MarkersStationOf(mSequence), this);
}

void TimelineView::NowOnDuty() {
    if (mHiding) return;
    if (mSequence && !IsSameObject(mSequence, QV::GetActiveSequence())) QV::SetActiveSequence(mSequence);
    msg::PostMessageToUIThread(BackendStation(), ActivatePlayerMessage(), true);
    ApplyKeyboardShortcutContext();
}

void TimelineView::OnActivatePlayer() {
    if (!mPlayer) return;
    auto player = mPlayer->GetIPlayer();
    if (!player) throw NullInterfaceException();
    player->Activate();
}

void TimelineView::ActivateSelf() {
    ApplyKeyboardShortcutContext();
    OnActivatePlayer();
    if (mTrackViewArea && mTrackViewArea->IsCreated()) mTrackViewArea->RefreshSelection();
}

void TimelineView::BindPlayer() {
    if (!mSequence) return;
    if (!mPlayer || !IsSameObject(mPlayerSequence, mSequence)) {
        ReleasePlayer();
        mPlayer = std::make_shared<RUV::Player>(YM::PlaybackEngine::ForObject(AsUnknown(mSequence)));
        mPlayerSequence = mSequence;
        msg::AddListener(mPlayer->GetStationID(), this);
    }
    if (!mPlayer || !IsUsableZoom(mTimePerPixel)) return;
    const TickTime p = mPlayer->GetCurrentPosition();
    const TickTime b = mVisibleBaseTime;
    const TickTime span = PixelsToTicks(mContentWidth, mTimePerPixel);
    TickTime wanted = b;
    if (p < b) {
        wanted = p;
    } else if (p > b + span) {
        wanted = p - span / 2;
    } else {
        return;
    }
    TickTime base;
    ConstrainVisibleBaseTime(wanted, mTimePerPixel, base);
    SetVisibleBaseTime(base, mTimePerPixel, true, false);
}

void TimelineView::ReleasePlayer() {
    if (mPlayer) {
        msg::RemoveListener(mPlayer->GetStationID(), this);
        mPlayer.reset();
        mPlayerSequence = nullptr;
    }
    if (mTrackViewArea) mTrackViewArea->ReleasePlayer();
    if (mTimeBarArea) mTimeBarArea->DetachPlayer();
}

void TimelineView::GetFrameRate(qormediatypes::FrameRate& rate) const {
    if (!mSequence) throw NullInterfaceException();
    const bool audio = mTrackViewArea && mTrackViewArea->GetAudioFrameAlignment() != 0;
    rate = audio ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate();
}

std::int32_t TimelineView::GetTimeDisplayMode() const {
    return mTrackViewArea ? static_cast<std::int32_t>(mTrackViewArea->GetAudioFrameAlignment()) : 0;
}

void TimelineView::ConfigureTimecodeEntry(const InterfaceRef<TK::ISequence>& sequence) {
    if (!mTimecodeEntry) return;
    if (!sequence) {
        mTimecodeEntry->SetFrameRate(qormediatypes::kFrameRate_VideoNTSC);
        mTimecodeEntry->SetTimeDisplay(102);
        mTimecodeEntry->SetOffsetTime(qormediatypes::kTime_Zero);
        return;
    }
    mTimecodeEntry->SetOffsetTime(QV::SequenceActions::GetZeroPoint(sequence));
    InterfaceRef<TK::IProject> project = QV::GetProject();
    if (!project) throw NullInterfaceException();
    const TK::ProjectSettings settings = project->GetSettings();
    if (QV::SequenceActions::GetFrameAlignment(sequence) != 0) {
        mTimecodeEntry->SetFrameRate(sequence->GetAudioFrameRate());
        mTimecodeEntry->SetTimeDisplay(static_cast<int>(settings.audioTimeDisplay));
    } else {
        mTimecodeEntry->SetFrameRate(sequence->GetVideoFrameRate());
        mTimecodeEntry->SetTimeDisplay(static_cast<int>(settings.videoTimeDisplay));
    }
}

void TimelineView::GetTimecodeInputText(qorcore::utility::Utf16String& text) const {
    text = mTimecodeEntry ? mTimecodeEntry->GetInputBuffer() : qorcore::utility::Utf16String();
}

void TimelineView::GetTimecodeInputAsTime(TickTime& time, unsigned& kind) const {
    if (mTimecodeEntry) mTimecodeEntry->GetInputAsTime(time, kind);
}

bool TimelineView::HasSelection() const {
    if (!mSequence) return false;
    InterfaceRef<TK::ITrackItemGroup> selection(mSequence->GetSelection());
    return selection && selection->GetItemCount() > 0;
}

bool TimelineView::WantsPanEvents() {
    if (HasSelection()) return false;
    return mPlayerState != 1;
}

void TimelineView::ApplyTimeOffsetToSelection(TickTime offset) {
    if (!mSequence) return;
    auto selection = mSequence->GetSelection();
    if (!selection) return;
    QV::SequenceActions::MoveItems(mSequence, mSequence, selection, offset, 0, 0, false, false, false, true, true, false,
                                   false, QV::SequenceActions::CompoundRef());
}

// ---------------------------------------------------------------- commands

bool TimelineView::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                     std::wstring& text) {
    if (mSequence && mSequenceInitialized && mCommander &&
        mCommander->FindCommandStatus(id, enabled, checked, mark, text))
        return true;
    return ZAF::CommandHandler::FindCommandStatus(id, enabled, checked, mark, text);
}

bool TimelineView::ObeyCommand(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    bool handled = false;
    if (mSequence && mSequenceInitialized && mCommander) handled = mCommander->ObeyCommand(command);
    if (id == 1005) {
        FWK::FWKDataGroup group("AudioView", "AudioView", "ViewOpened", false);
        group.SetDataValue("Route", "TimelineButton");
    } else if (id == 1004) {
        FWK::LogEvent("WULCommand", "", "ClassicView");
    }
    if (id != 1004 && id != 1005) return handled || ZAF::CommandHandler::ObeyCommand(command);
    const bool wanted = id == 1005;
    const bool audio = mPanel != nullptr && mPanel->IsAudioMode();
    if (wanted != audio) qorcore::threads::AsyncCallFromMainThread([] { ZAF::PostCommand(5196, true); });
    return true;
}

// ---------------------------------------------------------------- workflow

void TimelineView::OnLodestepStep(std::int32_t, std::int32_t, std::int32_t) {}
void TimelineView::OnLodestepStepDone(std::int32_t, std::int32_t, std::int32_t) {}
void TimelineView::OnLodestepArrowStep(std::int32_t) {}

// ---------------------------------------------------------------- messages

void TimelineView::OnPlayerIsStopped() {
    if (mTrackViewArea) mTrackViewArea->SetPlaybackDrawingMode(false);
    mPlayerState = 5;
    if (mPlayScrollMode == 2 && mTrackViewArea) {
        mTrackViewArea->SetVisibleTimeRange(mVisibleBaseTime, mTimePerPixel, true, false);
        mTrackViewArea->SetRefreshState(2);
        mTrackViewArea->Invalidate();
    }
}

void TimelineView::ReadPlayScrollMode() {
    InterfaceRef<TK::IProperties> properties(TK::GetBackend());
    if (!properties) throw NullInterfaceException();
    mPlayScrollMode = TK::GetPropertyValue<std::int32_t>(properties, TK::kPrefsDebugTimelinePlayScrollMode, 0);
}

void TimelineView::OnSequenceChanged(const InterfaceRef<TK::ISequence>& sequence) {
    if (!mSequence || !IsSameObject(sequence, mSequence)) return;
    const TickTime old = mPaddedEndTime;
    RecomputePaddedEndTime();
    if (mPaddedEndTime != old) mNotifier->SequenceDurationChanged();
}

void TimelineView::OnSequenceDurationChanged() {
    if (!mSequence || !mSubViewsCreated) return;
    mScrollBar->SetVisibleRange(mScrollBar->GetVisibleBaseTime(), mScrollBar->GetTimePerPixel(), true);
    mScrollBar->SetContentWidth(mScrollBar->GetContentWidth());
    mTimeBarArea->UpdateTimeMax(mPaddedEndTime);
    if (!QV::SequenceActions::GetWorkBarAdjustedValue(mSequence)) {
        QV::SequenceActions::SetWorkInOutPoint(mSequence, qormediatypes::kTime_Zero, mSequence->GetEndTime());
    }
}

void TimelineView::OnMarkersChanged() {
    if (!mSequence || !mSubViewsCreated) return;
    const bool shown = mBeatTrackViewArea->CountBeatMarkers() != 0;
    if (shown == mBeatTrackShown) return;
    mBeatTrackShown = shown;
    mBeatTrackViewArea->Show(shown);
    SetSizeSelf(mLastSize);
}

void TimelineView::ReceiveMessage(const qorcore::messaging::Message& message) {
    const auto id = message.GetMessageID();
    if (id == YM::PlayerIsPlayingMessage::ID()) {
        mPlayerState = 1;
        ReadPlayScrollMode();
    } else if (id == YM::PlayerIsRecordingMessage::ID()) {
        mPlayerState = 2;
        ReadPlayScrollMode();
    } else if (id == YM::PlayerIsStoppedMessage::ID()) {
        OnPlayerIsStopped();
    } else if (const auto* scroll = msg::MessageCast<ZAF::ScrollHorizontalMessage>(message)) {
        OnScrollHorizontal(scroll->event, scroll->position);
    } else if (const auto* slider = msg::MessageCast<RUV::FilterViewZoomSliderChanged>(message)) {
        OnZoomSliderChanged(slider->position, slider->maximum);
    } else if (id == ActivatePlayerMessage::ID()) {
        OnActivatePlayer();
    } else if (const auto* changed = msg::MessageCast<TK::SequenceChangedMessage>(message)) {
        OnSequenceChanged(changed->sequence);
    } else if (id == SequenceDurationChangedMessage::ID()) {
        OnSequenceDurationChanged();
    } else if (msg::MessageCast<TK::MarkersChangedMessage>(message)) {
        OnMarkersChanged();
    } else if (const auto* props = msg::MessageCast<TK::PropertiesChangedMessage>(message)) {
        if (!mSequence) return;
        for (const auto& change : props->changes) {
            if (!IsSameObject(change.first, mSequence)) continue;
            const std::uint32_t f = QV::SequenceActions::GetFrameAlignment(mSequence);
            if (f != mFrameAlignment) {
                mFrameAlignment = f;
                ApplyFrameAlignment(f);
            }
        }
    } else if (ZAF::IsWorkAreaMessage(message)) {
        if (mBeatTrackShown && mBeatTrackViewArea) mBeatTrackViewArea->Invalidate();
        if (mTrackViewArea) mTrackViewArea->Invalidate();
    }
}

}  // namespace Vantrel
