/*
 * Passes requests from sub-views on to the timeline view by two routes. Most operations call the
 * view directly, so their effect or result is there when they return. The auto-fit and duration
 * notices are instead posted to the UI thread on the current project's station and handled later.
 * The only state is the unowned view pointer, so SetTimelineView must run before any other
 * operation, and the pointer must be replaced or cleared before the view dies.
 */
#include "Notifier.h"
#include "AutoFitAdjustmentLayerMessage.h"
#include "RUV/ZoomSliderMessages.h"
#include "SequenceDurationChangedMessage.h"
#include "TK/INotification.h"
#include "TimelineView.h"
#include "QV/ActiveProject.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Contract.h"

namespace Vantrel {
namespace {

// The binding check of every operation: the contract dialog, then the input-contract error.
#define NOTIFIER_REQUIRE_VIEW(operation)                                                                      \
    do {                                                                                                      \
        if (mTimelineView == nullptr)                                                                         \
            ::qorcore::utility::ContractFailed("mTimelineView != NULL", "Handlers/Timeline/Src/Notifier",     \
                                               "Vantrel::Notifier::" operation, __LINE__);                    \
    } while (0)

// Looked up anew for each post, so a message follows whichever project is current at that moment.
// Without a project that provides INotification the ref is empty, and the exception leaves the
// caller before anything is posted.
qorcore::utility::ImmutableString CurrentProjectStation() {
    qorcore::classref::InterfaceRef<TK::INotification> station(QV::GetProject());
    if (!station) throw qorcore::classref::NullInterfaceException();
    return station->GetStationName();
}

}  // namespace

void Notifier::AdjustHeaderWidth(std::int32_t width) {
    NOTIFIER_REQUIRE_VIEW("AdjustHeaderWidth");
    mTimelineView->AdjustHeaderWidth(width);
}

// The answer comes back through result, which the view fills in; a failed binding check leaves it
// untouched.
void Notifier::ConstrainTimePerPixel(const double& requested, double& result) {
    NOTIFIER_REQUIRE_VIEW("ConstrainTimePerPixel");
    mTimelineView->ConstrainTimePerPixel(requested, result);
}

void Notifier::ConstrainVisibleBaseTime(const qormediatypes::TickTime& requested, const double& timePerPixel,
                                        qormediatypes::TickTime& result) {
    NOTIFIER_REQUIRE_VIEW("ConstrainVisibleBaseTime");
    mTimelineView->ConstrainVisibleBaseTime(requested, timePerPixel, result);
}

// The view's fourth argument is fixed to false here, so sub-views can choose only whether to
// redraw.
void Notifier::SetVisibleBaseTime(const qormediatypes::TickTime& base, const double& timePerPixel, bool redraw) {
    NOTIFIER_REQUIRE_VIEW("SetVisibleBaseTime");
    mTimelineView->SetVisibleBaseTime(base, timePerPixel, redraw, false);
}

void Notifier::MoveCTI(qormediatypes::TickTime time) {
    NOTIFIER_REQUIRE_VIEW("MoveCTI");
    mTimelineView->MoveCTI(time);
}

void Notifier::DisplaySnapFeedback(const QV::EdgeSnapInfoSet& feedback, bool flag) {
    NOTIFIER_REQUIRE_VIEW("DisplaySnapFeedback");
    mTimelineView->DisplaySnapFeedback(feedback, flag);
}

void Notifier::DrawInOutBackground() {
    NOTIFIER_REQUIRE_VIEW("DrawInOutBackground");
    mTimelineView->DrawInOutBackground();
}

std::int32_t Notifier::GetSnappingFlags() {
    NOTIFIER_REQUIRE_VIEW("GetSnappingFlags");
    return mTimelineView->GetSnappingFlags();
}

qormediatypes::TickTime Notifier::GetSnappingThreshold(std::int32_t kind) {
    NOTIFIER_REQUIRE_VIEW("GetSnappingThreshold");
    return mTimelineView->GetSnappingThreshold(kind);
}

void Notifier::ShowSplitClipIcon(bool show, bool force) {
    NOTIFIER_REQUIRE_VIEW("ShowSplitClipIcon");
    mTimelineView->ShowSplitClipIcon(show, force);
}

void Notifier::SetSuspendFramesMode(bool suspend) {
    NOTIFIER_REQUIRE_VIEW("SetSuspendFramesMode");
    mTimelineView->SetSuspendFramesMode(suspend);
}

void Notifier::SetPlayerPositionChangedFlag(bool changed) {
    NOTIFIER_REQUIRE_VIEW("SetPlayerPositionChangedFlag");
    mTimelineView->SetPlayerPositionChangedFlag(changed);
}

// The view takes the new zoom first and the broadcast follows, so a receiver that reads the zoom
// while refreshing the slider finds the view's updated state rather than the old one. If the view
// throws, no refresh is sent.
void Notifier::ChangeZoom(double timePerPixel) {
    NOTIFIER_REQUIRE_VIEW("ChangeZoom");
    mTimelineView->ChangeZoom(timePerPixel, false);
    qorcore::messaging::BroadcastMessage(qorcore::utility::ImmutableString(RUV::kStation_FilterView),
                                         RUV::RefreshZoomSliderPositionMessage());
}

void Notifier::DisplayAddTracksDialog() {
    NOTIFIER_REQUIRE_VIEW("DisplayAddTracksDialog");
    mTimelineView->DisplayAddTracksDialog();
}

void Notifier::DisplayDeleteTracksDialog() { NOTIFIER_REQUIRE_VIEW("DisplayDeleteTracksDialog"); }

// The item is moved into the message because this call returns before the fit takes place. The
// binding check still applies although the view itself is not called, so an unbound facade posts
// nothing.
void Notifier::AutoFitAdjustmentLayer(qorcore::classref::InterfaceRef<TK::ITrackItem> item) {
    NOTIFIER_REQUIRE_VIEW("AutoFitAdjustmentLayer");
    const auto station = CurrentProjectStation();
    qorcore::messaging::PostMessageToUIThread(station, AutoFitAdjustmentLayerMessage(std::move(item)), true);
}

// The message carries no duration, so a receiver has to read the current value from elsewhere when
// it handles the notice.
void Notifier::SequenceDurationChanged() {
    NOTIFIER_REQUIRE_VIEW("SequenceDurationChanged");
    const auto station = CurrentProjectStation();
    qorcore::messaging::PostMessageToUIThread(station, SequenceDurationChangedMessage(), true);
}

}  // namespace Vantrel
