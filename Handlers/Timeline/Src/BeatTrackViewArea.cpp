#include "BeatTrackViewArea.h"
#include <cmath>
#include "TK/IMarkers.h"
#include "TK/INotification.h"
#include "TimelineColors.h"
#include "TimelineView.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {
namespace {

qorcore::classref::InterfaceRef<TK::IMarkers> MarkersOf(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    qorcore::classref::InterfaceRef<TK::IMarkerOwner> owner(sequence);
    return owner ? owner->GetMarkers() : qorcore::classref::InterfaceRef<TK::IMarkers>();
}

}  // namespace

BeatTrackViewArea::BeatTrackViewArea(TimelineView* parent) : ZAF::SubView(parent) {}

BeatTrackViewArea::~BeatTrackViewArea() = default;

void BeatTrackViewArea::SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    if (auto old = qorcore::classref::InterfaceRef<TK::INotification>(MarkersOf(mSequence)))
        qorcore::messaging::RemoveListener(old->GetStationName(), this);
    mSequence = sequence;
    if (auto markers = qorcore::classref::InterfaceRef<TK::INotification>(MarkersOf(mSequence)))
        qorcore::messaging::AddListener(markers->GetStationName(), this);
    mHasBeatMarkers = CountBeatMarkers() != 0;
}

std::int32_t BeatTrackViewArea::CountBeatMarkers() const {
    auto markers = MarkersOf(mSequence);
    if (!markers) return 0;
    return static_cast<std::int32_t>(markers->GetMarkersOfKind(TK::MarkerKind::kBeat).size());
}

void BeatTrackViewArea::SetVisibleRange(qormediatypes::TickTime base, double timePerPixel, bool redraw) {
    mBase = base;
    mTimePerPixel = timePerPixel;
    if (redraw) Invalidate();
}

void BeatTrackViewArea::MoveCTI() {
    if (!(mTimePerPixel > 0.0) || !std::isfinite(mTimePerPixel)) return;
    const double x = mHeaderWidth + (mCTITime - mBase).GetSeconds() / mTimePerPixel;
    if (x < -2.0 || x > GetSize().width + 2.0) return;
    const int column = static_cast<int>(x);
    InvalidateRect(ZAF::Rect{column - 1, 0, column + 2, GetSize().height});
}

void BeatTrackViewArea::ReceiveMessage(const qorcore::messaging::Message&) {
    mHasBeatMarkers = CountBeatMarkers() != 0;
}

void BeatTrackViewArea::PaintSelf(ZAF::DC& dc) {
    const auto c = GetTimelineColor(5005);
    dc.FillRect(ClientRect(), ZAF::Color{c.red, c.green, c.blue, 255});
}

}  // namespace Vantrel
