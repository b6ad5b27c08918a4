#include "ZAF/ThemeButton.h"
#include "HostPolicy.h"
#include "ZAF/Command.h"
#include "ZAF/DC.h"
#include "ZAF/PolicyColor.h"

namespace ZAF {

ThemeButton::ThemeButton(SubView* parent, std::uint32_t commandID, bool, std::int32_t)
    : SubView(parent), mCommandID(commandID) {}

ThemeButton::~ThemeButton() = default;

bool ThemeButton::CreateThemeButton(const Info& info, const Rect& bounds) {
    mInfo = info;
    mToggle = info.toggles;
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

const std::string& ThemeButton::CurrentImageName() const {
    if (mOn) return mPressed ? mInfo.toggledSelectedImage : mInfo.toggledNormalImage;
    return mPressed ? mInfo.selectedImage : mInfo.normalImage;
}

void ThemeButton::PaintSelf(DC& dc) {
    const Rect c = ClientRect();
    dc.FillRect(c, PolicyColor(mOn || mPressed ? host::policy::kThemeButtonOnColor : host::policy::kThemeButtonColor));
    if (mPressed && mBorderWidth > 0) dc.FrameRect(c, mBorderColor, mBorderWidth);
}

bool ThemeButton::LeftButtonDownSelf(const Point&, const KeyModifiers&) {
    mPressed = true;
    CaptureMouse();
    Invalidate();
    return true;
}

bool ThemeButton::LeftButtonUpSelf(const Point& p, const KeyModifiers&) {
    if (!mPressed) return false;
    mPressed = false;
    ReleaseMouse();
    Invalidate();
    if (!ClientRect().Contains(p)) return true;
    if (mToggle) SetIsOn(true);
    DispatchCommand(Command(mCommandID));
    return true;
}

}  // namespace ZAF
