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
