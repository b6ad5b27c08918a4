/*
 * Carries position changes to the stack through the bar's own station. SetPosition broadcasts a
 * scroll message there, ReceiveMessage unpacks it, and OnScrollVertical filters it before calling
 * the stack. Moves get through only between JoinOwnStation and LeaveOwnStation, so the bar has to
 * join before the first move that counts.
 */
#include "TrackScrollBar.h"
#include "TrackTypeViewArea.h"
#include "ZAF/ScrollMessages.h"

namespace Vantrel {

TrackScrollBar::TrackScrollBar(TrackTypeViewArea* stack) : ZAF::ScrollBar(stack, false, kControlID), mStack(stack) {
    SetName("TrackScrollBar");
}

TrackScrollBar::~TrackScrollBar() { qorcore::messaging::RemoveListener(GetStationID(), this); }

void TrackScrollBar::JoinOwnStation() { qorcore::messaging::AddListener(GetStationID(), this); }
void TrackScrollBar::LeaveOwnStation() { qorcore::messaging::RemoveListener(GetStationID(), this); }

void TrackScrollBar::SetPosition(std::int32_t position) {
    const std::int32_t before = GetScrollBarPosition();
    SetScrollBarPosition(position, true);
    // Compares the position the bar accepted, not the one requested: asking for 500 when the bar
    // already stands at its limit of 300 sends no message.
    if (GetScrollBarPosition() == before) return;
    ZAF::ScrollVerticalMessage moved;
    moved.event = ZAF::kScrollEvent_ThumbPosition;
    moved.position = GetScrollBarPosition();
    qorcore::messaging::BroadcastMessage(GetStationID(), moved);
}

void TrackScrollBar::SetParametersGuarded(std::int32_t minimum, std::int32_t maximum, std::int32_t page, std::int32_t lineStep,
                                          std::int32_t position) {
    mGuard = true;
    SetScrollParameters(minimum, maximum, page, lineStep);
    // The position follows the range, so it is held to the new limits and not to the old ones.
    SetScrollBarPosition(position, true);
    mGuard = false;
}

void TrackScrollBar::OnScrollVertical(std::int32_t position, std::int32_t event) {
    if (mGuard || position < 0 || event == 0) return;
    if (mStack) mStack->OnScrollBarMoved(position);
}

void TrackScrollBar::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (auto* m = qorcore::messaging::MessageCast<ZAF::ScrollVerticalMessage>(message)) OnScrollVertical(m->position, m->event);
}

}  // namespace Vantrel
