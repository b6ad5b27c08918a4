/*
 * Ties the view to a sequence, to that sequence's player and to the timecode entry. SetSequence
 * only swaps the reference and listeners and flags a restore; BindPlayer fetches the matching
 * player and can scroll to its playhead. Activation reaches the player in two ways: ActivateSelf
 * calls OnActivatePlayer directly, while NowOnDuty posts a message whose handler calls it.
 */
#include "TimelineView.h"
#include "TimelineViewSupport.h"

// The timeline view: sequence binding, player and timecode entry.
namespace Vantrel {

using namespace timelineview;

// ---------------------------------------------------------------- sequence, player, timecode

void TimelineView::SetSequence(const InterfaceRef<TK::ISequence>& sequence) {
    if (IsSameObject(sequence, mSequence)) return;
    if (mSequence) {
        // The stations are derived from the sequence, so the listeners go before mSequence is
        // replaced.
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
    ApplyShortcutContext();
}

void TimelineView::OnActivatePlayer() {
    if (!mPlayer) return;
    auto player = mPlayer->GetIPlayer();
    if (!player) throw NullInterfaceException();
    player->Activate();
}

void TimelineView::ActivateSelf() {
    ApplyShortcutContext();
    OnActivatePlayer();
    if (mTrackViewArea && mTrackViewArea->IsCreated()) mTrackViewArea->RefreshSelection();
}

void TimelineView::BindPlayer(bool bringPlayheadIntoView) {
    if (!mSequence) return;
    // A player already bound to this sequence is reused, and with it the listener on its station.
    if (!mPlayer || !IsSameObject(mPlayer->GetSequence(), mSequence)) {
        // Only the view's own player goes: the ruler and the track area were bound to the new
        // sequence (and its player) by the layout just before, and keep it.
        if (mPlayer) {
            msg::RemoveListener(mPlayer->GetStationID(), this);
            mPlayer.reset();
        }
        RUV::SequencePlayer::Create(mSequence, QV::GetProject(), mPlayer);
        if (mPlayer) msg::AddListener(mPlayer->GetStationID(), this);
    }
    if (!mPlayer || !IsUsableZoom(mTimePerPixel) || !bringPlayheadIntoView) return;
    const TickTime p = mPlayer->GetCurrentPosition();
    const TickTime b = mVisibleBaseTime;
    // A playhead left of the view is put at its left edge, one to the right of it in the middle.
    // With a base of 10 seconds and a span of 20, a playhead at 5 gives 5, one at 40 gives 30, and
    // one at 25 causes no scroll.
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
    }
    // Unlike BindPlayer, this makes the sub-views let go of their players as well.
    if (mTrackViewArea) mTrackViewArea->ReleasePlayer();
    if (mTimeBarArea) mTimeBarArea->DetachPlayer();
}

void TimelineView::GetFrameRate(qormediatypes::FrameRate& rate) const {
    if (!mSequence) throw NullInterfaceException();
    // A missing track area counts as video alignment.
    const bool audio = mTrackViewArea && mTrackViewArea->GetAudioFrameAlignment() != 0;
    rate = audio ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate();
}

std::int32_t TimelineView::GetTimeDisplayMode() const {
    return mTrackViewArea ? static_cast<std::int32_t>(mTrackViewArea->GetAudioFrameAlignment()) : 0;
}

void TimelineView::ConfigureTimecodeEntry(const InterfaceRef<TK::ISequence>& sequence) {
    if (!mTimecodeEntry) return;
    // Without a sequence the entry gets fixed defaults, so no values of an earlier sequence
    // remain.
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
    // The alignment comes from the sequence passed in and not from the track area as in
    // GetFrameRate, so no track area is needed here.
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
    // Without an entry both outputs stay untouched, so callers should set them beforehand.
    if (mTimecodeEntry) mTimecodeEntry->GetInputAsTime(time, kind);
}

bool TimelineView::HasSelection() const {
    if (!mSequence) return false;
    InterfaceRef<TK::ITrackItemGroup> selection(mSequence->GetSelection());
    return selection && selection->GetItemCount() > 0;
}

bool TimelineView::WantsPanEvents() {
    if (HasSelection()) return false;
    // Only playing (1) blocks panning; recording (2) and stopped (5) allow it as long as nothing
    // is selected.
    return mPlayerState != 1;
}

void TimelineView::ApplyTimeOffsetToSelection(TickTime offset) {
    if (!mSequence) return;
    auto selection = mSequence->GetSelection();
    if (!selection) return;
    // The same sequence is passed twice, so the selection moves in time within it.
    QV::SequenceActions::MoveItems(mSequence, mSequence, selection, offset, 0, 0, false, false, false, true, true, false,
                                   false, QV::SequenceActions::CompoundRef());
}

}  // namespace Vantrel
