/*
 * Shows a fixed-size panel beside a timeline item and edits the item's duration on a copy until
 * the user confirms. Open places the overlay and copies the item's length into mDuration; clicks
 * and arrow keys change that copy through StepDuration and SetDuration. Done or Return goes
 * through SaveAndClosePanel, which hands the copy to the derived class's Save, while the close box
 * or Escape goes straight to ClosePanel. Painting and hit testing both take their rectangles from
 * ButtonRect, so they stay in step.
 */
#include "RUV/ContextualControlsView.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "ZAF/ActiveView.h"
#include "ZAF/ColorManager.h"
#include "ZAF/DC.h"
#include "ZAF/Font.h"
#include "ZAF/FontManager.h"
#include "ZAF/GDIObjectID.h"
#include "ZAF/OverlayStyle.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

using namespace ZAF::overlaystyle;

namespace {

// Open places the window by these two sizes and ButtonRect lays out from them, so both follow a
// change.
constexpr int kWidth = 236;
constexpr int kHeight = 92;
constexpr int kStepButtonWidth = 26;
constexpr int kDoneWidth = 64;
constexpr int kCloseSize = 18;
// Below the item's point, clear of the row it points at.
constexpr int kOffsetBelow = 12;

}  // namespace

bool ContextualControlsView::Open(const ItemRef& item, const ZAF::Point& screenPoint) {
    if (!mOverlay || !item || !CanEdit(item)) return false;
    const ZAF::Rect window = ZAF::ScreenOverlay::WindowRectAt(screenPoint);
    if (window.Width() <= 0 || window.Height() <= 0) return false;
    mItem = item;
    // Needs mItem set first. The length is not held to Shortest and Longest here, so Done without
    // a step leaves an item outside them alone.
    mDuration = ItemDuration();
    int left = screenPoint.x - kWidth / 2;
    int top = screenPoint.y + kOffsetBelow;
    // The outer max wins, so a window narrower than the panel still shows its left edge. With a
    // window starting at 0 and a point at x 50, left goes from -68 to 0.
    left = std::max(window.left, std::min(left, window.right - kWidth));
    // Flips above the point when there is no room below: with the window's bottom at 700 and the
    // point at y 650, top 662 would end at 754, so it becomes 546.
    if (top + kHeight > window.bottom) top = screenPoint.y - kOffsetBelow - kHeight;
    top = std::max(window.top, std::min(top, window.bottom - kHeight));
    ZAF::SubView* focus = ZAF::SubView::GetFocus();
    if (!mOverlay->Place(ZAF::Rect::FromXYWH(left, top, kWidth, kHeight))) {
        mItem = {};
        return false;
    }
    // The view may be destroyed while the panel is open, so its alive flag is kept with the raw
    // pointer. The panel never remembers itself as the view to return to.
    mFocusBefore = focus != this ? focus : nullptr;
    mFocusBeforeAlive = mFocusBefore ? mFocusBefore->GetAliveFlag() : std::weak_ptr<bool>();
    return true;
}

bool ContextualControlsView::IsOpen() const { return mOverlay && mOverlay->IsPlaced(); }

ContextualControlsView::TickTime ContextualControlsView::ItemDuration() const {
    return mItem ? mItem->GetEnd() - mItem->GetStart() : TickTime(0);
}

ContextualControlsView::TickTime ContextualControlsView::Frame() const {
    const auto track = mItem ? mItem->GetTrack() : qorcore::classref::InterfaceRef<TK::ITrack>();
    const auto sequence = track ? track->GetSequence() : qorcore::classref::InterfaceRef<TK::ISequence>();
    const qormediatypes::FrameRate rate = !sequence ? qormediatypes::FrameRate()
                                          : mItem->GetMediaType() == TK::kMediaType_Audio ? sequence->GetAudioFrameRate()
                                                                                          : sequence->GetVideoFrameRate();
    // One tick keeps the divisor in StepDuration above zero and makes a step a plain quarter
    // second when no valid rate is found.
    return rate.IsValid() ? rate.FrameDuration() : TickTime(1);
}

void ContextualControlsView::SetDuration(TickTime duration) {
    // std::clamp needs its lower bound not above the upper one; the max lets Shortest win if the
    // limits cross.
    mDuration = std::clamp(duration, Shortest(), std::max(Shortest(), Longest()));
    if (IsOpen()) Invalidate();
}

// Rounds a quarter second to whole frames, at least one. At 25 frames per second that is 6.25, so
// a step is 6 frames or 0.24 s; at 1 frame per second it rounds to 0 and is raised to 1.
void ContextualControlsView::StepDuration(int steps) {
    const TickTime frame = Frame();
    const std::int64_t frames =
        std::max<std::int64_t>(1, std::llround(static_cast<double>(TickTime::kTicksPerSecond / 4) / static_cast<double>(frame.GetTicks())));
    SetDuration(mDuration + TickTime(frame.GetTicks() * frames * steps));
}

bool ContextualControlsView::SaveAndClosePanel() {
    // Must run before ClosePanel, which clears mItem. Save is not called when the duration equals
    // the item's.
    const bool changed = mItem && mDuration != ItemDuration() && Save(mDuration);
    ClosePanel();
    return changed;
}

void ContextualControlsView::ClosePanel() {
    // Read before the overlay goes. Focus is handed back only if the panel still had it, so a view
    // focused since then keeps it.
    const bool focused = HasFocus();
    // A closed panel is no active view of a workflow any more (it outlives its window).
    ZAF::ActiveView::RemoveActiveView(this);
    if (mOverlay) mOverlay->Remove();
    mItem = {};
    const auto alive = mFocusBeforeAlive.lock();
    // The alive flag is tested before mFocusBefore is touched, as the pointer may dangle.
    if (focused && alive && *alive && mFocusBefore->IsCreated()) mFocusBefore->SetFocus();
    mFocusBefore = nullptr;
    mFocusBeforeAlive.reset();
}

// Client coordinates. The step buttons sit below the heading by its font's line height, with 4
// pixels between them.
ZAF::Rect ContextualControlsView::ButtonRect(Button button) const {
    const int row = kPadding + LineHeight(HeadingFont()) + 8;
    switch (button) {
        case Button::Close: return ZAF::Rect::FromXYWH(kWidth - kPadding - kCloseSize + 4, 4, kCloseSize, kCloseSize);
        case Button::Shorter: return ZAF::Rect::FromXYWH(kWidth - kPadding - 2 * kStepButtonWidth - 4, row, kStepButtonWidth, kButtonHeight);
        case Button::Longer: return ZAF::Rect::FromXYWH(kWidth - kPadding - kStepButtonWidth, row, kStepButtonWidth, kButtonHeight);
        case Button::Done: return ZAF::Rect::FromXYWH(kWidth - kPadding - kDoneWidth, kHeight - kPadding - kButtonHeight, kDoneWidth, kButtonHeight);
    }
    return ZAF::Rect{};
}

ZAF::Rect ContextualControlsView::GetButtonScreenRect(Button button) const {
    return IsOpen() ? ClientToScreen(ButtonRect(button)) : ZAF::Rect{};
}

void ContextualControlsView::PaintSelf(ZAF::DC& dc) {
    const ZAF::Rect all = ZAF::Rect::FromXYWH(0, 0, GetSize().width, GetSize().height);
    dc.FillRect(all, kFill);
    dc.FrameRect(all, kFrame, 1);
    const ZAF::Font heading = HeadingFont();
    const ZAF::Font text = TextFont();
    Utf16String title = Heading();
    const Utf16String name = ItemName();
    if (!name.empty()) title += u": " + name;
    dc.DrawText(heading, ZAF::Point{kPadding, kPadding}, title, kInk);
    const ZAF::Rect close = ButtonRect(Button::Close);
    dc.DrawText(text, ZAF::Point{close.left + 5, close.top + (close.Height() - LineHeight(text)) / 2}, u"\u00d7", kInk);
    const ZAF::Rect shorter = ButtonRect(Button::Shorter);
    const int textTop = shorter.top + (shorter.Height() - LineHeight(text)) / 2;
    dc.DrawText(text, ZAF::Point{kPadding, textTop}, qorcore::utility::Localize("$$$/Libraries/RUV/ContextualControls/Duration=Duration"), kInk);
    char value[32];
    // Rounded for display only; mDuration keeps its exact ticks.
    std::snprintf(value, sizeof value, "%.2f s", mDuration.GetSeconds());
    dc.DrawText(text, ZAF::Point{kPadding + 70, textTop}, qorcore::utility::Utf8ToUtf16(value), kInk);
    DrawButton(dc, shorter, u"\u2212", mDuration > Shortest());
    DrawButton(dc, ButtonRect(Button::Longer), u"+", mDuration < Longest());
    DrawButton(dc, ButtonRect(Button::Done), qorcore::utility::Localize("$$$/Libraries/RUV/ContextualControls/Done=Done"), true);
}

bool ContextualControlsView::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& /*mods*/) {
    // Taken before the buttons are tested, because ClosePanel returns the focus only when this
    // view holds it.
    SetFocus();
    if (ButtonRect(Button::Shorter).Contains(p)) StepDuration(-1);
    else if (ButtonRect(Button::Longer).Contains(p)) StepDuration(1);
    else if (ButtonRect(Button::Done).Contains(p)) SaveAndClosePanel();
    else if (ButtonRect(Button::Close).Contains(p)) ClosePanel();
    return true;
}

bool ContextualControlsView::KeyDownSelf(std::uint32_t key, const ZAF::KeyModifiers& /*mods*/) {
    switch (key) {
        case 0x0D: SaveAndClosePanel(); return true;  // Return
        case 0x1B: ClosePanel(); return true;         // Escape
        case 0x25: StepDuration(-1); return true;     // Left
        case 0x27: StepDuration(1); return true;      // Right
        default: return false;
    }
}

}  // namespace RUV
