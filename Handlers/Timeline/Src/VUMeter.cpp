/*
 * Shows an audio level as a coloured vertical bar with a clip light on top. SetSizeSelf gives the
 * interpolator its pixel range, SetLevels converts levels to pixels and repaints only when the
 * result differs, and PaintSelf converts the stored level again before PaintBar colours it. The
 * images are adjusted to the theme's brightness when loaded, so a theme change loads them again.
 */
#include "VUMeter.h"
#include <algorithm>
#include <cmath>
#include "ResourceModule.h"
#include "ZAF/ColorManager.h"
#include "ZAF/DC.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ThemeMessages.h"

namespace Vantrel {

const ZAF::Color VUMeter::kGreen{109, 217, 0, 255};
const ZAF::Color VUMeter::kYellow{255, 212, 36, 255};
const ZAF::Color VUMeter::kOrange{255, 153, 44, 255};
const ZAF::Color VUMeter::kRed{255, 0, 0, 255};

std::int32_t MasterVUMeterInterpolator::LevelToPixel(float level) const {
    const double span = static_cast<double>(mFullScale) - static_cast<double>(mZero);
    // With full scale 100 and zero 1 the span is 99: level 1 gives 100, level 0 gives 1, and level
    // 0.25 gives -49.5, cut to -49, hence 51.
    return static_cast<std::int32_t>((std::sqrt(static_cast<double>(ClampLevel(level))) - 1.0) * span) +
           static_cast<std::int32_t>(mFullScale);
}

float MasterVUMeterInterpolator::ClampLevel(float level) const {
    // std::clamp would let NaN through, and converting that to an integer pixel is undefined.
    if (std::isnan(level)) return 0.0f;
    return std::clamp(level, 0.0f, 1.0f);
}

void MasterVUMeterInterpolator::SetPixelRange(std::uint32_t fullScale, std::uint32_t zero) {
    mFullScale = fullScale;
    mZero = zero;
}

VUMeter::VUMeter(ZAF::SubView* parent) : ZAF::WindowImpl(parent) {
    mDescription.showImages = true;
    qorcore::messaging::AddListener(ZAF::kStation_Theme, this);
}

// Without this the theme station would go on calling a destroyed meter.
VUMeter::~VUMeter() { qorcore::messaging::RemoveListener(ZAF::kStation_Theme, this); }

bool VUMeter::Create(const Description& d) {
    mSize = d.rect.GetSize();
    mDescription = d;
    mInterpolator = d.interpolator;
    mShowImages = d.showImages;
    LoadImages();
    OSWindow::Create("VUMeter", d.parent, d.rect, true, true);
    mStation = d.station;
    const float zero = mInterpolator ? mInterpolator->ClampLevel(0.0f) : 0.0f;
    // The light is put out before SetLevels, which returns early when no pixel changes or no
    // interpolator is set. The separate Invalidate then makes sure that a light left on by earlier
    // use disappears from the screen.
    const bool wasLit = mClip;
    mClip = false;
    SetLevels(zero, zero, false);
    if (wasLit) Invalidate();
    return true;
}

void VUMeter::LoadImages() {
    mImages.Clear();
    if (!mDescription.showImages) return;
    // Theme brightness is compressed around 50 and capped there: 0 gives 17.5, cut to 17, while 60
    // gives 56.5 and becomes 50.
    const int brightness = std::min(50, static_cast<int>((ZAF::ColorManager::GetBrightness() - 50) * 0.65 + 50));
    // Index 0 the background, 1 the clip light; an image without a name stays empty.
    for (const auto& name : {mDescription.backgroundImage, mDescription.clipImage})
        mImages.Add(name.empty() ? ZAF::Bitmap() : ZAF::Bitmap::GetBrightnessAdjustedBitmap(GetResourceModule(), name, brightness));
}

void VUMeter::SetLevels(float level, float peak, bool clip) {
    if (!mInterpolator) return;
    const float l = mInterpolator->ClampLevel(level);
    const float p = mInterpolator->ClampLevel(peak);
    const auto levelPixel = static_cast<std::uint32_t>(std::max(0, mInterpolator->LevelToPixel(l)));
    const auto peakPixel = static_cast<std::uint32_t>(std::max(0, mInterpolator->LevelToPixel(p)));
    // A change too small to move a pixel is dropped entirely, so GetLevel and GetPeak keep the
    // values of the last accepted update.
    if (levelPixel == mLevelPixel && peakPixel == mPeakPixel && clip == mClip) return;
    mLevel = l;
    mPeak = p;
    mLevelPixel = levelPixel;
    mPeakPixel = peakPixel;
    mClip = clip;
    Invalidate();
}

void VUMeter::SetSizeSelf(const ZAF::Size& size) {
    mSize = size;
    // The interpolator is shared, so the meter sized last sets the range for all meters using it.
    if (mInterpolator)
        mInterpolator->SetPixelRange(static_cast<std::uint32_t>(std::max(0, size.height)),
                                     static_cast<std::uint32_t>(1 * ZAF::GetViewScaleFactor()));
}

void VUMeter::EraseBackgroundSelf(ZAF::DC& dc) { dc.FillRect(ClientRect(), ZAF::ColorManager::GetRGBA(mBackgroundColor)); }

void VUMeter::PaintBar(ZAF::DC& dc, int h, int b) const {
    const ZAF::Rect client = ClientRect();
    const int width = client.Width() - 2;
    if (width <= 0) return;
    // The thresholds are bar heights at 70, 85 and 98 percent of h. For h 200 they are 140, 170
    // and 196.
    const int t70 = static_cast<int>(h - h * 0.30);
    const int t85 = static_cast<int>(h - h * 0.15);
    const int t98 = static_cast<int>(h - h * 0.02);
    ZAF::DC bar(width, b, 1.0);
    auto segment = [&](int top, int bottom, const ZAF::Color& from, const ZAF::Color& to) {
        if (bottom > top) bar.FillVerticalGradient(ZAF::Rect{0, top, width, bottom}, from, to);
    };
    if (b <= t70) {
        segment(0, b, kGreen, kGreen);
    } else if (b <= t85) {
        segment(0, b, kYellow, kGreen);
    } else if (b <= t98) {
        // Row 0 is the top of the bar. With h 200 and b 180, orange fades to yellow over rows 0 to
        // 10 and yellow to green below.
        segment(0, b - t85, kOrange, kYellow);
        segment(b - t85, b, kYellow, kGreen);
    } else {
        const int red = b - t98;
        // The orange zone ends 13 percent of h below the top, but never above the red zone's end.
        // With h 200 and b 198, red ends at row 2 and orange at row 26.
        const int orangeEnd = std::max(red, static_cast<int>(h * 0.13));
        segment(0, red, kRed, kOrange);
        segment(red, orangeEnd, kOrange, kYellow);
        segment(orangeEnd, b, kYellow, kGreen);
    }
    // Placed no higher than y 1 and no taller than the client less 2 (a full bar loses its bottom).
    const int y = std::max(client.top + 1, client.bottom - b - 1);
    const int height = std::min(b, client.Height() - 2);
    if (height > 0) dc.BitBlt(ZAF::Rect::FromXYWH(client.left + 1, y, width, height), bar, ZAF::Point{0, 0});
}

void VUMeter::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect client = ClientRect();
    dc.FillRect(client, ZAF::ColorManager::GetRGBA(mBackgroundColor));
    // mShowImages stays false until Create, so the list is indexed only after LoadImages has
    // filled it.
    if (mShowImages && mImages.Get(0).IsValid()) dc.DrawImage(mImages.Get(0), ZAF::Point{0, 0});
    const int h = client.Height();
    const int bar = mInterpolator ? mInterpolator->LevelToPixel(mLevel) : 0;
    // A bar of 3 pixels shrinks to 2 and is not drawn; one of 4 shrinks to 3 and is.
    const int b = bar >= 2 ? bar - 1 : bar;
    if (b > 2) PaintBar(dc, h, b);
    if (mClip && mShowImages && mImages.Get(1).IsValid()) dc.DrawImage(mImages.Get(1), ZAF::Point{0, 0});
}

bool VUMeter::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    if (!mShowImages || !mClip) return false;
    const ZAF::Bitmap light = mImages.Get(1);
    const int w = light.IsValid() ? light.Width() : 0, h = light.IsValid() ? light.Height() : 0;
    // The light is drawn at the client origin, so its bitmap's size is also its click area. Clicks
    // elsewhere are answered false.
    if (w <= 0 || h <= 0 || p.x < 0 || p.x >= w || p.y < 0 || p.y >= h) return false;
    if (!mStation.empty()) qorcore::messaging::BroadcastMessage(mStation, VUMeterClipClearedMessage{});
    mClip = false;
    Invalidate();
    return true;
}

void VUMeter::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (qorcore::messaging::MessageCast<ZAF::ThemeChangedMessage>(message)) {
        LoadImages();
        Invalidate();
    }
}

}  // namespace Vantrel
