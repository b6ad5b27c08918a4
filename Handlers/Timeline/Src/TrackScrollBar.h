#pragma once
#include <cstdint>
#include "ZAF/DC.h"
#include "ZAF/SubView.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/ImmutableString.h"

namespace Vantrel {

class TrackTypeViewArea;

// The vertical scroll bar of a track stack (control id 501). Its position moves the stack's
// visible base through the scroll message it broadcasts on its own station; while the stack
// itself sets the parameters or the position, a guard keeps that message from moving the base.
//
// Range: a position runs from the minimum to maximum - page + 1 (at least the minimum).
class TrackScrollBar : public ZAF::SubView, public qorcore::messaging::Listener {
public:
    static constexpr std::uint32_t kControlID = 501;

    explicit TrackScrollBar(TrackTypeViewArea* stack);
    ~TrackScrollBar() override;

    // The scroll bar's width.
    static std::int32_t GetDefaultSize();

    void JoinOwnStation();
    void LeaveOwnStation();
    const qorcore::utility::ImmutableString& GetStationName() const noexcept { return mStation; }

    std::int32_t GetPosition() const noexcept { return mPosition; }
    std::int32_t GetMinimum() const noexcept { return mMinimum; }
    std::int32_t GetMaximum() const noexcept { return mMaximum; }
    std::int32_t GetPage() const noexcept { return mPage; }
    std::int32_t GetLineStep() const noexcept { return mLineStep; }
    std::int32_t GetHighestPosition() const noexcept;
    // Sets the position (clamped); the scroll message follows.
    void SetPosition(std::int32_t position);
    // Moves the position by delta (clamped); the scroll message follows.
    void OffsetScrollBarPosition(std::int32_t delta);
    // Sets range, page, line step and position without moving the stack.
    void SetParametersGuarded(std::int32_t minimum, std::int32_t maximum, std::int32_t page, std::int32_t lineStep,
                              std::int32_t position);
    bool IsGuarded() const noexcept { return mGuard; }

    // The handler of the scroll message: ignored while guarded, for a negative position, or
    // when the first value is 0.
    void OnScrollVertical(std::int32_t position, std::int32_t value);

    void PaintSelf(ZAF::DC& dc) override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    void MoveTo(std::int32_t position);

    TrackTypeViewArea* mStack;
    bool mGuard = false;
    qorcore::utility::ImmutableString mStation;
    std::int32_t mMinimum = 0;
    std::int32_t mMaximum = 0;
    std::int32_t mPage = 0;
    std::int32_t mLineStep = 1;
    std::int32_t mPosition = 0;
};

// Broadcast by a track scroll bar on its station when its position changed.
class TrackScrollMessage : public qorcore::messaging::MessageImpl<TrackScrollMessage> {
public:
    TrackScrollMessage(std::int32_t position, std::int32_t value) : mPosition(position), mValue(value) {}
    std::int32_t GetPosition() const noexcept { return mPosition; }
    // The kind of scroll; 0 carries no move.
    std::int32_t GetValue() const noexcept { return mValue; }

private:
    std::int32_t mPosition;
    std::int32_t mValue;
};

}  // namespace Vantrel
