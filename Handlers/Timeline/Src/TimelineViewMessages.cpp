#include "TimelineView.h"
#include "TimelineViewSupport.h"

// The timeline view: messages of the model, the player and its sub-views.
namespace Vantrel {

using namespace timelineview;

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
        QV::SequenceActions::FollowWithWorkArea(mSequence, qormediatypes::kTime_Zero, mSequence->GetEndTime());
    }
}

void TimelineView::OnMarkersChanged(const InterfaceRef<TK::IMarkers>& markers) {
    if (!mSequence || !mSubViewsCreated) return;
    InterfaceRef<TK::IMarkerOwner> owner(mSequence);
    if (!owner) throw NullInterfaceException();
    if (!IsSameObject(owner->GetMarkers(), markers)) return;
    const bool shown = mBeatTrackViewArea->CountBeatMarkers() != 0;
    if (shown == mBeatTrackShown) return;
    mBeatTrackShown = shown;
    mBeatTrackViewArea->Show(shown);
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
    double aspect = 1.35;
    if (settings.frameWidth > 0 && settings.frameHeight > 0 && settings.pixelAspectRatio > 0.0)
        aspect = static_cast<double>(settings.frameWidth) / settings.frameHeight * settings.pixelAspectRatio;
    if (aspect != mFrameAspect) {
        mFrameAspect = aspect;
        if (mSubViewsCreated) mTrackViewArea->SetFrameAspectRatio(aspect);
    }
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
    } else if (id == TK::ProjectSettingsChangedMessage::ID()) {
        OnProjectSettingsChanged();
    } else if (id == SequenceDurationChangedMessage::ID()) {
        OnSequenceDurationChanged();
    } else if (const auto* markers = msg::MessageCast<TK::MarkersChangedMessage>(message)) {
        OnMarkersChanged(markers->markers);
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
