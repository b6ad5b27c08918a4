#pragma once
#include <functional>
#include <vector>
#include "HostExport.h"
#include "ZAF/Menu.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/SubView.h"

namespace ZAF {

// A popup menu drawn over a window: it covers the window's client area, draws the menu (and
// the submenus opened from it) at the given point and takes the mouse and the keys until an
// item is chosen or the menu is dismissed. Mouse: moving over items highlights them and opens
// submenus; releasing either button on an enabled command chooses it; pressing outside every
// menu dismisses. Keys: Up and Down move, Right or Return opens a submenu, Left closes one,
// Return chooses, Escape closes a submenu or dismisses.
class HOST_API PopupMenuView : public SubView {
public:
    // window: the top-level window to draw over; at: the menu's top left in its client coordinates.
    PopupMenuView(SubView* window, const Menu& menu, const Point& at);
    ~PopupMenuView() override;

    bool IsDone() const noexcept { return mDone; }
    // The chosen command, 0 when dismissed (or not done yet).
    CommandID GetChosen() const noexcept { return mChosen; }
    // Where the item at index of the open menu at level lies, window coordinates (tests aim at it).
    Rect ItemRect(std::size_t level, std::size_t index) const;
    std::size_t LevelCount() const noexcept { return mLevels.size(); }
    // The highlighted item of the deepest level, -1 when none.
    int HotItem() const;

    void PaintSelf(DC& dc) override;
    bool LeftButtonDownSelf(const Point& p, const KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const Point& p, const KeyModifiers& mods) override;
    bool RightButtonDownSelf(const Point& p, const KeyModifiers& mods) override;
    bool RightButtonUpSelf(const Point& p, const KeyModifiers& mods) override;
    bool MouseMoveSelf(const Point& p, const KeyModifiers& mods) override;
    bool KeyDownSelf(std::uint32_t key, const KeyModifiers& mods) override;
    bool SetCursorSelf() override;

private:
    struct Level {
        const Menu* menu = nullptr;
        Rect box;
        std::vector<Rect> items;
        int hot = -1;
    };
    void OpenLevel(const Menu& menu, Point at);
    bool HitItem(const Point& p, std::size_t& level, int& index) const;
    void Finish(CommandID chosen);
    void MoveHot(int step);
    void Release(const Point& p);

    std::vector<Level> mLevels;
    bool mDone = false;
    bool mPressedInside = false;
    CommandID mChosen = 0;
};

// The chooser of a window: shows a PopupMenuView over the node's window and runs the modal
// loop (the host's event pump) until the menu is done.
class HOST_API PopupMenuChooser : public MenuChooser {
public:
    // Pumps events and repaints until done answers true (or the window goes away).
    using ModalLoop = std::function<void(const std::function<bool()>& done)>;
    explicit PopupMenuChooser(ModalLoop loop);
    CommandID Choose(const Menu& menu, SubView* node, const Point& at) override;

private:
    ModalLoop mLoop;
};

}  // namespace ZAF
