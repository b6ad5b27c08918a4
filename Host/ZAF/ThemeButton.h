#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "ZAF/Bitmap.h"
#include "ZAF/Color.h"
#include "ZAF/PaintWindowBackground.h"
#include "ZAF/SubView.h"

namespace ZAF {

// A themed push or toggle button drawn by the host: a background (its painter's, or a colour
// for each state: normal, roll-over, selected), an optional roll-over border and an image for
// each state. A click sends the button's command id up the command chain from the button (so
// its parent sees it first).
//
// States: enabled or disabled (EnableWindow; a disabled button shows its dimmed image and takes
// no clicks); toggled or not (SetToggle: the toggled images and tool tip, for a button whose
// Info says it toggles); on or not (SetIsOn: drawn with the selected background, like a tab).
// The owner sets toggled and on from what the command did; only a button whose Info says
// turnsOnWhenClicked turns itself on. While the pointer rests on an enabled button its
// rollover image shows, and after a moment its tool tip.
class HOST_API ThemeButton : public SubView {
public:
    struct Info {
        // Resource image names (drawn when no bitmap of the state is given).
        std::string normalImage, rolloverImage, selectedImage;
        std::string toggledNormalImage, toggledRolloverImage, toggledSelectedImage;
        // Bitmaps of the states; an invalid one falls back to the normal one of its group.
        Bitmap normal, rollover, dimmed;
        Bitmap toggledNormal, toggledRollover, toggledDimmed;
        std::string toolTip;         // a localization key
        std::string toggledToolTip;  // shown while toggled; the plain tool tip when empty
        PaintWindowBackground* background = nullptr;  // paints behind the image when given
        bool autoCenterImage = false;
        bool toggles = false;
        bool turnsOnWhenClicked = false;
        bool visible = true;
    };

    // The parent, the command id, whether the button is a default button, and a group id
    // (-1 for none).
    ThemeButton(SubView* parent, std::uint32_t commandID, bool isDefault, std::int32_t group);
    ~ThemeButton() override;

    // Creates the button window at bounds in the parent; false when the parent is not created.
    bool CreateThemeButton(const Info& info, const Rect& bounds);
    const Info& GetInfo() const noexcept { return mInfo; }
    std::uint32_t GetCommandID() const noexcept { return mCommandID; }

    // Colours are colour-table keys, resolved when drawn.
    void SetBackgroundColor(const std::string& key) { mBackground = key; }
    void SetRolloverBackgroundColor(const std::string& normal, const std::string& rollover, const std::string& selected);
    void SetSelectedBackgroundColor(const std::string& normal, const std::string& rollover, const std::string& selected);
    void SetRolloverBorder(const Color& color, int width);
    const std::string& GetBackgroundColorKey() const noexcept { return mBackground; }

    void SetIsOn(bool on);
    bool IsOn() const noexcept { return mOn; }
    void SetToggle(bool toggled);
    bool IsToggled() const noexcept { return mToggled; }
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const noexcept { return mEnabled; }

    // The image the button shows in its current state (a name; empty when it draws a bitmap).
    const std::string& CurrentImageName() const;
    // The bitmap it draws in its current state (may be invalid).
    Bitmap CurrentBitmap() const;
    // The tool tip of the current state, resolved.
    Utf16String GetToolTipText() const;
    bool IsRolledOver() const noexcept { return mRolledOver; }

    // How long the pointer rests before the tool tip shows.
    static constexpr std::uint32_t kToolTipDelayMs = 600;

    void PaintSelf(DC& dc) override;
    bool LeftButtonDownSelf(const Point& p, const KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const Point& p, const KeyModifiers& mods) override;
    bool MouseMoveSelf(const Point& p, const KeyModifiers& mods) override;
    void MouseLeaveSelf() override;
    bool TimerNotifySelf(std::uint32_t id) override;
    void DestroySelf() override;
    void Show(bool show = true) override;

private:
    std::uint32_t mCommandID;
    Info mInfo;
    std::string mBackground, mRolloverBackground, mSelectedBackground;
    Color mBorderColor{};
    int mBorderWidth = 0;
    bool mOn = false;
    bool mToggled = false;
    bool mEnabled = true;
    bool mPressed = false;
    bool mRolledOver = false;
    bool mTipShown = false;
    Point mPointer;
};

}  // namespace ZAF
