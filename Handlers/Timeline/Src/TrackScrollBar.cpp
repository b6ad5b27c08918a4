#include "TrackScrollBar.h"
#include <algorithm>
#include "HostPolicy.h"
#include "TrackColorIDs.h"
#include "TrackTypeViewArea.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

TrackScrollBar::TrackScrollBar(TrackTypeViewArea* stack)
    : ZAF::SubView(stack), mStack(stack), mStation(qorcore::messaging::RegisterUniqueStation("Vantrel.TrackScrollBar")) {
    SetName("TrackScrollBar");
}

TrackScrollBar::~TrackScrollBar() {
    qorcore::messaging::RemoveListener(mStation, this);
    qorcore::messaging::DisposeStation(mStation);
}

std::int32_t TrackScrollBar::GetDefaultSize() {
    return static_cast<std::int32_t>(host::policy::kScrollBarWidth * ZAF::GetViewScaleFactor());
}

void TrackScrollBar::JoinOwnStation() { qorcore::messaging::AddListener(mStation, this); }
void TrackScrollBar::LeaveOwnStation() { qorcore::messaging::RemoveListener(mStation, this); }

std::int32_t TrackScrollBar::GetHighestPosition() const noexcept {
    return std::max(mMinimum, mMaximum - std::max(mPage, 1) + 1);
}

void TrackScrollBar::MoveTo(std::int32_t position) {
    const std::int32_t clamped = std::clamp(position, mMinimum, GetHighestPosition());
    if (clamped == mPosition) return;
    mPosition = clamped;
    Invalidate();
    qorcore::messaging::BroadcastMessage(mStation, TrackScrollMessage(mPosition, 1));
}

void TrackScrollBar::SetPosition(std::int32_t position) { MoveTo(position); }

void TrackScrollBar::OffsetScrollBarPosition(std::int32_t delta) { MoveTo(mPosition + delta); }

void TrackScrollBar::SetParametersGuarded(std::int32_t minimum, std::int32_t maximum, std::int32_t page, std::int32_t lineStep,
                                          std::int32_t position) {
    mGuard = true;
    mMinimum = minimum;
    mMaximum = std::max(minimum, maximum);
    mPage = std::max(0, page);
    mLineStep = std::max(1, lineStep);
    MoveTo(position);
    // A position that the new range clamps is still the stack's.
    mPosition = std::clamp(position, mMinimum, GetHighestPosition());
    mGuard = false;
    Invalidate();
}

void TrackScrollBar::OnScrollVertical(std::int32_t position, std::int32_t value) {
    if (mGuard || position < 0 || value == 0) return;
    if (mStack) mStack->OnScrollBarMoved(position);
}

void TrackScrollBar::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (auto* m = qorcore::messaging::MessageCast<TrackScrollMessage>(message)) OnScrollVertical(m->GetPosition(), m->GetValue());
}

void TrackScrollBar::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect client = ClientRect();
    dc.FillRect(client, TrackColor(kColorTrackHeaderNormalBack));
    const std::int32_t range = mMaximum - mMinimum + 1;
    if (range <= 0 || client.Height() <= 0) return;
    const double scale = static_cast<double>(client.Height()) / range;
    const std::int32_t top = static_cast<std::int32_t>((mPosition - mMinimum) * scale);
    const std::int32_t height = std::max(4, static_cast<std::int32_t>(std::min(mPage, range) * scale));
    dc.FillRect(ZAF::Rect::FromXYWH(2, top, std::max(0, client.Width() - 4), height), TrackColor(kColorTrackDividerDark));
}

}  // namespace Vantrel
