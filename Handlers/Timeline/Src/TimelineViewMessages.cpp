/*
 * ReceiveMessage tests a message against one type after another, by ID or by cast, and the first
 * match passes its content to a handler. Several handlers follow one pattern: ignore what concerns
 * another sequence or item, compare the new value with a cached member, and touch the sub-views
 * only on a real change. OnSequenceInfoChanged and OnTrackItemChanged together decide how long the
 * view holds the global adjustment layer. The checks of mSubViewsCreated and of sub-view pointers
 * let messages arrive before the sub-views exist.
 */
#include "TimelineView.h"
#include "TimelineViewSupport.h"
#include "LD/LodestepManager.h"

// The timeline view: messages of the model, the player and its sub-views.
namespace Vantrel {

using namespace timelineview;

// ---------------------------------------------------------------- messages

void TimelineView::OnPlayerIsStopped() {
    if (mTrackViewArea) mTrackViewArea->SetPlaybackDrawingMode(false);
    // ReceiveMessage sets 1 for playing and 2 for recording; WantsPanEvents looks only for 1.
    mPlayerState = 5;
    if (mPlayScrollMode == 2 && mTrackViewArea) {
        // In scroll mode 2 the track area is given the view's own base time and zoom again once
        // playback ends, and is then redrawn. The mode is the one read when playing or recording
        // began.
        mTrackViewArea->SetVisibleTimeRange(mVisibleBaseTime, mTimePerPixel, true, false);
        mTrackViewArea->SetRefreshState(2);
        mTrackViewArea->Invalidate();
    }
}

void TimelineView::ReadPlayScrollMode() {
    // Read at each start of playing or recording, so a changed preference takes effect with the
    // next start and not in the middle of a run.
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
    // Until the work bar counts as adjusted, the work area follows the sequence from zero to its
    // own end time, without the padding the time bar gets.
    if (!QV::SequenceActions::GetWorkBarAdjustedValue(mSequence)) {
        QV::SequenceActions::FollowWithWorkArea(mSequence, qormediatypes::kTime_Zero, mSequence->GetEndTime());
    }
}

void TimelineView::OnMarkersChanged(const InterfaceRef<TK::IMarkers>& markers) {
    if (!mSequence || !mSubViewsCreated) return;
    InterfaceRef<TK::IMarkerOwner> owner(mSequence);
    if (!owner) throw NullInterfaceException();
    // The message names a markers object and not a sequence, so it is matched against the one this
    // view's sequence owns.
    if (!IsSameObject(owner->GetMarkers(), markers)) return;
    const bool shown = mBeatTrackViewArea->CountBeatMarkers() != 0;
    // Only a change between none and some matters: going from 0 to 1 beat markers shows the track,
    // going from 1 to 2 changes nothing here.
    if (shown == mBeatTrackShown) return;
    mBeatTrackShown = shown;
    mBeatTrackViewArea->Show(shown);
    // Applying the unchanged size again lays out the sub-views with or without the beat track,
    // which is why the flag is set first.
    SetSizeSelf(mLastSize);
}

void TimelineView::OnProjectSettingsChanged() {
    InterfaceRef<TK::IProject> project = QV::GetProject();
    if (!project) throw NullInterfaceException();
    const TK::ProjectSettings settings = project->GetSettings();
    if (mSequence) ConfigureTimecodeEntry(mSequence);
    const auto video = static_cast<std::int32_t>(settings.videoTimeDisplay);
    const auto audio = static_cast<std::int32_t>(settings.audioTimeDisplay);
    if (video != mVideoTimeDisplay || audio != mAudioTimeDisplay) {
        mVideoTimeDisplay = video;
        mAudioTimeDisplay = audio;
        if (mSubViewsCreated) {
            mTimeBarArea->ApplyProjectTimeDisplay();
            mTrackViewArea->RequestRefresh();
        }
    }
    // Stays in use when a dimension or the pixel aspect ratio is not positive, which also rules
    // out a division by zero.
    double aspect = 1.35;
    // The cast forces floating-point division: 1920 by 1080 with a pixel aspect ratio of 1 gives
    // about 1.78, where integers would give 1.
    if (settings.frameWidth > 0 && settings.frameHeight > 0 && settings.pixelAspectRatio > 0.0)
        aspect = static_cast<double>(settings.frameWidth) / settings.frameHeight * settings.pixelAspectRatio;
    if (aspect != mFrameAspect) {
        mFrameAspect = aspect;
        if (mSubViewsCreated) mTrackViewArea->SetFrameAspectRatio(aspect);
    }
}

// ---------------------------------------------------------------- the adjustment layer

void TimelineView::DropAdjustmentLayer() {
    // The station is derived from the layer, so the listener has to go before the reference is
    // reset.
    msg::RemoveListener(LayerStation(mGlobalAdjustmentLayer), this);
    mGlobalAdjustmentLayer.Reset();
    const auto active = QV::GetActiveSequence();
    InterfaceRef<TK::IProperties> properties(active);
    if (!properties) return;
    // A read-only key gets the warning instead of the write.
    TK::SetPropertyValue(properties, qorcore::utility::ImmutableString("QV.AdjustmentLayerAdjusted"), true, true);
    TK::SetPropertyValue(properties, qorcore::utility::ImmutableString("QV.ShowALProperties"), false, true);
}

void TimelineView::OnSequenceInfoChanged(const InterfaceRef<TK::ISequence>& sequence) {
    const InterfaceRef<TK::ITrackItem> layer = QV::AdjustmentLayerUtils::GetGlobalAdjustmentLayer(QV::GetActiveSequence());
    // Covers both a vanished and a replaced layer. After a replacement the member is empty, so the
    // block below adopts the new layer within the same call.
    if (mGlobalAdjustmentLayer && (!layer || !IsSameObject(layer, mGlobalAdjustmentLayer))) DropAdjustmentLayer();
    if (layer) {
        // A replaced layer is taken and joined at once; the one already held asks for no new fit.
        if (!mGlobalAdjustmentLayer) {
            mNotifier->AutoFitAdjustmentLayer(layer);
            mGlobalAdjustmentLayer = layer;
            msg::AddListener(LayerStation(layer), this);
        }
    }
    OnSequenceChanged(sequence);
}

void TimelineView::OnTrackItemChanged(const InterfaceRef<TK::ITrackItem>& item) {
    // Only the held layer matters; a change with no item and no held layer is nothing to follow.
    if (!mGlobalAdjustmentLayer || !item || !IsSameObject(item, mGlobalAdjustmentLayer)) return;
    // Starting from the extremes lets an untouched kTime_Max in start show that no range was
    // found.
    TickTime start = qormediatypes::kTime_Max;
    TickTime end = qormediatypes::kTime_Min;
    QV::AdjustmentLayerUtils::GetSequenceStartEnd(QV::GetActiveSequence(), start, end, mGlobalAdjustmentLayer);
    if (start == end || start == qormediatypes::kTime_Max) return;
    // A held layer that no longer matches the range is released and the sequence marked: with a
    // range of 0 to 20 seconds, a layer trimmed to end at 15 is dropped.
    if (mGlobalAdjustmentLayer->GetStart() != start || mGlobalAdjustmentLayer->GetEnd() != end) DropAdjustmentLayer();
}

// ---------------------------------------------------------------- small handlers

void TimelineView::OnClipSelectionChanged(const InterfaceRef<TK::ISequence>& sequence) {
    const auto active = QV::GetActiveSequence();
    if (!active || !sequence || !IsSameObject(sequence, active) || !mTrackViewArea) return;
    LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    // A selection change in the active sequence takes down the hint of step 1304; other steps keep
    // theirs.
    if (workflow && workflow->IsActive() && workflow->GetWorkflowStepID() == 1304) {
        mTrackViewArea->SetPaintHighlight(false);
        if (workflow->GetArrowWindow()->IsShown()) workflow->GetArrowWindow()->HideArrowWindow();
    }
}

void TimelineView::OnExitObjectTracking() {
    if (!mObjectTrackingMode) return;
    const auto sequence = mTrackViewArea ? mTrackViewArea->GetSequence() : mSequence;
    msg::BroadcastMessage(StationOf(InterfaceRef<qorcore::classref::Unknown>(sequence)), QV::DeselectFilterMessage());
    mObjectTrackingMode = false;
}

void TimelineView::OnSubWorkspaceLoading(std::uint32_t kind) {
    // Kind 1 allows the hints, and so does kind 0 unless it directly follows kind 2; the rest
    // withdraw them. After a 2, the first 0 still withdraws them and a second 0 allows them,
    // because mLastSubWorkspaceKind is 0 by then.
    if (kind != 1 && (kind != 0 || mLastSubWorkspaceKind == 2)) {
        OnExitObjectTracking();
        mSelectionHintsAllowed = false;
        OnClipSelectionChanged(mSequence);
    } else if (!mSelectionHintsAllowed) {
        mSelectionHintsAllowed = true;
        OnClipSelectionChanged(mSequence);
    }
    mLastSubWorkspaceKind = kind;
}

void TimelineView::OnPropertiesChanged(const TK::PropertiesChangedMessage& changes) {
    if (!mSequence) return;
    for (const auto& change : changes.changes) {
        if (!IsSameObject(change.first, mSequence)) continue;
        // The alignment is checked whichever key of the sequence changed, and the cached value
        // keeps several changes in one message from applying the same alignment repeatedly.
        const std::uint32_t f = QV::SequenceActions::GetFrameAlignment(mSequence);
        if (f != mFrameAlignment) {
            mFrameAlignment = f;
            ApplyFrameAlignment(f);
        }
        // Turns the property change into a message of its own, which ReceiveMessage handles by
        // giving the timecode entry its new offset.
        if (change.second == qorcore::utility::ImmutableString("QV.ZeroPoint"))
            msg::BroadcastMessage(StationOf(AsUnknown(mSequence)), QV::SequenceZeroPointChangedMessage());
    }
}

// ---------------------------------------------------------------- the dispatcher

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
    } else if (const auto* props = msg::MessageCast<TK::PropertiesChangedMessage>(message)) {
        OnPropertiesChanged(*props);
    } else if (const auto* item = msg::MessageCast<TK::TrackItemChangedMessage>(message)) {
        OnTrackItemChanged(item->item);
    } else if (const auto* changed = msg::MessageCast<TK::SequenceChangedMessage>(message)) {
        OnSequenceChanged(changed->sequence);
    } else if (const auto* info = msg::MessageCast<TK::SequenceInfoChangedMessage>(message)) {
        OnSequenceInfoChanged(info->sequence);
    } else if (const auto* navigate = msg::MessageCast<QV::NavigateSequenceMessage>(message)) {
        if (mSequenceInitialized && mCommander) mCommander->HandleNavigation(navigate->sequence, navigate->kind);
    } else if (id == TK::ProjectSettingsChangedMessage::ID()) {
        OnProjectSettingsChanged();
    } else if (id == TK::PreferencesLabelColorsChangedMessage::ID()) {
        // The cache is cleared first, or the refresh could draw with the old label colours.
        ClearTimelineColorByNameCache();
        if (mSubViewsCreated && mTrackViewArea) mTrackViewArea->RequestRefresh();
    } else if (id == QV::SequenceZeroPointChangedMessage::ID()) {
        if (mTimecodeEntry && mSequence) mTimecodeEntry->SetOffsetTime(QV::SequenceActions::GetZeroPoint(mSequence));
    } else if (id == ZAF::ThemeChangedMessage::ID()) {
        RefreshLayout();
    } else if (const auto* selection = msg::MessageCast<QV::SequenceClipSelectionChangedMessage>(message)) {
        OnClipSelectionChanged(selection->sequence);
    } else if (const auto* tracking = msg::MessageCast<QV::ObjectTrackingModeChangedMessage>(message)) {
        if (mTrackViewArea) mTrackViewArea->SetEditingEnabled(!tracking->on, tracking->second);
    } else if (id == QV::ExitObjectTrackingMessage::ID()) {
        OnExitObjectTracking();
    } else if (id == QV::Pareway::ParewayModeChanged::ID()) {
        const QV::Pareway::ParewayManager* pareway = QV::Pareway::GetParewayManagerInstance();
        // Only leaving the mode counts; it is treated like a selection change and can therefore
        // end the hint of step 1304.
        if (pareway && !pareway->IsParewayModeOn()) OnClipSelectionChanged(mSequence);
    } else if (const auto* loading = msg::MessageCast<ZAF::SubWorkspaceLoadingMessage>(message)) {
        OnSubWorkspaceLoading(loading->kind);
    } else if (id == SequenceDurationChangedMessage::ID()) {
        OnSequenceDurationChanged();
    } else if (const auto* fit = msg::MessageCast<AutoFitAdjustmentLayerMessage>(message)) {
        QV::AdjustmentLayerUtils::AutoFitAdjustmentLayer(QV::GetActiveSequence(), fit->GetTrackItem());
    } else if (const auto* scroll = msg::MessageCast<ZAF::ScrollHorizontalMessage>(message)) {
        OnScrollHorizontal(scroll->event, scroll->position);
    } else if (const auto* markers = msg::MessageCast<TK::MarkersChangedMessage>(message)) {
        OnMarkersChanged(markers->markers);
    } else if (ZAF::IsWorkAreaMessage(message)) {
        if (mBeatTrackShown && mBeatTrackViewArea) mBeatTrackViewArea->Invalidate();
        if (mTrackViewArea) mTrackViewArea->Invalidate();
    } else if (id == ActivatePlayerMessage::ID()) {
        OnActivatePlayer();
    } else if (const auto* slider = msg::MessageCast<RUV::FilterViewZoomSliderChanged>(message)) {
        OnZoomSliderChanged(slider->position, slider->maximum);
    } else if (const auto* title = msg::MessageCast<QV::TitleTrackDurationChangedMessage>(message)) {
        OnTitleTrackDurationChanged(title->seconds);
    } else if (id == RUV::ShowRemixToolTipMessage::ID()) {
        ShowRemixToolTip();
    }
    // YM::PlayerDroppedFrameMessage, ZAF::ViewLoadedMessage, RUV::ShowCTIWindowMessage and every
    // other message: nothing.
}

}  // namespace Vantrel
