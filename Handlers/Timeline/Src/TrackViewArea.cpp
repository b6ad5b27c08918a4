/*
 * Shows a sequence's tracks with the current time line, marquee and tracking lines over them, and
 * connects user input, the player and the sequence's messages to the rows. SetSequence binds a
 * sequence: it drops the old stations and player, restores the divider position, hands the
 * sequence to both stacks and then joins the new stations, whose messages arrive in
 * ReceiveMessage. SetVisibleTimeRange supplies the view start and the time per pixel on which the
 * conversions between times and columns rest. Changes on screen go through invalidation plus a
 * refresh state that ranks full above partial and can be locked.
 */
#include "TrackViewArea.h"
#include "ZAF/ToolTip.h"
#include <algorithm>
#include <cstdlib>
#include "AudioEditorController.h"
#include "ControlPointEditor.h"
#include "DragAndDropEditor.h"
#include "NotifyDragGroupMessages.h"
#include "EditorController.h"
#include "LD/LodestepManager.h"
#include "QV/ActiveProject.h"
#include "QV/SequencePointActions.h"
#include "QV/SequenceTargetMessages.h"
#include "QV/TitlerStations.h"
#include "QV/SequenceTrackActions.h"
#include "SelectionEditor.h"
#include "TK/INotification.h"
#include "TK/IProperties.h"
#include "TK/ITrackGroup.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ModelMessages.h"
#include "TK/PropertiesMessages.h"
#include "RUV/Player.h"
#include "RUV/PlayerRecordEnableStateChanged.h"
#include "RUV/SequencePlayer.h"
#include "TimelineHandler.h"
#include "TimelineView.h"
#include "TimelineToolManager.h"
#include "YM/PlayerMessages.h"
#include "TrackAreaTimeScale.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "TrackViewAreaCommander.h"
#include "Notifier.h"
#include "TrackViewProperties.h"
#include "TimelineTooltip.h"
#include "EditFeedbackState.h"
#include "QV/EdgeSnapInfoSet.h"
#include "ZAF/ScaleFactor.h"
#include "qorui/utility/ModKeys.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::IsSameObject;
using qorcore::messaging::AddListener;
using qorcore::messaging::RemoveListener;
using qormediatypes::TickTime;

// The audio stack gets no parent view, while the video stack is a child of this area. Accordingly
// the code below creates, sizes and shows only the video stack, and the audio stack just receives
// the sequence, time range and alignment.
TrackViewArea::TrackViewArea(ZAF::SubView* parent, bool audioView)
    : ZAF::SubView(parent),
      mAudioStack(nullptr, this, TK::kMediaType_Audio),
      mVideoStack(this, this, TK::kMediaType_Video),
      mDragModifiers(qorui::utility::GetCurrentModKeys()),
      mMarqueeModifiers(qorui::utility::GetCurrentModKeys()),
      mTrackingModifiers(qorui::utility::GetCurrentModKeys()),
      mAudioView(audioView),
      mFeedback(std::make_unique<EditFeedbackState>()),
      mTooltip(std::make_unique<TimelineTooltip>(this)) {
    mDropFeedback = std::make_unique<QV::EdgeSnapInfoSet>();
    SetName("TrackViewArea");
    mTooltip->SetOwner(this);
    // The controller must exist before the next steps, because the video stack and the commander
    // both take it as a raw pointer.
    if (audioView) {
        mEditorController = std::make_unique<AudioEditorController>(this);
    } else {
        mEditorController = std::make_unique<EditorController>(this);
    }
    mVideoStack.SetEditorController(mEditorController.get());
    mCommander = std::make_unique<TrackViewAreaCommander>(this, mEditorController.get());
    // The newest panel's station carries the drag-group messages.
    mPanelStation = TimelineHandler::GetPanelStation();
    // The name is kept in mPanelStation so that the destructor leaves the very station joined
    // here, even if a newer panel has appeared since. With an empty name nothing is joined or
    // left.
    if (!mPanelStation.empty()) AddListener(mPanelStation, this);
}

TrackViewArea::~TrackViewArea() {
    if (!mPanelStation.empty()) RemoveListener(mPanelStation, this);
    // The commander goes first because it holds a raw pointer to the controller.
    mCommander.reset();
    LeaveSequenceStation();
    LeavePlayerStation();
    // The stacks' rows hold the controller; they go before it.
    if (mVideoStack.IsCreated()) mVideoStack.Destroy();
}

// Clearing the name after leaving makes a second call harmless, so ReleasePlayer and the
// destructor can both end up here.
void TrackViewArea::LeavePlayerStation() {
    if (!mPlayerStation.empty()) RemoveListener(mPlayerStation, this);
    mPlayerStation = {};
}

void TrackViewArea::LeaveSequenceStation() {
    if (!mSequenceStation.empty()) RemoveListener(mSequenceStation, this);
    mSequenceStation = {};
}

std::int32_t TrackViewArea::ScrollBarWidth() const { return TrackScrollBar::GetDefaultSize(); }

// ---- life cycle

void TrackViewArea::Create(const ZAF::Point& /*origin*/, const ZAF::Size& size) {
    // The offscreen surface has the size of the view, so SetBoundsSelf has to build a new one at
    // every resize.
    mOffscreen = ZAF::DC(size.width, size.height, static_cast<int>(ZAF::GetScaleFactor()));
    SetDoubleBuffered(true);
    SetRefreshState(kRefreshFull);
    mTooltip->Create(ZAF::Rect::FromXYWH(0, 0, 1, 1), false);
    mVideoStack.Create(ZAF::Rect::FromXYWH(0, 0, size.width, size.height));
    mVideoStack.SetBoundsInTrackViewArea(ZAF::Rect::FromXYWH(0, 0, size.width, size.height));
    mVideoStack.Show();
    mLastMousePoint = ZAF::Point{-32000, -32000};
    // A nonzero id marks a running timer; DestroySelf kills the timer only then and sets the id
    // back to 0.
    mTimerID = 1;
    SetTimer(mTimerID, 200);
    WantsDragAndDropEvents(true);
    AddListener(QV::kStation_TitlerItemActivation, this);
}

void TrackViewArea::FinishCreateSelf(const ZAF::Rect& bounds) { Create(bounds.TopLeft(), bounds.GetSize()); }

void TrackViewArea::DestroySelf() {
    mTooltip->ShowTooltip(false);
    mTimelineTooltipShown = false;
    HideHoverToolTip();
    if (mTooltip->IsCreated()) mTooltip->Destroy();
    if (mVideoStack.IsCreated()) mVideoStack.Destroy();
    // Written directly, because SetRefreshState would refuse to leave the locked state for 0.
    mRefreshState = 0;
    if (mTimerID != 0) {
        KillTimer(mTimerID);
        mTimerID = 0;
    }
    WantsDragAndDropEvents(false);
    RemoveListener(QV::kStation_TitlerItemActivation, this);
}

void TrackViewArea::SetBoundsSelf(const ZAF::Rect& bounds) {
    // What was rendered at the old size is of no use now: the offscreen surface is rebuilt, the
    // playback surface is dropped and the video tracks count as unpainted.
    mOffscreen = ZAF::DC(bounds.Width(), bounds.Height(), static_cast<int>(ZAF::GetScaleFactor()));
    SetRefreshState(kRefreshFull);
    mPlaybackDC = ZAF::DC();
    mVideoTracksPainted = false;
    const ZAF::Rect rect = ZAF::Rect::FromXYWH(0, 0, bounds.Width(), bounds.Height());
    mVideoStack.SetBoundsInTrackViewArea(rect);
    // The tooltip is parked as a single pixel at the right edge of the header column, but one that
    // is showing stays where it is.
    if (!mTimelineTooltipShown) mTooltip->SetPositionAndSize(ZAF::Rect::FromXYWH(static_cast<std::int32_t>(mHeaderWidth), 0, 1, 1));
    // If the stack already has this rectangle, tracks and scroll bar are laid out directly;
    // otherwise the new bounds are set on the stack.
    if (mVideoStack.IsCreated() && mVideoStack.GetBounds() == rect) {
        mVideoStack.LayoutTracks(rect.Width(), rect.Height());
        mVideoStack.LayoutScrollBar();
    } else {
        mVideoStack.SetBounds(rect);
    }
}

// ---- binding

void TrackViewArea::SetSequence(SequenceRef sequence) {
    // The area counts as not idle while a real sequence is being bound; the last line of this
    // method sets the flag back.
    if (sequence) mIdle = false;
    mVideoTracksPainted = false;
    mAudioTracksPainted = false;
    // The old station is left before mSequence is replaced, so no message of the former sequence
    // is handled against the new one.
    LeaveSequenceStation();
    mSequence = std::move(sequence);
    // A new binding may warn again about read-only keys.
    mPropertyWriter.Reset();
    ReleasePlayer();
    if (mSequence) {
        InterfaceRef<TK::IProject> project = QV::GetProject();
        // The active project is preferred; the sequence's own project is used only if there is
        // none.
        if (!project) project = mSequence->GetProject();
        RUV::SequencePlayer::Create(mSequence, project, mPlayer);
        mEditorController->GetSelectionEditor().SetSelection(mSequence->GetSelection());
    }
    // A selected gap or keyframe belongs to the previous sequence, so both selections are dropped
    // even when the new sequence is null.
    mEditorController->GetSelectionEditor().ReleaseSelectedEmptyItem();
    mEditorController->GetControlPointEditor().ClearKeyframeSelection();
    mDividerPosition = 0.5f;
    if (mSequence) {
        InterfaceRef<TK::IProperties> properties(mSequence);
        if (!properties) throw qorcore::classref::NullInterfaceException();
        properties->PrepareProperties();
        TK::SerializeableValue<float> divider(0.5f);
        // A stored divider position wins. If the sequence has none, the default of 0.5 is written
        // to it, so the next binding finds a value.
        if (properties->GetValue(kPropAVDividerPosition, divider)) {
            mDividerPosition = divider.GetValue();
        } else {
            mPropertyWriter.WriteFloat(properties, kPropAVDividerPosition, 0.5f);
        }
    }
    // The stack is hidden while its bounds and sequence change and is shown again only when both
    // stacks have the new sequence.
    mVideoStack.Hide();
    const ZAF::Rect client = ClientRect();
    mVideoStack.SetBoundsInTrackViewArea(client);
    if (mVideoStack.IsCreated()) mVideoStack.SetBounds(client);
    mVideoStack.SetSequence(mSequence);
    mAudioStack.SetSequence(mSequence);
    if (mVideoStack.IsCreated()) mVideoStack.Show();
    if (mSequence) {
        // Without a player PlayerTime returns mCTI itself, so the comparison fails and the current
        // time stays as it was.
        const TickTime now = PlayerTime();
        if (now != mCTI) {
            mCTI = now;
            if (mTimePerPixel > 0.0) mVideoStack.UpdateHeaderKeyframeButtons();
        }
        // These cached points are what OnPropertiesChanged compares against to decide whether the
        // in/out range needs a redraw.
        mInPoint = QV::SequenceActions::GetInPoint(mSequence);
        mOutPoint = QV::SequenceActions::GetOutPoint(mSequence);
        InterfaceRef<TK::INotification> notification(mSequence);
        mSequenceStation = notification->GetStationName();
        AddListener(mSequenceStation, this);
        if (mPlayer) {
            mPlayerStation = mPlayer->GetStationID();
            AddListener(mPlayerStation, this);
        }
    }
    mIdle = true;
}

void TrackViewArea::ReleasePlayer() {
    if (!mPlayer) return;
    // The station is left while the player still exists; the early return above makes the call
    // harmless when there is no player.
    LeavePlayerStation();
    mPlayer.reset();
}

TickTime TrackViewArea::PlayerTime() const {
    if (!mPlayer) return mCTI;
    return mPlayer->GetIPlayer()->GetCurrentTime();
}

void TrackViewArea::SetInOutPoints() {
    TickTime start = qormediatypes::kTime_Invalid;
    TickTime end = qormediatypes::kTime_Invalid;
    SelectionEditor& selection = mEditorController->GetSelectionEditor();
    // A timed selection takes precedence and a selected gap is the fallback. With neither, both
    // times stay invalid and the sequence keeps its points.
    if (selection.HasTimedSelection()) {
        SelectionEditor::SelectionRef current;
        selection.GetCurrentSelection(current);
        InterfaceRef<TK::ITrackItemGroup> group(current);
        if (!group) throw qorcore::classref::NullInterfaceException();
        start = group->GetStart();
        end = group->GetEnd();
    } else {
        SelectionEditor::ItemRef gap;
        selection.GetSelectedEmptyItem(gap);
        if (gap) {
            start = gap->GetStart();
            end = gap->GetEnd();
        }
    }
    if (start == qormediatypes::kTime_Invalid || end == qormediatypes::kTime_Invalid || !mSequence) return;
    // Equal points are not written again, which spares the sequence a change that alters nothing.
    if (start == QV::SequenceActions::GetInPoint(mSequence) && end == QV::SequenceActions::GetOutPoint(mSequence)) return;
    QV::SequenceActions::SetInOutPoint(mSequence, start, end);
}

void TrackViewArea::UpdateDeletedRange() {
    // The range is cleared first, so a call without a selection group leaves no range behind and
    // GetDeletedRange returns false.
    mDeletedStart = qormediatypes::kTime_Invalid;
    mDeletedEnd = qormediatypes::kTime_Invalid;
    SelectionEditor::SelectionRef current;
    mEditorController->GetSelectionEditor().GetCurrentSelection(current);
    InterfaceRef<TK::ITrackItemGroup> group(current);
    if (!group) return;
    mDeletedStart = group->GetStart();
    mDeletedEnd = group->GetEnd();
}

bool TrackViewArea::GetDeletedRange(TickTime& start, TickTime& end) const {
    // On false the caller's start and end are left untouched.
    if (mDeletedStart == qormediatypes::kTime_Invalid || mDeletedEnd == qormediatypes::kTime_Invalid) return false;
    start = mDeletedStart;
    end = mDeletedEnd;
    return true;
}

// ---- accessors

void TrackViewArea::SetHeaderWidth(std::uint32_t width) {
    if (width == mHeaderWidth) return;
    mHeaderWidth = width;
    mVideoStack.SetHeaderWidth(static_cast<std::int32_t>(width));
}

void TrackViewArea::AdjustHeaderWidth(std::uint32_t width) {
    // This only asks the notifier for the width; mHeaderWidth changes when SetHeaderWidth is
    // called.
    if (mNotifier) mNotifier->AdjustHeaderWidth(static_cast<std::int32_t>(width));
}

void TrackViewArea::SetNotifier(Notifier* notifier) {
    mNotifier = notifier;
    mCommander->SetNotifier(notifier);
}

bool TrackViewArea::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                      std::wstring& text) {
    // The commander is asked first, then the rename command, then the base class, and the first to
    // answer ends the search. ObeyCommand uses the same order, so a command is carried out by the
    // handler that reported its status.
    if (mCommander->FindCommandStatus(id, enabled, checked, mark, text)) return true;
    if (FindRenameTrackStatus(id, enabled)) return true;
    return ZAF::SubView::FindCommandStatus(id, enabled, checked, mark, text);
}

bool TrackViewArea::ObeyCommand(const ZAF::Command& command) {
    if (mCommander->ObeyCommand(command)) return true;
    if (ObeyRenameTrack(command.GetID())) return true;
    return ZAF::SubView::ObeyCommand(command);
}

void TrackViewArea::SetVisibleTimeRange(TickTime viewStart, double secondsPerPixel, bool updateFeedback, bool /*second*/) {
    // The quiet path takes over the new start and scale without touching feedback, marquee or
    // current time line, and passes false to the stacks as their update flag.
    if (!updateFeedback) {
        mTimePerPixel = secondsPerPixel;
        mViewStart = viewStart;
        mAudioStack.SetVisibleTimeRange(viewStart, secondsPerPixel, false, false);
        mVideoStack.SetVisibleTimeRange(viewStart, secondsPerPixel, false, false);
        return;
    }
    // The drawn feedback goes with the old columns and comes back at the new ones.
    const QV::EdgeSnapInfoSet feedback = GetEditFeedback();
    if (!feedback.empty()) PaintEditFeedback(feedback, false);
    // An active marquee keeps its times: its corners are placed again at the new scale.
    TickTime anchorTime, currentTime;
    const std::int32_t header = static_cast<std::int32_t>(mHeaderWidth);
    if (mMarquee.active) {
        InvalidateForMarquee();
        // The corners become times under the old scale, before it is replaced. With a header of
        // 200, an anchor at x 300 and 0.1 seconds per pixel, the anchor lies 10 seconds after the
        // view start; at 0.05 seconds per pixel and the same start it is placed again at 200 + 200
        // = 400.
        anchorTime = mViewStart + TrackAreaTimeScale::PixelsToTime(mMarquee.anchor.x - header, mTimePerPixel);
        currentTime = mViewStart + TrackAreaTimeScale::PixelsToTime(mMarquee.current.x - header, mTimePerPixel);
    }
    // This has to run before the start and scale change, since the column to invalidate is
    // computed from them.
    InvalidateCTI();
    mTimePerPixel = secondsPerPixel;
    mViewStart = viewStart;
    mAudioStack.SetVisibleTimeRange(viewStart, secondsPerPixel, false, true);
    mVideoStack.SetVisibleTimeRange(viewStart, secondsPerPixel, false, true);
    if (mMarquee.active) {
        mMarquee.anchor.x = header + TrackAreaTimeScale::TimeToPixels(anchorTime - mViewStart, mTimePerPixel);
        mMarquee.current.x = header + TrackAreaTimeScale::TimeToPixels(currentTime - mViewStart, mTimePerPixel);
        InvalidateForMarquee();
    }
    if (!feedback.empty()) PaintEditFeedback(feedback, true);
}

TickTime TrackViewArea::GetSnapTolerance(std::uint32_t kind) const {
    // Zero means no snapping, either because it is switched off or because kind is not one of the
    // two indexes, 0 and 1. The tolerance is kept in pixels so that it feels the same at every
    // zoom: 10 pixels at 0.05 seconds per pixel give half a second.
    if (!mSnapping || kind > 1) return TickTime(0);
    return TrackAreaTimeScale::PixelsToTime(static_cast<double>(mSnapTolerances[kind]), mTimePerPixel);
}

void TrackViewArea::SetAudioFrameAlignment(std::uint32_t value) {
    mVideoStack.SetAudioFrameAlignment(static_cast<std::int32_t>(value));
    mAudioStack.SetAudioFrameAlignment(static_cast<std::int32_t>(value));
}

TrackViewArea::TrackRef TrackViewArea::GetTargetedTrack(const TK::MediaType& mediaType, std::int32_t& trackIndex) const {
    // Callers must have a sequence, as a null one throws. If no track is targeted the result is
    // empty and trackIndex is not written, so callers preset it; with several targeted tracks the
    // lowest index wins.
    if (!mSequence) throw qorcore::classref::NullInterfaceException();
    const auto group = mSequence->GetTrackGroup(mediaType);
    if (!group) return {};
    for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
        TrackRef track = group->GetTrack(i);
        if (track && QV::SequenceActions::GetTargeted(track)) {
            trackIndex = i;
            return track;
        }
    }
    return {};
}

ZAF::Rect TrackViewArea::GetTrackRect(std::int32_t trackIndex, const TK::MediaType& mediaType) const {
    // Every media type other than video is looked up as audio. Both kinds are searched in the
    // video stack, and a track without a row gives an empty rectangle.
    const std::uint32_t kind = mediaType == TK::kMediaType_Video ? TrackTypeViewArea::kKindVideo : TrackTypeViewArea::kKindAudio;
    if (TrackView* row = mVideoStack.FindTrackView(kind, trackIndex)) return row->ClientRect(true);
    return ZAF::Rect{};
}

// ---- current time

std::int32_t TrackViewArea::GetCTIPosition() const {
    // With a header of 200, a view start of 10 seconds, a current time of 12 seconds and 0.05
    // seconds per pixel this gives 200 + 40 = 240. GetCTIAbsolutePosition counts from time zero
    // instead and gives 440.
    return static_cast<std::int32_t>(mHeaderWidth) + TrackAreaTimeScale::TimeToPixels(mCTI - mViewStart, mTimePerPixel);
}

std::int32_t TrackViewArea::GetCTIAbsolutePosition() const {
    return static_cast<std::int32_t>(mHeaderWidth) + TrackAreaTimeScale::TimeToPixels(mCTI, mTimePerPixel);
}

bool TrackViewArea::IsCTIVisible() const {
    const std::int32_t visibleWidth = GetSize().width - ScrollBarWidth() - static_cast<std::int32_t>(mHeaderWidth);
    const TickTime span = TrackAreaTimeScale::PixelsToTime(visibleWidth, mTimePerPixel);
    // Both ends count as visible.
    return mViewStart <= mCTI && mCTI <= mViewStart + span;
}

bool TrackViewArea::IsCTIAtCenter() const {
    const std::int32_t visibleWidth = GetSize().width - ScrollBarWidth() - static_cast<std::int32_t>(mHeaderWidth);
    // The comparison uses the column last painted, not the one the current time would have now.
    // For a width of 1015, a scroll bar of 15 and a header of 200, the centre is 200 + 400 = 600.
    return static_cast<std::int32_t>(mHeaderWidth) + static_cast<std::int32_t>(visibleWidth * 0.5) == mPaintedCTIX;
}

bool TrackViewArea::IsNearCTI(const ZAF::Point& p) const {
    if (!mSequence) return false;
    const TickTime playerTime = mPlayer ? PlayerTime() : TickTime(0);
    // The column counts from the view start without the header width, so p.x has to be measured
    // the same way. Widening to 64 bits before the subtraction keeps two distant columns from
    // overflowing a 32-bit difference.
    const std::int64_t column = static_cast<std::int64_t>(TrackAreaTimeScale::TimeToPixels(playerTime, mTimePerPixel)) -
                                TrackAreaTimeScale::TimeToPixels(mViewStart, mTimePerPixel);
    const std::int64_t clamped = std::clamp<std::int64_t>(column, -TrackAreaTimeScale::kPixelClamp, TrackAreaTimeScale::kPixelClamp);
    // The point may be at most 5 pixels away on either side.
    return std::llabs(p.x - clamped) < 6;
}

std::int32_t TrackViewArea::GetSplitClipIconRect(ZAF::Rect& rect, std::int32_t x) const {
    // A negative x stands for the column of the current time. The icon's left edge sits on the
    // column, and it is centred vertically: a height of 400 and an icon height of 20 give a top of
    // 190.
    if (x < 0) x = GetCTIPosition();
    const std::int32_t top = (GetSize().height - mSplitClipIconSize.height) / 2;
    rect = ZAF::Rect::FromXYWH(x, top, mSplitClipIconSize.width, mSplitClipIconSize.height);
    return top;
}

void TrackViewArea::InvalidateCTIColumn(std::int32_t x) {
    const std::int32_t clipRight = GetSize().width - ScrollBarWidth();
    // Columns under the header or the scroll bar are ignored, and so is the icon that would hang
    // on them.
    if (x < static_cast<std::int32_t>(mHeaderWidth) || x >= clipRight) return;
    InvalidateRect(ZAF::Rect::FromXYWH(x, 0, 1, GetSize().height));
    if (mShowSplitClipIcon) {
        ZAF::Rect icon;
        GetSplitClipIconRect(icon, x);
        // The workflow steps that point at the icon draw a frame 10 pixels around it.
        const LD::LodestepManager* lodestep = LD::LodestepManager::Instance();
        if (lodestep && lodestep->IsActive() &&
            (lodestep->GetWorkflowStepID() == 1156 || lodestep->GetWorkflowStepID() == 1354))
            icon = ZAF::Rect{icon.left - 10, icon.top - 10, icon.right + 10, icon.bottom + 10};
        InvalidateRect(icon);
    }
}

void TrackViewArea::InvalidateCTI() {
    if (mTimePerPixel == 0.0 || !IsCTIVisible()) return;
    InvalidateCTIColumn(GetCTIPosition());
    // The line may have moved since the last paint, so the column it was painted at is invalidated
    // along with the new one; otherwise the old line would stay on screen.
    InvalidateCTIColumn(mPaintedCTIX);
    SetRefreshState(kRefreshPartial);
}

void TrackViewArea::ShowSplitClipIcon(bool show, bool force) {
    if (show == mShowSplitClipIcon) {
        // With force an unchanged state still repaints the line and its icon.
        if (force) InvalidateCTI();
        return;
    }
    if (!show) {
        // Invalidated while the icon still counts, so its area is repainted without it.
        InvalidateCTI();
        mShowSplitClipIcon = false;
    } else {
        // The flag is set first because InvalidateCTIColumn includes the icon's area only while it
        // is set.
        mShowSplitClipIcon = true;
        InvalidateCTI();
    }
}

// ---- hand-ons

void TrackViewArea::SetStatusText(Utf16String text) {
    if (mTimelineView) mTimelineView->SetStatusText(std::move(text));
}

void TrackViewArea::ClearStatusText() {
    if (mTimelineView) mTimelineView->ClearStatusText();
}

void TrackViewArea::SetCursorTime(TickTime time) {
    if (mTimelineView) mTimelineView->SetCursorTime(mSequence, time);
}

void TrackViewArea::EnterScrubMode() {
    if (mTimelineView) mTimelineView->EnterScrubMode();
}

void TrackViewArea::GetWorkInOut(TickTime& start, TickTime& end) const {
    // Both times are preset to invalid, so without a timeline view the caller gets no work area
    // instead of leftover values.
    start = qormediatypes::kTime_Invalid;
    end = qormediatypes::kTime_Invalid;
    if (mTimelineView) mTimelineView->GetWorkArea(start, end);
}

bool TrackViewArea::IsObjectTrackingMode() const { return mTimelineView && mTimelineView->IsObjectTrackingMode(); }

void TrackViewArea::SetTool(std::int32_t tool) { mEditorController->GetToolManager().SetTool(tool); }

std::int32_t TrackViewArea::GetTool() const { return mEditorController->GetToolManager().GetTool(); }

void TrackViewArea::SetEditingEnabled(bool enabled, bool /*second*/) {
    if (mEditorController) mEditorController->SetEdgeEditorsEnabled(enabled);
}

bool TrackViewArea::IsEditingWithTool160() const { return mEditorController && mEditorController->IsEditingWithTool160(); }

bool TrackViewArea::IsMouseOperationInProgress() const {
    if (!mEditorController) return false;
    if (mMarquee.active) return true;
    // An edit with tool 900 does not count by itself, but the keyframe and drag checks below still
    // apply to it.
    if (mEditorController->IsEditing() && mEditorController->GetEditingTool() != 900) return true;
    if (mEditorController->GetControlPointEditor().IsDraggingKeyframes()) return true;
    return mEditorController->GetDragAndDropEditor().GetDragKind() != 0;
}

bool TrackViewArea::HasAnySelection() const {
    SelectionEditor& selection = mEditorController->GetSelectionEditor();
    SelectionEditor::ItemRef gap;
    selection.GetSelectedEmptyItem(gap);
    // A selected gap counts as a selection even though it holds no clip.
    return selection.HasTimedSelection() || static_cast<bool>(gap);
}

void TrackViewArea::RefreshSelection() { mEditorController->GetSelectionEditor().NotifySelectionChanged(); }

void TrackViewArea::ScrollTracksVertically(std::int32_t amount) {
    if (mVideoStack.IsCreated()) mVideoStack.ScrollByWheel(amount);
}

bool TrackViewArea::MouseWheelSelf(const ZAF::Point& /*p*/, const ZAF::KeyModifiers& /*mods*/, int delta) {
    ScrollTracksVertically(delta);
    return true;
}

void TrackViewArea::SetPlaybackDrawingMode(bool on) {
    if (on == mPlaybackDrawingMode) return;
    if (on) {
        mPlaybackDC = ZAF::DC();
    } else {
        // Leaving the mode resets the rows to mode 0; entering it only drops the old playback
        // surface.
        mVideoStack.SetPlaybackDrawingMode(0, 0);
    }
    mPlaybackDrawingMode = on;
}

void TrackViewArea::SetTracksPainted(bool painted, const TK::MediaType& mediaType) {
    if (mediaType == TK::kMediaType_Video) {
        // Only video and audio have a painted flag; other media types are ignored here and read as
        // unpainted in GetTracksPainted.
        mVideoTracksPainted = painted;
    } else if (mediaType == TK::kMediaType_Audio) {
        mAudioTracksPainted = painted;
    }
}

bool TrackViewArea::GetTracksPainted(const TK::MediaType& mediaType) const {
    if (mediaType == TK::kMediaType_Video) return mVideoTracksPainted;
    if (mediaType == TK::kMediaType_Audio) return mAudioTracksPainted;
    return false;
}

bool TrackViewArea::AddTimeRangePoint(TickTime time) {
    // The first point only stores the start. The second completes the range, puts it in order and
    // returns true: points at 8 and then 3 seconds give 3 to 8. Further points change nothing but
    // the count and return false.
    ++mRangePointCount;
    if (mRangePointCount == 1) {
        mRangeStart = time;
        return false;
    }
    if (mRangePointCount == 2) {
        mRangeEnd = time;
        if (mRangeEnd < mRangeStart) std::swap(mRangeStart, mRangeEnd);
        return true;
    }
    return false;
}

void TrackViewArea::RequestRefresh() {
    // While locked, not even the invalidation happens.
    if (mRefreshState == kRefreshLocked) return;
    Invalidate();
    SetRefreshState(kRefreshFull);
}

std::uint32_t TrackViewArea::SetRefreshState(std::uint32_t state) {
    const std::uint32_t previous = mRefreshState;
    // A locked state yields only to state 1, and a pending full refresh is not lowered to a
    // partial one, so InvalidateCTI cannot shrink work already requested. The returned value is
    // the state before the call, whether or not it changed.
    if (previous == kRefreshLocked && state != 1) return previous;
    if (previous == kRefreshFull && state == kRefreshPartial) return previous;
    mRefreshState = state;
    return previous;
}

// ---- tracking lines

// A vertical tracking follows y (the line is drawn across, horizontally); otherwise it follows x.
void TrackViewArea::StartTrackingLine(const ZAF::Point& p, std::uint8_t modifiers, bool vertical, std::int32_t minimum,
                                      std::int32_t maximum) {
    // A second start is ignored until EndTrackingLine has ended the running line.
    if (mTrackingLine.active) return;
    mTrackingLine = TrackingLine{true, p, p, modifiers, vertical, minimum, maximum};
    mTrackingModifiers = modifiers;
    InvalidateTrackingLine();
}

void TrackViewArea::ContinueTrackingLine(const ZAF::Point& p, std::uint8_t /*modifiers*/) {
    if (!mTrackingLine.active) return;
    const bool vertical = mTrackingLine.vertical;
    // Only the followed coordinate is limited to the range, and minimum must not exceed maximum,
    // as std::clamp requires.
    const std::int32_t followed = std::clamp(vertical ? p.y : p.x, mTrackingLine.minimum, mTrackingLine.maximum);
    if (followed == (vertical ? mTrackingLine.current.y : mTrackingLine.current.x)) return;
    // The band is invalidated at the old place and again at the new one, because TrackingLineRect
    // is derived from the current point.
    InvalidateTrackingLine();
    mTrackingLine.current = vertical ? ZAF::Point{p.x, followed} : ZAF::Point{followed, p.y};
    InvalidateTrackingLine();
}

void TrackViewArea::EndTrackingLine(const ZAF::Point& p, std::uint8_t /*modifiers*/, std::int32_t& distance) {
    distance = 0;
    if (!mTrackingLine.active) return;
    // This must come before active is cleared, since an inactive line has an empty rectangle and
    // would stay on screen.
    InvalidateTrackingLine();
    const bool vertical = mTrackingLine.vertical;
    const std::int32_t from = vertical ? mTrackingLine.start.y : mTrackingLine.start.x;
    const std::int32_t to = std::clamp(vertical ? p.y : p.x, mTrackingLine.minimum, mTrackingLine.maximum);
    // The end point is clamped but the start is not. A start at 100 with a range of 80 to 150 and
    // a release at 170 gives 150 - 100 = 50.
    distance = to - from;
    mTrackingLine.active = false;
}

ZAF::Rect TrackViewArea::TrackingLineRect() const {
    if (!mTrackingLine.active) return ZAF::Rect{};
    const ZAF::Rect client = ClientRect();
    const std::int32_t header = static_cast<std::int32_t>(mHeaderWidth);
    if (mTrackingLine.vertical) {
        const std::int32_t y = mTrackingLine.current.y;
        // The band covers 5 pixels, two on each side of the line; one that would reach above the
        // top edge is left out altogether.
        if (y - 2 < 0) return ZAF::Rect{};
        // In playback drawing mode the line stays off the content area: a horizontal one is cut at
        // the header's right edge, and an upright one beyond that edge is not drawn.
        const std::int32_t right = mPlaybackDrawingMode ? std::min(client.right, header) : client.right;
        return ZAF::Rect{client.left, y - 2, right, y + 3};
    }
    const std::int32_t x = mTrackingLine.current.x;
    if (mPlaybackDrawingMode && x > header) return ZAF::Rect{};
    return ZAF::Rect{x - 2, client.top, x + 3, client.bottom};
}

void TrackViewArea::InvalidateTrackingLine() {
    const ZAF::Rect band = TrackingLineRect();
    if (!band.IsEmpty()) InvalidateRect(band);
}

void TrackViewArea::DrawTrackingLine(ZAF::DC& dc) {
    const ZAF::Rect band = TrackingLineRect();
    // Inverting the pixels keeps the line visible on any background, and inverting the same band
    // twice restores it.
    if (!band.IsEmpty()) dc.InvertRect(band);
}

// ---- messages

void TrackViewArea::ReceiveMessage(const qorcore::messaging::Message& message) {
    using qorcore::messaging::MessageCast;
    if (auto* m = MessageCast<YM::PlayerPositionChangedMessage>(message)) {
        // Header buttons are refreshed only for kind 5, and only once a time range has set the
        // scale.
        if (m->kind == 5 && mTimePerPixel > 0.0) mVideoStack.UpdateHeaderKeyframeButtons();
    } else if (MessageCast<TK::PropertiesChangedMessage>(message)) {
        OnPropertiesChanged(message);
    } else if (auto* m = MessageCast<QV::SequenceTargetTrackChangedMessage>(message)) {
        OnTargetChanged(m->track);
    } else if (auto* m = MessageCast<QV::SelectClipInSequenceMessage>(message)) {
        // The message names its sequence, so an area showing a different one leaves its selection
        // alone.
        if (IsSameObject(m->sequence, mSequence)) mEditorController->GetSelectionEditor().SelectOnly(m->item, 0);
    } else if (auto* m = MessageCast<RUV::PlayerRecordEnableStateChanged>(message)) {
        // The player is set only if its state differs, so a message that repeats the present state
        // causes no further change.
        if (mPlayer && mPlayer->IsRecordEnabled() != m->recordEnabled) mPlayer->SetRecordEnabled(m->recordEnabled);
    } else if (auto* m = MessageCast<NotifyDragGroupInfoMessage>(message)) {
        OnDragGroupInfo(m->group, m->time, m->trackIndex, m->mediaType, m->flags);
    } else if (MessageCast<NotifyStopDragGroupMessage>(message)) {
        mEditorController->GetDragAndDropEditor().EndDragGroup();
        // An empty group removes the feedback still drawn for the drag that has just ended.
        ShowDropGroupFeedback({});
    } else if (MessageCast<YM::PlayerIsPlayingMessage>(message)) {
        mPlaying = true;
    } else if (MessageCast<YM::PlayerIsStoppedMessage>(message)) {
        mPlaying = false;
        if (mTimePerPixel > 0.0) mVideoStack.UpdateHeaderKeyframeButtons();
    }
}

void TrackViewArea::OnPropertiesChanged(const qorcore::messaging::Message& message) {
    // The cast result is used without a check, so this may only be called with a
    // PropertiesChangedMessage, as ReceiveMessage does.
    const auto& changes = qorcore::messaging::MessageCast<TK::PropertiesChangedMessage>(message)->changes;
    const bool ours = std::any_of(changes.begin(), changes.end(),
                                  [&](const auto& change) { return IsSameObject(change.first, mSequence); });
    if (!ours) return;
    const TickTime now = PlayerTime();
    // A change to the sequence's properties also serves to catch up with the player's time, before
    // the in/out points are looked at.
    if (now != mCTI) {
        mCTI = now;
        mVideoStack.UpdateHeaderKeyframeButtons();
    }
    if (!mSequence) return;
    const TickTime in = QV::SequenceActions::GetInPoint(mSequence);
    const TickTime out = QV::SequenceActions::GetOutPoint(mSequence);
    // Other property changes end here, so only a moved in or out point costs a redraw.
    if (in == mInPoint && out == mOutPoint) return;
    mInPoint = in;
    mOutPoint = out;
    std::int32_t index = -1;
    // Only the targeted row of each kind is redrawn. Audio rows in keyframe display are skipped
    // further down.
    if (GetTargetedTrack(TK::kMediaType_Video, index)) {
        if (TrackView* row = mVideoStack.FindTrackView(TrackTypeViewArea::kKindVideo, index))
            if (row->GetContentView()) row->GetContentView()->RedrawInOutRange();
    }
    index = -1;
    if (GetTargetedTrack(TK::kMediaType_Audio, index)) {
        if (TrackView* row = mVideoStack.FindTrackView(TrackTypeViewArea::kKindAudio, index))
            if (!row->UsesKeyframeDisplay() && row->GetContentView()) row->GetContentView()->RedrawInOutRange();
    }
}

// The flag is read from the track and not from the message, so the same path serves a track that
// gained its target and one that lost it. A track without a row here is ignored.
void TrackViewArea::OnTargetChanged(const TrackRef& track) {
    if (!track) return;
    // Every row lives in the video stack, audio rows included, so that is where the row is found.
    if (TrackView* row = mVideoStack.FindTrackViewForTrack(track)) row->SetTargeted(QV::SequenceActions::GetTargeted(track));
}

}  // namespace Vantrel
