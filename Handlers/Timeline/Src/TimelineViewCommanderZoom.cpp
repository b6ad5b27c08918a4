// TimelineViewCommander: zoom in, out and to the sequence, marker display, and the sequence
// player of the tape command.
#include "QV/ActiveProject.h"
#include "QV/SequenceMessages.h"
#include "RUV/SequencePlayer.h"
#include "RUV/ZoomSliderMessages.h"
#include "TimeBarArea.h"
#include "TimelineView.h"
#include "TimelineViewCommander.h"
#include "TrackViewArea.h"
#include "qorcore/messaging/Messaging.h"
#include "LD/LodestepManager.h"

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace Vantrel {

namespace {

// Called after each ChangeZoom in these commands, so that receivers refresh the slider from the
// new zoom.
void BroadcastSliderRefresh() {
    qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(RUV::kStation_FilterView),
                                         RUV::RefreshZoomSliderPositionMessage());
}

// The guided step at which zoom-to-sequence waits for the user's first zoom.
constexpr std::uint32_t kZoomFirstStep = 1705;

}  // namespace

bool TimelineViewCommander::ZoomIn(const ZAF::Command&) {
    auto area = mOwner->GetTrackViewArea();
    // Half the time per pixel shows everything twice as large; ZoomOut doubles it, so one undoes
    // the other unless a limit steps in. Without a track view area no mouse operation is assumed.
    mOwner->ChangeZoom(mOwner->GetCurrentTimePerPixel() * 0.5, area && area->IsMouseOperationInProgress());
    BroadcastSliderRefresh();
    return true;
}

bool TimelineViewCommander::ZoomOut(const ZAF::Command&) {
    auto area = mOwner->GetTrackViewArea();
    mOwner->ChangeZoom(mOwner->GetCurrentTimePerPixel() * 2.0, area && area->IsMouseOperationInProgress());
    BroadcastSliderRefresh();
    return true;
}

// Works as a toggle: the first call fits the sequence to the view, and a second call with that fit
// still showing returns to the zoom saved before it.
bool TimelineViewCommander::ZoomToSequence(const ZAF::Command&) {
    LD::LodestepManager* workflow = LD::LodestepManager::Instance();
    if (workflow && workflow->IsActive() && workflow->GetWorkflowStepID() == kZoomFirstStep && !mZoomChanged) return true;
    InterfaceRef<TK::ISequence> sequence = mOwner->GetSequence();
    if (!sequence) return true;
    // The sequence is fitted to 80 percent of the content width: a width of 1000 gives 800, which
    // leaves a fifth of the view free after its end.
    const auto width = static_cast<std::int32_t>(mOwner->GetContentWidth() * 0.8);
    double fit = 0.25;
    const TickTime end = sequence->GetEndTime();
    // A view without width keeps the default fit rather than dividing by nothing.
    if (end > qormediatypes::kTime_Zero && width > 0) fit = static_cast<double>(end.GetTicks()) / 254016000000.0 * (1.0 / width);
    // The constrained value is kept apart from fit, because the comparison below needs the zoom
    // the view can really take.
    double limited = fit;
    mOwner->ConstrainTimePerPixel(fit, limited);
    // The exact values: two deep zooms that share their first decimals are still two zooms.
    if (limited == mOwner->GetTimePerPixel()) {
        // The fit is already showing. A clear flag means no zoom has been recorded since this
        // command set it, so the saved zoom comes back; otherwise nothing changes.
        if (!mZoomChanged) {
            mOwner->ChangeZoom(mSavedTimePerPixel, false);
            BroadcastSliderRefresh();
        }
        return true;
    }
    // Must be read before ChangeZoom, or the way back would lead to the fit itself.
    mSavedTimePerPixel = mOwner->GetTimePerPixel();
    mOwner->ChangeZoom(fit, false);
    BroadcastSliderRefresh();
    mOwner->SetVisibleBaseTime(qormediatypes::kTime_Zero, limited, true, false);
    // Cleared after the zoom and scroll calls above, so whatever they do to the flag does not last
    // and the next call can toggle back.
    mZoomChanged = false;
    QV::ZoomToSequenceMessage message;
    message.sequence = sequence;
    message.start = qormediatypes::kTime_Zero;
    auto ruler = mOwner->GetTimeBarArea();
    // The ruler's zoom-out time is preferred; the sequence end serves when there is no ruler.
    message.end = ruler ? ruler->GetZoomOut() : end;
    qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(QV::kStation_SequenceActivation), message);
    return true;
}

bool TimelineViewCommander::ToggleShowSequenceMarkers(const ZAF::Command&) {
    // The view flips its state and returns the new one, which is passed to the ruler so that both
    // agree.
    const bool shown = mOwner->ToggleShowSequenceMarkers();
    if (auto ruler = mOwner->GetTimeBarArea()) ruler->ShowSequenceMarkers(shown);
    return true;
}

bool TimelineViewCommander::ToggleShowDVDMarkers(const ZAF::Command&) {
    const bool shown = mOwner->ToggleShowDVDMarkers();
    if (auto ruler = mOwner->GetTimeBarArea()) ruler->ShowDVDMarkers(shown);
    return true;
}

bool TimelineViewCommander::CreateSequencePlayer(const ZAF::Command&) {
    InterfaceRef<TK::ISequence> sequence = mOwner->GetSequence();
    if (!sequence) return false;
    std::shared_ptr<RUV::SequencePlayer> player;
    RUV::SequencePlayer::Create(sequence, QV::GetProject(), player);
    // Drops the only reference held here, so the player lives on only if something else shares
    // ownership of it.
    player.reset();
    return true;
}

}  // namespace Vantrel
