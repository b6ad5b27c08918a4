#pragma once
#include <cstdint>
#include "ZAF/Bitmap.h"
#include "ZAF/GDIObjectID.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/ImmutableString.h"

namespace Vantrel {

// Maps a meter's level to the height of its bar.
class VUMeterInterpolator {
public:
    virtual ~VUMeterInterpolator() = default;
    virtual std::int32_t LevelToPixel(float level) const = 0;
    virtual float ClampLevel(float level) const = 0;
    virtual void SetPixelRange(std::uint32_t first, std::uint32_t second) = 0;
};

// The master meters' mapping: the square root of the level (a mean square) runs linearly from
// the zero pixel (level 0) to the full-scale pixel (level 1). A level that is not a number reads
// as 0.
class MasterVUMeterInterpolator : public VUMeterInterpolator {
public:
    std::int32_t LevelToPixel(float level) const override;
    float ClampLevel(float level) const override;
    void SetPixelRange(std::uint32_t fullScale, std::uint32_t zero) override;
    std::uint32_t GetFullScale() const noexcept { return mFullScale; }
    std::uint32_t GetZero() const noexcept { return mZero; }

private:
    std::uint32_t mFullScale = 0;
    std::uint32_t mZero = 0;
};

// Broadcast on a meter's station when the user clicks its lit clip light.
struct VUMeterClipClearedMessage : qorcore::messaging::MessageImpl<VUMeterClipClearedMessage> {};

// One channel's level meter: a bar coloured by zones (green, then yellow, orange and red near
// full scale) and a clip light that a click clears.
class VUMeter : public ZAF::WindowImpl, public qorcore::messaging::Listener {
public:
    struct Description {
        ZAF::SubView* parent = nullptr;
        ZAF::Rect rect;
        std::int32_t id = 0;
        qorcore::utility::ImmutableString backgroundImage;
        qorcore::utility::ImmutableString clipImage;
        VUMeterInterpolator* interpolator = nullptr;
        bool showImages = true;
        qorcore::messaging::StationName station;
    };

    static const ZAF::Color kGreen, kYellow, kOrange, kRed;

    explicit VUMeter(ZAF::SubView* parent);
    ~VUMeter() override;

    bool Create(const Description& description);
    void SetLevels(float level, float peak, bool clip);
    void SetBackgroundColor(const ZAF::GDIObjectID& color) { mBackgroundColor = color; }
    float GetLevel() const noexcept { return mLevel; }
    float GetPeak() const noexcept { return mPeak; }
    bool IsClipLit() const noexcept { return mClip; }
    std::uint32_t GetLevelPixel() const noexcept { return mLevelPixel; }

    void SetSizeSelf(const ZAF::Size& size) override;
    void PaintSelf(ZAF::DC& dc) override;
    void EraseBackgroundSelf(ZAF::DC& dc) override;
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    void LoadImages();
    void PaintBar(ZAF::DC& dc, int h, int b) const;

    float mLevel = 0.0f;
    float mPeak = 0.0f;
    std::uint32_t mLevelPixel = 0;
    std::uint32_t mPeakPixel = 0;
    ZAF::ImageList mImages;
    ZAF::Size mSize{};
    bool mClip = false;
    VUMeterInterpolator* mInterpolator = nullptr;  // the owner's, shared by its meters
    bool mShowImages = false;
    ZAF::GDIObjectID mBackgroundColor{"colors.timeline.Base"};
    qorcore::messaging::StationName mStation;
    Description mDescription;
};

}  // namespace Vantrel
