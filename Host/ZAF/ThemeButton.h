#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "ZAF/Color.h"
#include "ZAF/SubView.h"

namespace ZAF {

// A themed push or toggle button drawn by the host: a background colour for each state
// (normal, roll-over, selected), an optional roll-over border and an image. A click sends the
// button's command id up the command chain from the button (so its parent sees it first); a
// toggling button also turns on (like a tab), and while it is on it draws with the selected
// background and its toggled image.
class HOST_API ThemeButton : public SubView {
public:
    struct Info {
        std::string normalImage, rolloverImage, selectedImage;
        std::string toggledNormalImage, toggledRolloverImage, toggledSelectedImage;
        std::string toolTip;  // a localization key
        bool autoCenterImage = false;
        bool toggles = false;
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
    void SetToggle(bool toggle) { mToggle = toggle; }
    bool IsToggle() const noexcept { return mToggle; }

    // The image the button shows in its current state.
    const std::string& CurrentImageName() const;

    void PaintSelf(DC& dc) override;
    bool LeftButtonDownSelf(const Point& p, const KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const Point& p, const KeyModifiers& mods) override;

private:
    std::uint32_t mCommandID;
    Info mInfo;
    std::string mBackground, mRolloverBackground, mSelectedBackground;
    Color mBorderColor{};
    int mBorderWidth = 0;
    bool mOn = false;
    bool mToggle = false;
    bool mPressed = false;
};

}  // namespace ZAF
