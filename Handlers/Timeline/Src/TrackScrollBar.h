#pragma once
#include <cstdint>
#include "ZAF/DC.h"
#include "ZAF/ScrollBar.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/ImmutableString.h"

namespace Vantrel {

class TrackTypeViewArea;

// The vertical scroll bar of a track stack (control id 501). Its moves reach the stack through
// the scroll message on the bar's own station; while the stack itself sets the parameters or the
// position, a guard keeps that message from moving the stack's base again.
class TrackScrollBar : public ZAF::ScrollBar, public qorcore::messaging::Listener {
public:
    static constexpr std::uint32_t kControlID = 501;

    explicit TrackScrollBar(TrackTypeViewArea* stack);
    ~TrackScrollBar() override;

    void JoinOwnStation();
    void LeaveOwnStation();
    const qorcore::utility::ImmutableString& GetStationName() const noexcept { return GetStationID(); }

    std::int32_t GetPosition() const noexcept { return GetScrollBarPosition(); }
    std::int32_t GetMaximum() const noexcept { return GetScrollMaximum(); }
    std::int32_t GetPage() const noexcept { return GetScrollPage(); }
    std::int32_t GetLineStep() const noexcept { return GetScrollLine(); }
    // Sets the position (kept inside the range); the scroll message follows, so the stack moves.
    void SetPosition(std::int32_t position);
    // Moves the position by delta, the same way.
    void OffsetScrollBarPosition(std::int32_t delta) { SetPosition(GetScrollBarPosition() + delta); }
    // Sets range, page, line step and position without moving the stack.
    void SetParametersGuarded(std::int32_t minimum, std::int32_t maximum, std::int32_t page, std::int32_t lineStep,
                              std::int32_t position);
    bool IsGuarded() const noexcept { return mGuard; }

    // The handler of the scroll message: ignored while guarded, for a negative position, or
    // when the event is 0 (the gesture ended without a move).
    void OnScrollVertical(std::int32_t position, std::int32_t event);

    void PaintSelf(ZAF::DC& dc) override { ZAF::ScrollBar::PaintSelf(dc); }
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    TrackTypeViewArea* mStack;
    bool mGuard = false;
};

}  // namespace Vantrel
