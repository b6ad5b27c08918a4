#include "TimeBarArea.h"
#include "Notifier.h"
#include "QV/ActiveProject.h"
#include "QV/SequencePointActions.h"
#include "RUV/SequenceTimeLimits.h"
#include "TK/IProject.h"
#include "TimelineView.h"
#include "RUV/SequencePlayer.h"
#include "YM/PlayerMessages.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

TimeBarArea::TimeBarArea(TimelineView* view, ZAF::ZoomLimiter* zoomLimiter, std::int32_t kind)
    : ZAF::TimeBarControl(view), mTimelineView(view), mZoomLimiter(zoomLimiter), mKind(kind) {}

TimeBarArea::~TimeBarArea() { DetachPlayer(); }

void TimeBarArea::SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    mSequence = sequence;
    DetachPlayer();
    if (!sequence) {
        SetWorkInOut(qormediatypes::kTime_Zero, qormediatypes::kTime_Zero);
        SetZeroPoint(qormediatypes::kTime_Zero);
        return;
    }
    SetZeroPoint(QV::SequenceActions::GetZeroPoint(sequence));
    SetWorkInOut(QV::SequenceActions::GetWorkInPoint(sequence), QV::SequenceActions::GetWorkOutPoint(sequence));
    SetTimeMax(RUV::PaddedEndTime(sequence->GetEndTime()));
    SetFrameRate(sequence->GetVideoFrameRate());
    ApplyProjectTimeDisplay();
    RUV::SequencePlayer::Create(sequence, QV::GetProject(), mPlayer);
    if (mPlayer) {
        qorcore::messaging::AddListener(mPlayer->GetStationID(), this);
        SetTime(mPlayer->GetCurrentPosition());
    }
}

void TimeBarArea::DetachPlayer() {
    if (!mPlayer) return;
    qorcore::messaging::RemoveListener(mPlayer->GetStationID(), this);
    mPlayer.reset();
}

void TimeBarArea::ReceiveMessage(const qorcore::messaging::Message& message) {
    const auto* moved = qorcore::messaging::MessageCast<YM::PlayerPositionChangedMessage>(message);
    if (!moved || !mPlayer || moved->time == qormediatypes::kTime_Invalid) return;
    SetTime(moved->time);
    if (mNotifier) mNotifier->MoveCTI(moved->time);
}

void TimeBarArea::SetVisibleRange(qormediatypes::TickTime base, double timePerPixel, bool redraw, bool) {
    SetTimePerPixel(timePerPixel);
    SlideZoom(base);
    if (redraw) Redraw();
}

void TimeBarArea::SetPlayerPosition(qormediatypes::TickTime time) {
    if (!mPlayer || time == qormediatypes::kTime_Invalid) return;
    mPlayer->SetPosition(time);
    SetTime(time);
}

void TimeBarArea::SetCursorTime(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                qormediatypes::TickTime time) {
    if (!qorcore::classref::IsSameObject(sequence, mSequence)) return;
    SetCursorPosition(time);
}

void TimeBarArea::EnterScrubMode() {
    if (mNotifier) mNotifier->ShowSplitClipIcon(false, false);
    if (mPlayer) mPlayer->EnterScrubMode();
}

void TimeBarArea::LeaveScrubMode() {
    if (mNotifier) mNotifier->ShowSplitClipIcon(true, true);
    if (mPlayer) mPlayer->LeaveScrubMode();
}

std::int64_t TimeBarArea::GetBeatMarkerOffsetAt(const ZAF::Point& point) {
    mBeatMarkerPoint = point;
    return mBeatMarkerOffset;
}

void TimeBarArea::UpdateTimeMax(qormediatypes::TickTime paddedEnd) {
    if (GetTimeMax() < paddedEnd) SetTimeMax(paddedEnd);
}

void TimeBarArea::ApplyProjectTimeDisplay() {
    auto project = QV::GetProject();
    if (project) {
        const auto settings = project->GetSettings();
        SetTimeDisplay(static_cast<int>(mAudioFrameAlignment != 0 ? settings.audioTimeDisplay : settings.videoTimeDisplay));
    }
    Invalidate();
}

}  // namespace Vantrel
