#pragma once
#include <cstdint>
#include "ZAF/ThemeButton.h"

namespace Vantrel {

// A theme button that records whether the user pressed it and whether the mouse moved while
// it was pressed (the start of dragging a marker out of it), holding the mouse meanwhile.
class MarkerButton : public ZAF::ThemeButton {
public:
    MarkerButton(ZAF::SubView* parent, std::uint32_t id) : ZAF::ThemeButton(parent, id, false, -1) {}
    ~MarkerButton() override = default;

    bool IsPressed() const noexcept { return mPressed; }
    bool IsDragged() const noexcept { return mDragged; }

    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;

private:
    bool mPressed = false;
    bool mDragged = false;
};

}  // namespace Vantrel
