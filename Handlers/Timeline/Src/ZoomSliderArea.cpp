/*
 * Links the zoom slider and the timeline zoom in both directions. A drag arrives as a slider
 * message, becomes a zoom in ZoomAt and goes to the notifier as its reciprocal. SetVisibleRange
 * comes the other way and moves the thumb with SetPosition, which announces nothing, so the two
 * directions do not feed each other. The zoom limiter supplies the end zooms and the curve's
 * exponent to both. FinishCreateSelf lays the controls out first, and Place does so again on each
 * Relayout.
 */
#include "ZoomSliderArea.h"
#include <algorithm>
#include <cmath>
#include "Notifier.h"
#include "TimelineColors.h"
#include "ZAF/BitmapDB.h"
#include "ZAF/Command.h"
#include "ZAF/DC.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ShortcutManager.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Utf16String.h"

namespace Vantrel {

namespace {

constexpr int kButtonWidth = 23;
constexpr std::int32_t kZoomInToolTip = 11, kZoomOutToolTip = 12;

int ScaledBy(int n) { return static_cast<int>(ZAF::GetViewScaleFactor() * n); }

}  // namespace

ZoomSliderArea::ZoomSliderArea(ZAF::SubView* parent, ZAF::ZoomLimiter* zoomLimiter)
    : ZAF::SubView(parent),
      mZoomLimiter(zoomLimiter),
      mZoomIn(this, ZAF::FourCC("ZmIn"), false, -1),
      mZoomOut(this, ZAF::FourCC("ZmOt"), false, -1),
      mSlider(this) {}

ZoomSliderArea::~ZoomSliderArea() = default;

void ZoomSliderArea::FinishCreateSelf(const ZAF::Rect& bounds) {
    qorcore::messaging::AddListener(mSlider.GetStationID(), this);
    const int w = bounds.Width(), h = bounds.Height(), s2 = ScaledBy(2), s3 = ScaledBy(3);
    auto make = [&](ZAF::ThemeButton& button, bool in, int x) {
        ZAF::ThemeButton::Info info;
        info.normal = ZAF::BitmapDB::Get(in ? ZAF::BitmapID::kZoomInButtonNormalBitmap : ZAF::BitmapID::kZoomOutButtonNormalBitmap);
        info.rollover = ZAF::BitmapDB::Get(in ? ZAF::BitmapID::kZoomInButtonRolloverBitmap : ZAF::BitmapID::kZoomOutButtonRolloverBitmap);
        info.dimmed = ZAF::BitmapDB::Get(in ? ZAF::BitmapID::kZoomInButtonDimmedBitmap : ZAF::BitmapID::kZoomOutButtonDimmedBitmap);
        info.background = this;
        info.autoCenterImage = true;
        // The shortcut manager's label of the command, or the button's own name.
        Utf16String tip;
        GetToolTipText(in ? kZoomInToolTip : kZoomOutToolTip, tip);
        info.toolTip = !tip.empty() ? qorcore::utility::Utf16ToUtf8(tip)
                       : in         ? "$$$/Handlers/Timeline/ZoomInTip=Zoom In"
                                    : "$$$/Handlers/Timeline/ZoomOutTip=Zoom Out";
        button.CreateThemeButton(info, ZAF::Rect::FromXYWH(x, s2, kButtonWidth, std::max(0, h - s2)));
        button.SetBackgroundColor("colors.timeline.WindowBack");
    };
    make(mZoomOut, false, 0);
    make(mZoomIn, true, w - kButtonWidth);
    // Both buttons show from the start: the zoom-out button hidden until the next layout served
    // no one.
    mZoomIn.Show(true);
    mZoomOut.Show(true);
    // The slider fills the gap between the buttons: a width of 200 leaves 200 - 46 = 154 pixels,
    // from 23 to 177, where the zoom-in button starts. The max keeps a very narrow area from
    // giving a negative width.
    mSlider.Create(ZAF::Rect::FromXYWH(kButtonWidth, s3, std::max(0, w - 2 * kButtonWidth), std::max(0, h - s3)));
    mSlider.Show(true);
}

void ZoomSliderArea::DestroySelf() {
    qorcore::messaging::RemoveListener(mSlider.GetStationID(), this);
    mSlider.Destroy();
    mZoomIn.Destroy();
    mZoomOut.Destroy();
}

void ZoomSliderArea::Place() {
    ZAF::Rect c = ClientRect();
    const int s2 = ScaledBy(2), s3 = ScaledBy(3);
    const int type = ZUN::GetApplicationType();
    // Moves only the slider: top + 1 and height - 1 leave the bottom edge, from which the button
    // heights are taken, unchanged.
    if (type == 5) c = ZAF::Rect::FromXYWH(c.left, c.top + 1, c.Width(), c.Height() - 1);
    mZoomOut.SetBounds(ZAF::Rect::FromXYWH(c.left, s2, kButtonWidth, std::max(0, c.top + c.Height() - s2)));
    mZoomIn.SetBounds(ZAF::Rect::FromXYWH(c.left + c.Width() - kButtonWidth, s2, kButtonWidth, std::max(0, c.top + c.Height() - s2)));
    const int top = type == 4 ? c.top + s3 : c.top, height = type == 4 ? c.Height() - s3 : c.Height();
    mSlider.SetBounds(ZAF::Rect::FromXYWH(c.left + kButtonWidth, top, std::max(0, c.Width() - 2 * kButtonWidth), std::max(0, height)));
}

void ZoomSliderArea::Relayout() {
    mZoomOut.Show(false);
    mZoomIn.Show(false);
    mSlider.Show(false);
    Place();
    mZoomOut.Show(true);
    mZoomIn.Show(true);
    mSlider.Show(true);
}

void ZoomSliderArea::SetSequence(const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& sequence) {
    mSequence = sequence;
    Relayout();
}

// A timePerPixel of 0 or less is stored but leaves the thumb where it is, as does the initial -1.
void ZoomSliderArea::SetVisibleRange(qormediatypes::TickTime base, double timePerPixel) {
    mVisibleBaseTime = base;
    mTimePerPixel = timePerPixel;
    UpdateSliderFromZoom();
}

// The slider is not hidden, only kept from starting a drag; the buttons disappear.
void ZoomSliderArea::Enable(bool enable) {
    mEnabled = enable;
    mSlider.SetEnabled(enable);
    mZoomIn.Show(enable);
    mZoomOut.Show(enable);
}

// The curve is a + (b - a) * (p / r)^k. With a = 1, b = 101 and k = 2, position 50 of 100 gives
// 100 * 0.25 + 1 = 26. Callers must make sure that mZoomLimiter is not null; it is used unchecked
// here.
double ZoomSliderArea::ZoomAt(std::int32_t p, std::int32_t r) const {
    double a = 0.0, b = 0.0;
    mZoomLimiter->CalculateZoomFactors(a, b);
    // The ends return the limits exactly, without rounding from pow, and testing for 0 first keeps
    // position 0 of an empty range out of the division.
    if (p == 0) return a;
    if (p == r) return b;
    const double k = mZoomLimiter->GetSliderExponent(r);
    return (b - a) * std::pow(static_cast<double>(p) / r, k) + a;
}

void ZoomSliderArea::UpdateZoomFromSlider() {
    if (!mZoomLimiter) return;
    std::int32_t p = 0, r = 0;
    mSlider.GetPositionAndRange(p, r);
    const double z = ZoomAt(p, r);
    // ChangeZoom gets seconds per pixel, the reciprocal of z: 25 pixels per second become 0.04.
    if (mNotifier && z > 0.0) mNotifier->ChangeZoom(1.0 / z);
}

void ZoomSliderArea::UpdateSliderFromZoom() {
    std::int32_t position = 0, range = 0;
    mSlider.GetPositionAndRange(position, range);
    if (range > 0 && mZoomLimiter && mTimePerPixel > 0.0) {
        double a = 0.0, b = 0.0;
        mZoomLimiter->CalculateZoomFactors(a, b);
        const double k = mZoomLimiter->GetSliderExponent(range);
        // Inverse of ZoomAt: with the limits of its example, 1 / 26 second per pixel gives 0.25.
        // Zooms below a are raised to 0, because pow of a negative base with a fractional exponent
        // is NaN.
        const double fraction = b != a ? std::max(0.0, (1.0 / mTimePerPixel - a) / (b - a)) : 0.0;
        // Continues the example: sqrt(0.25) * 100 + 0.5 = 50.5, which the cast below cuts to 50;
        // the 0.5 turns truncation into rounding.
        const double p = std::pow(fraction, 1.0 / k) * range + 0.5;
        const auto wanted = std::clamp(static_cast<std::int32_t>(std::isfinite(p) ? p : 0.0), 0, range);
        if (wanted != position) mSlider.SetPosition(wanted);
    }
    Invalidate();
}

void ZoomSliderArea::GetToolTipText(std::int32_t id, Utf16String& text) const {
    if (id != kZoomInToolTip && id != kZoomOutToolTip) return;
    const ZAF::CommandID command = id == kZoomInToolTip ? ZAF::FourCC("ZmIn") : ZAF::FourCC("ZmOt");
    const auto& shortcuts = ZAF::ShortcutManager::Instance();
    // The first context that declares the command wins. If none does, text stays as the caller
    // passed it, and FinishCreateSelf takes an empty one as the cue for its built-in tip.
    for (const auto& name : shortcuts.ContextNames()) {
        const ZAF::CommandContext* context = shortcuts.FindContext(name);
        if (!context) continue;
        for (const auto& d : context->Declarations())
            if (d.what == ZAF::CommandContext::DeclarationKind::Command && d.id == command) {
                text = d.label;
                return;
            }
    }
}

void ZoomSliderArea::PaintSelf(ZAF::DC& dc) {
    const auto c = GetTimelineColor(5005);
    dc.FillRect(ClientRect(), ZAF::Color{c.red, c.green, c.blue, 255});
}

void ZoomSliderArea::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (message.GetMessageID() == ZoomSlider::ZoomSliderChangedMessage::ID()) UpdateZoomFromSlider();
}

}  // namespace Vantrel
