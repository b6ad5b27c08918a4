#pragma once
#include <cstdint>
#include <vector>
#include "ZAF/Bitmap.h"
#include "ZAF/SubView.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"

namespace Vantrel {

// A horizontal track with a draggable 13-pixel thumb. Each new position of the dragged thumb
// is announced on the slider's own station.
class ZoomSlider : public ZAF::SubView {
public:
    struct ZoomSliderChangedMessage : qorcore::messaging::MessageImpl<ZoomSliderChangedMessage> {};

    explicit ZoomSlider(ZAF::SubView* parent);
    ~ZoomSlider() override;

    void GetPositionAndRange(std::int32_t& position, std::int32_t& range) const {
        position = mPosition;
        range = mRange;
    }
    // Moves the thumb (by the zoom, not by the user): nothing is announced.
    void SetPosition(std::int32_t position);
    const qorcore::utility::ImmutableString& GetStationID() const noexcept { return mStation; }
    bool IsDragging() const noexcept { return mDragging; }
    bool IsRolledOver() const noexcept { return mRollover; }
    // A disabled slider takes no input.
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsEnabled() const noexcept { return mEnabled; }

    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void SetBoundsSelf(const ZAF::Rect& bounds) override;
    void PaintSelf(ZAF::DC& dc) override;
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    void MouseLeaveSelf() override;

    static constexpr std::int32_t kThumbWidth = 13;

private:
    std::int32_t mPosition = 0;
    std::int32_t mRange = 0;
    std::vector<ZAF::Bitmap> mThumbImages;  // normal, rollover, sliding
    std::vector<ZAF::Bitmap> mTrackImages;  // left end, centre tile, right end
    std::int32_t mThumbWidth = 0, mThumbHeight = 0;
    bool mDragging = false;
    std::int32_t mLastPosition = 0;
    bool mRollover = false;
    bool mEnabled = true;
    qorcore::utility::ImmutableString mStation;
};

}  // namespace Vantrel
