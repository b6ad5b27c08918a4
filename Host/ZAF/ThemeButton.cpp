/*
 * Turns mouse input into roll-over, pressed and tool tip state, and draws the button from that
 * state. A press captures the mouse; a release inside the client rectangle sends the command, and
 * one outside cancels the click. Moves over the button restart a timer that shows the tip, and
 * MouseLeaveSelf undoes roll-over, timer and tip, also when the button is hidden or destroyed. The
 * on, toggled and enabled setters invalidate only on a real change.
 */
#include "ZAF/ThemeButton.h"
#include "HostPolicy.h"
#include "ZAF/Command.h"
#include "ZAF/DC.h"
#include "ZAF/PolicyColor.h"
#include "ZAF/ToolTip.h"
#include "qorcore/utility/Localizer.h"

namespace ZAF {
namespace {
constexpr std::uint32_t kToolTipTimer = 0x54495021;  // 'TIP!'
}

ThemeButton::ThemeButton(SubView* parent, std::uint32_t commandID, bool, std::int32_t)
    : SubView(parent), mCommandID(commandID) {}

ThemeButton::~ThemeButton() {
    // Deletion without an explicit Destroy skips DestroySelf, so a tip still showing has to be
    // taken down here.
    if (mTipShown) ToolTip::Hide();
}

bool ThemeButton::CreateThemeButton(const Info& info, const Rect& bounds) {
    mInfo = info;
    return Create(bounds, info.visible);
}

void ThemeButton::SetRolloverBackgroundColor(const std::string&, const std::string& rollover, const std::string&) {
    mRolloverBackground = rollover;
}

void ThemeButton::SetSelectedBackgroundColor(const std::string&, const std::string&, const std::string& selected) {
    mSelectedBackground = selected;
}

void ThemeButton::SetRolloverBorder(const Color& color, int width) {
    mBorderColor = color;
    mBorderWidth = width;
}

void ThemeButton::SetIsOn(bool on) {
    if (mOn == on) return;
    mOn = on;
    Invalidate();
}

void ThemeButton::SetToggle(bool toggled) {
    if (mToggled == toggled) return;
    mToggled = toggled;
    Invalidate();
}

void ThemeButton::EnableWindow(bool enable) {
    if (mEnabled == enable) return;
    mEnabled = enable;
    if (!enable) {
        // Dropping the press here means that a release arriving later finds mPressed false and
        // sends no command.
        mPressed = false;
        if (HasMouseCapture()) ReleaseMouse();
    }
    Invalidate();
}

const std::string& ThemeButton::CurrentImageName() const {
    const bool toggled = mToggled || mOn;
    if (toggled) return mPressed ? mInfo.toggledSelectedImage : mInfo.toggledNormalImage;
    return mPressed ? mInfo.selectedImage : mInfo.normalImage;
}

Bitmap ThemeButton::CurrentBitmap() const {
    const bool toggled = mToggled && mInfo.toggles;
    const Bitmap& normal = toggled ? mInfo.toggledNormal : mInfo.normal;
    // Disabled wins over pressed and rolled over. The fallback stays within the group: a disabled,
    // toggled button without a valid toggledDimmed bitmap draws toggledNormal, not dimmed.
    const Bitmap& state = !mEnabled ? (toggled ? mInfo.toggledDimmed : mInfo.dimmed)
                          : (mPressed || mRolledOver) ? (toggled ? mInfo.toggledRollover : mInfo.rollover)
                                                      : normal;
    return state.IsValid() ? state : normal;
}

Utf16String ThemeButton::GetToolTipText() const {
    const std::string& key = mToggled && !mInfo.toggledToolTip.empty() ? mInfo.toggledToolTip : mInfo.toolTip;
    return key.empty() ? Utf16String() : qorcore::utility::Localize(key);
}

void ThemeButton::PaintSelf(DC& dc) {
    const Rect c = ClientRect();
    if (mInfo.background) {
        mInfo.background->PaintBackground(dc);
    } else {
        dc.FillRect(c, PolicyColor(mOn || mPressed ? host::policy::kThemeButtonOnColor : host::policy::kThemeButtonColor));
    }
    const Bitmap image = CurrentBitmap();
    if (image.IsValid()) {
        // A client area 40 wide and an image 16 wide give x = (40 - 16) / 2 = 12. An image wider
        // than the button gets a negative x and overhangs both sides.
        const Point at = mInfo.autoCenterImage ? Point{(c.Width() - image.Width()) / 2, (c.Height() - image.Height()) / 2}
                                               : Point{0, 0};
        dc.DrawImage(image, at);
    }
    if ((mPressed || mRolledOver) && mEnabled && mBorderWidth > 0) dc.FrameRect(c, mBorderColor, mBorderWidth);
}

bool ThemeButton::LeftButtonDownSelf(const Point&, const KeyModifiers&) {
    if (mTipShown) {
        ToolTip::Hide();
        mTipShown = false;
    }
    // A disabled button still answers true, so the press counts as handled, but nothing is
    // captured.
    if (!mEnabled) return true;
    mPressed = true;
    CaptureMouse();
    Invalidate();
    return true;
}

bool ThemeButton::LeftButtonUpSelf(const Point& p, const KeyModifiers&) {
    if (!mPressed) return mEnabled;
    mPressed = false;
    ReleaseMouse();
    Invalidate();
    if (!ClientRect().Contains(p)) return true;
    // The on state is set before the dispatch, so command handlers already see it.
    if (mInfo.turnsOnWhenClicked) SetIsOn(true);
    DispatchCommand(Command(mCommandID));
    return true;
}

bool ThemeButton::MouseMoveSelf(const Point& p, const KeyModifiers&) {
    mPointer = p;
    const bool over = mEnabled && ClientRect().Contains(p);
    if (over != mRolledOver) {
        mRolledOver = over;
        Invalidate();
    }
    // SetTimer restarts a running timer, so the delay counts from the last move over the button.
    if (over && !mTipShown && !mPressed && !GetToolTipText().empty()) SetTimer(kToolTipTimer, kToolTipDelayMs);
    return true;
}

void ThemeButton::MouseLeaveSelf() {
    KillTimer(kToolTipTimer);
    if (mTipShown) {
        ToolTip::Hide();
        mTipShown = false;
    }
    if (mRolledOver) {
        mRolledOver = false;
        Invalidate();
    }
}

bool ThemeButton::TimerNotifySelf(std::uint32_t id) {
    if (id != kToolTipTimer) return false;
    // Timers repeat, so killing this one on its first tick gives one tip per rest of the pointer.
    KillTimer(kToolTipTimer);
    if (mRolledOver && IsShown()) {
        ToolTip::Show(*this, mPointer, GetToolTipText());
        mTipShown = true;
    }
    return true;
}

void ThemeButton::DestroySelf() { MouseLeaveSelf(); }

void ThemeButton::Show(bool show) {
    if (!show) MouseLeaveSelf();
    SubView::Show(show);
}

}  // namespace ZAF
