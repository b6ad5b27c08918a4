/*
 * Runs a vertical volume fader whose state is a normalized position from 0 to 1. The translator
 * converts between decibels and position, and the ruler between position and pixel row. Create
 * makes the translator, which FinishCreateSelf needs to build the ruler; until the ruler exists,
 * presses and moves change nothing. Mouse input updates the position and broadcasts a change
 * message, while SetGain and SetPosition move the thumb without broadcasting. mThumbOffset is the
 * pixel form of mPosition and must be recomputed whenever the position or the size changes.
 */
#include "Fader.h"
#include <algorithm>
#include <cmath>
#include "FWK/Analytics.h"
#include "QV/GeneralPreferences.h"
#include "ResourceModule.h"
#include "TK/Backend.h"
#include "TK/IProperties.h"
#include "TK/SetPropertyValue.h"
#include "ZAF/ControlMessages.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/ScaleFactor.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

namespace {

// The cast drops the fraction: 5 design pixels at a scale of 1.25 give 6.
int Scaled(int designPixels) { return static_cast<int>(designPixels * ZAF::GetViewScaleFactor()); }

// Design pixels, scaled once at load.
const int kTravelInset = Scaled(12);
const int kHalfInset = Scaled(6);
const int kTrackLineWidth = Scaled(2);
const int kTrackLineEnd = Scaled(4);
const int kZeroLabelGap = Scaled(6);
const int kMajorTick = Scaled(9);
const int kMinorTick = Scaled(5);
constexpr float kRulerFontSize = 10.0f;

const ZAF::Color kFaderBackground{180, 180, 180, 255};
const ZAF::Color kLabelColor{10, 10, 10, 255};
const ZAF::Color kTrackColor{0, 0, 0, 255};

constexpr const char* kZeroLabel = "$$$/Handlers/Timeline/Fader/NumberZero=0";

}  // namespace

Fader::Fader(ZAF::SubView* parent) : ZAF::WindowImpl(parent) {}

Fader::~Fader() = default;

bool Fader::Create(ZAF::SubView* parent, const Description& d) {
    mWindowRect = d.windowRect;
    mThumbRect = d.thumbRect;
    mFaderID = d.faderID;
    mThumbImageName = d.thumbImage;
    mToolTipText = d.toolTip;
    mStation = d.station;
    mMaximumDb = d.maximumDb;
    mMinimumDb = d.minimumDb;
    // Where 0 dB sits on the travel: a fader that goes above 1 dB keeps more room over unity than
    // one that ends at or near it.
    mUnityPosition = mMaximumDb > 1.0 ? 0.75 : 0.85;
    // The law keeps its unity in [0.51, 0.9] and its range in [3, 96] dB.
    mTranslator = std::make_shared<qorcore::utility::FaderTranslator<double>>(mUnityPosition, mMaximumDb);
    OSWindow::Create("Fader", parent, mWindowRect, true, true);
    SetPosition(1.0f);
    SetToolTipText(mToolTipText);
    return true;
}

// Leaves half an inset free at both ends of the travel: a 200 pixel high client at scale 1 gives 6
// to 194.
std::pair<int, int> Fader::PixelRange() const {
    const ZAF::Rect client = ClientRect();
    return {client.top + kHalfInset, client.bottom - kHalfInset};
}

// Starts at the middle of the thumb, so that the track line, drawn at this left edge, runs under
// the thumb's centre. Without a valid image, the width given at creation is used.
ZAF::Rect Fader::RulerColumn() const {
    const ZAF::Rect client = ClientRect();
    const int half = mThumbImages.Get(0).IsValid() ? mThumbImages.Get(0).Width() / 2 : mThumbRect.Width() / 2;
    return ZAF::Rect{client.left + half, client.top, client.right, client.bottom};
}

void Fader::FinishCreateSelf(const ZAF::Rect&) {
    // Cleared first so that the new image lands at index 0, the only index read here.
    mThumbImages.Clear();
    mThumbImages.Add(ZAF::Bitmap::GetBitmap(GetResourceModule(), mThumbImageName));
    qorui::utility::DecibelRuler::Description r;
    r.style = 1;
    r.textNearTickStart = false;
    r.majorTickExtent = {0, kMajorTick};
    r.minorTickExtent = {0, kMinorTick};
    r.vertical = true;
    r.hideTruncatedStrings = true;
    r.fontSize = kRulerFontSize;
    r.firstLabel = u"";
    r.secondLabel = u"dB";
    r.translator = mTranslator;
    // Paired end by end with the pixel range below: the maximum belongs to the top pixel and the
    // minimum to the bottom one, so the position falls as y grows.
    r.valueRange = {mTranslator->GetNormalizedValue(mMaximumDb), mTranslator->GetNormalizedValue(mMinimumDb)};
    r.pixelRange = PixelRange();
    mRuler = std::make_shared<qorui::utility::DecibelRuler>(std::move(r));
    // Has to come after the ruler is made, since PixelOfPosition returns 0 without one.
    mThumbOffset = PixelOfPosition(mPosition);
    mDragReference = mThumbOffset;
}

// Keeps mPosition and recomputes only the pixels, so resizing does not alter the gain.
void Fader::SetSizeSelf(const ZAF::Size&) {
    if (!mRuler) return;
    const auto [p1, p2] = PixelRange();
    mRuler->SetPixelRange(p1, p2);
    const ZAF::Rect client = ClientRect();
    const ZAF::Bitmap thumb = mThumbImages.Get(0);
    mThumbRect = ZAF::Rect::FromXYWH(client.left, mThumbRect.top, thumb.IsValid() ? thumb.Width() : mThumbRect.Width(),
                                     thumb.IsValid() ? thumb.Height() : mThumbRect.Height());
    mThumbOffset = PixelOfPosition(mPosition);
    mDragReference = mThumbOffset;
    Invalidate();
}

int Fader::PixelOfPosition(double position) const {
    if (!mRuler) return 0;
    const auto [p1, p2] = mRuler->GetPixelRange();
    // The bounds are sorted because std::clamp needs the lower one first.
    return std::clamp(mRuler->GetPixelFromValue(position), std::min(p1, p2), std::max(p1, p2));
}

double Fader::PositionOfPixel(int pixel) const {
    // With no ruler to convert by, the current position is returned unchanged.
    if (!mRuler) return mPosition;
    // The pixel of 0 dB gives exactly the unity position, so a drag back there lands on 0 dB.
    if (pixel == mRuler->GetPixelFromValue(mTranslator->GetZeroPosition())) return mTranslator->GetZeroPosition();
    return mRuler->GetValueFromPixel(pixel);
}

int Fader::GetPixelOfDecibels(double db) const { return PixelOfPosition(mTranslator->GetNormalizedValue(db)); }

void Fader::SetGain(double db) {
    if (!mTranslator) return;
    // NaN would pass through both comparisons, so it is sent to the minimum by name. Minus
    // infinity ends there as well through the ordinary comparison.
    if (std::isnan(db) || db < mMinimumDb) db = mMinimumDb;
    if (db > mMaximumDb) db = mMaximumDb;
    SetPosition(static_cast<float>(mTranslator->GetNormalizedValue(db)));
}

void Fader::SetPosition(float position) {
    // NaN is refused here because std::clamp would let it through. The second comparison below
    // catches values that change only by clamping, such as 1.5 when the fader is already at 1.
    if (position == mPosition || std::isnan(position)) return;
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    if (clamped == mPosition) return;
    mPosition = clamped;
    const int offset = PixelOfPosition(mPosition);
    // A change smaller than a pixel is still stored in mPosition but needs no repaint.
    // mDragReference follows the thumb so that a drag goes on from the new place.
    if (offset != mThumbOffset) {
        mThumbOffset = offset;
        mDragReference = offset;
        Invalidate();
    }
}

double Fader::GetDecibelValue() const {
    if (!mTranslator) return 0.0;
    // The position is kept in single precision: the unity position as stored reads 0 dB exactly.
    if (mPosition == static_cast<float>(mTranslator->GetZeroPosition())) return 0.0;
    return mTranslator->GetDecibelValue(mPosition);
}

ZAF::Rect Fader::GetThumbBounds() const {
    const ZAF::Rect client = ClientRect();
    const int h = mThumbRect.Height();
    int y = mThumbOffset - h / 2;
    // The thumb is centred on its offset but kept inside the client area. The inner max keeps the
    // upper bound from dropping below the lower one when the client is shorter than the thumb.
    y = std::clamp(y, client.top, std::max(client.top, client.bottom - h));
    return ZAF::Rect::FromXYWH(mThumbRect.left, y, mThumbRect.Width(), h);
}

void Fader::Broadcast(const qorcore::messaging::Message& message) const {
    if (!mStation.empty()) qorcore::messaging::BroadcastMessage(mStation, message);
}

// Starts a drag, after moving the thumb to the point if the press missed it. A disabled fader
// still returns true but neither moves nor captures the mouse. A press broadcasts a change even if
// the position stayed the same.
bool Fader::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    if (!IsWindowEnabled() || !mRuler) return true;
    const ZAF::Rect thumb = GetThumbBounds();
    if (thumb.IsEmpty() || !thumb.Contains(p)) {
        // Away from the thumb: it jumps so that its middle is under the point.
        const auto [p1, p2] = mRuler->GetPixelRange();
        const int pixel = std::clamp(p.y - ClientRect().top, std::min(p1, p2), std::max(p1, p2));
        mThumbOffset = pixel;
        mDragReference = pixel;
        mPosition = std::clamp(static_cast<float>(PositionOfPixel(pixel)), 0.0f, 1.0f);
    }
    CaptureMouse();
    const bool ctrl = (mods & ZAF::kModifierControl) != 0;
    const bool shift = (mods & ZAF::kModifierShift) != 0;
    // Fixed for the whole drag: MouseMoveSelf does not look at the keys again. Shift without Ctrl
    // leaves the normal step of 1.
    mDragStep = ctrl ? (shift ? 0.01f : 0.1f) : 1.0f;
    // Alt without Ctrl returns the fader to 0 dB, overriding a jump made just above; the drag then
    // continues from there.
    if (!ctrl && (mods & ZAF::kModifierAlt) != 0) SetPosition(static_cast<float>(mTranslator->GetNormalizedValue(0.0)));
    mLastMouseY = p.y;
    ZAF::ValueChangedMessage changed;
    changed.id = mFaderID;
    Broadcast(changed);
    Invalidate();
    mPressOffset = mThumbOffset;
    return true;
}

bool Fader::LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) { return LeftButtonDownSelf(p, mods); }

bool Fader::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers&) {
    if (!HasMouseCapture() || !mRuler) return false;
    const int dy = p.y - mLastMouseY;
    mLastMouseY = p.y;
    // With a fine step the movement multiplies the position instead of moving the thumb by pixels.
    // From 0.5, ten pixels up give 0.505 with the 0.1 step and 0.5005 with the 0.01 step.
    if (mDragStep != 1.0f) {
        // A fine drag scales the position: 0.1 % (Ctrl+Shift) or 1 % (Ctrl) a pixel, never to silence.
        float position = std::clamp((1.0f - static_cast<float>(dy) * mDragStep * 0.01f) * mPosition, 0.0f, 1.0f);
        // A position of exactly 0 would stay 0 under any factor, so a tiny positive value replaces
        // it and a later upward move can raise it again.
        if (dy != 0 && position == 0.0f) position = mDragStep == 0.1f ? 1e-5f : 1.1e-5f;
        mPosition = position;
        mThumbOffset = PixelOfPosition(mPosition);
    } else {
        const auto [p1, p2] = mRuler->GetPixelRange();
        // The reference is left unclamped while the thumb stops at the end. If the travel ends at
        // 194 and the mouse takes the reference to 224, it must come back 30 pixels before the
        // thumb moves, which keeps the thumb under the point where it was grabbed.
        mDragReference += dy;
        mThumbOffset = std::clamp(mDragReference, std::min(p1, p2), std::max(p1, p2));
        mPosition = std::clamp(static_cast<float>(PositionOfPixel(mThumbOffset)), 0.0f, 1.0f);
    }
    ZAF::ValueChangedMessage changed;
    changed.id = mFaderID;
    Broadcast(changed);
    Invalidate();
    return true;
}

// Logs the event on the first release only: the stored flag makes later calls return early. A
// missing property store throws.
void Fader::LogFirstRelease() const {
    const InterfaceRef<TK::IProperties> store(TK::GetBackend());
    if (!store) throw qorcore::classref::NullInterfaceException();
    if (TK::GetPropertyValue<bool>(store, QV::kPrefsMasterVolumeLogged, false)) return;
    FWK::LogEvent("WULCommand", "", "MasterVolumeChanged");
    TK::SetPropertyValue<bool>(store, QV::kPrefsMasterVolumeLogged, true, false);
}

// Without the capture no drag is under way here, so the release is left unhandled and nothing is
// broadcast.
bool Fader::LeftButtonUpSelf(const ZAF::Point&, const ZAF::KeyModifiers&) {
    if (!HasMouseCapture()) return false;
    LogFirstRelease();
    ReleaseMouse();
    FaderReleasedMessage released;
    released.faderID = mFaderID;
    Broadcast(released);
    return true;
}

void Fader::EraseBackgroundSelf(ZAF::DC& dc) { dc.FillRect(ClientRect(), kFaderBackground); }

void Fader::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect client = ClientRect();
    dc.FillRect(client, kFaderBackground);
    if (!mRuler) return;
    const ZAF::Rect column = RulerColumn();
    mRuler->Draw(dc, column);
    const auto [p1, p2] = mRuler->GetPixelRange();
    // Centred on the column's left edge: a width of 2 covers one pixel on each side.
    dc.FillRect(ZAF::Rect{column.left - kTrackLineWidth / 2, p1, column.left - kTrackLineWidth / 2 + kTrackLineWidth, p2 - kTrackLineEnd},
                kTrackColor);
    const ZAF::Bitmap thumb = mThumbImages.Get(0);
    const ZAF::Rect at = GetThumbBounds();
    if (thumb.IsValid()) dc.DrawImage(thumb, at.TopLeft());
    else dc.FillRect(at, ZAF::Color{120, 120, 120, 255});
    const Utf16String zero = qorcore::utility::Localize(kZeroLabel);
    const ZAF::Font font;
    // The text is turned by 90 degrees, so the font height becomes the box's width and the string
    // width its height.
    const int w = static_cast<int>(std::ceil(font.Height()));
    const int h = static_cast<int>(std::ceil(font.StringWidth(zero)));
    const int x = mThumbRect.left + (thumb.IsValid() ? thumb.Width() : mThumbRect.Width()) + kZeroLabelGap;
    // Placed by mThumbRect.top, which dragging does not change, so the label stays put while the
    // thumb moves.
    dc.DrawTextRotated90(font, ZAF::Rect::FromXYWH(x, mThumbRect.top, w, h), zero, kLabelColor);
}

}  // namespace Vantrel
