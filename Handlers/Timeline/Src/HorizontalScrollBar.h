#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "ZAF/ScrollBar.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class Notifier;
class TimelineView;

// The timeline's horizontal scroll bar. Its units are pixels of the current zoom: the range is
// the sequence's padded end in pixels and the position the visible base time in pixels. When
// that would exceed 32 bits, every unit is divided by a range divisor so the thumb range stays
// within 2147483646.
class HorizontalScrollBar : public ZAF::ScrollBar {
public:
    static constexpr std::int64_t kMaximumRange = 2147483646;

    explicit HorizontalScrollBar(TimelineView* parent);
    ~HorizontalScrollBar() override;

    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }
    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) { mSequence = sequence; }
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }

    // The sequence's end plus the end padding (0 without a sequence).
    qormediatypes::TickTime GetPaddedEndTime() const;
    // The ticks one pixel lasts at the bar's zoom (at least one tick; the largest time when
    // the zoom is not a positive number).
    std::int64_t GetPixelTicks() const;

    void SetContentWidth(std::int32_t width);
    void SetVisibleRange(qormediatypes::TickTime base, double timePerPixel, bool updatePosition);

    std::int32_t GetContentWidth() const noexcept { return mContentWidth; }
    qormediatypes::TickTime GetVisibleBaseTime() const noexcept { return mBase; }
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }
    double GetRangeDivisor() const noexcept { return mRangeDivisor; }
    std::int32_t GetRange() const noexcept { return mRange; }
    std::int32_t GetPosition() const noexcept { return mPosition; }
    // True while the bar's own parameters or position are being set (their echo is ignored).
    bool IsChangingProgrammatically() const noexcept { return mGuard; }

private:
    std::int64_t ToUnits(qormediatypes::TickTime time) const;

    Notifier* mNotifier = nullptr;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qormediatypes::TickTime mBase{};
    double mTimePerPixel = -1.0;
    double mRangeDivisor = 0.0;
    std::int32_t mContentWidth = 0;
    std::int32_t mRange = 0;
    std::int32_t mPosition = -1;
    bool mGuard = false;
};

}  // namespace Vantrel
