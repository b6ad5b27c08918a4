#include "TimelineViewCommander.h"
#include "RUV/ZoomSliderMessages.h"
#include "TimelineView.h"
#include "TrackViewArea.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {
namespace {

constexpr ZAF::CommandID FourCC(const char (&s)[5]) {
    return (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[0])) << 24) |
           (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[1])) << 16) |
           (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[2])) << 8) |
           static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[3]));
}

constexpr ZAF::CommandID kZoomIn = FourCC("ZmIn");
constexpr ZAF::CommandID kZoomOut = FourCC("ZmOt");

void BroadcastSliderRefresh() {
    qorcore::messaging::BroadcastMessage(RUV::kStation_FilterView, RUV::RefreshZoomSliderPositionMessage());
}

}  // namespace

TimelineViewCommander::TimelineViewCommander(TimelineView* owner) : mOwner(owner) {}

TimelineViewCommander::~TimelineViewCommander() = default;

bool TimelineViewCommander::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool&, ZAF::MenuMark&, std::wstring&) {
    if (id != kZoomIn && id != kZoomOut) return false;
    if (!mOwner->GetSequence()) return false;
    enabled = true;
    return true;
}

bool TimelineViewCommander::ObeyCommand(const ZAF::Command& command) {
    switch (command.GetID()) {
        case kZoomIn:
            ZoomIn();
            return true;
        case kZoomOut:
            ZoomOut();
            return true;
        default:
            return false;
    }
}

void TimelineViewCommander::ZoomIn() {
    auto area = mOwner->GetTrackViewArea();
    mOwner->ChangeZoom(mOwner->GetCurrentTimePerPixel() * 0.5, area && area->IsMouseOperationInProgress());
    BroadcastSliderRefresh();
}

void TimelineViewCommander::ZoomOut() {
    auto area = mOwner->GetTrackViewArea();
    mOwner->ChangeZoom(mOwner->GetCurrentTimePerPixel() * 2.0, area && area->IsMouseOperationInProgress());
    BroadcastSliderRefresh();
}

void TimelineViewCommander::HandleNavigation(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                             std::int32_t kind) {
    if (!qorcore::classref::IsSameObject(sequence, mOwner->GetSequence())) return;
    static const ZAF::CommandID kByKind[] = {
        FourCC("ZmIn"), FourCC("ZmOt"), FourCC("ZmSq"), FourCC("PrTE"), FourCC("NeTE"),
        FourCC("StpB"), FourCC("StpF"), FourCC("GoSS"), FourCC("GoSE"), 0,
        0,              FourCC("PvEd"), FourCC("NxEd"), FourCC("StB5"), FourCC("StF5"),
    };
    if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(kByKind)) || kByKind[kind] == 0) return;
    ObeyCommand(ZAF::Command(kByKind[kind]));
}

}  // namespace Vantrel
