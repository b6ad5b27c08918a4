#include "ZAF/PopupMenuView.h"
#include <algorithm>
#include <cmath>
#include "HostPolicy.h"
#include "ZAF/Cursor.h"
#include "ZAF/Font.h"
#include "ZAF/FontManager.h"
#include "ZAF/PolicyColor.h"
#include "ZAF/ScaleFactor.h"
#include "Win/Win.h"

namespace ZAF {
namespace {

int Scaled(int design) { return static_cast<int>(std::lround(design * GetViewScaleFactor())); }

Font MenuFont() { return FontManager::GetFont(GDIObjectID("fonts.kel.normal")); }

bool Choosable(const Menu::Item& item) {
    return item.kind == Menu::ItemKind::kSubMenu ? item.subMenu && item.subMenu->GetItemCount() > 0
                                                 : item.kind == Menu::ItemKind::kCommand && item.enabled;
}

}  // namespace

PopupMenuView::PopupMenuView(SubView* window, const Menu& menu, const Point& at) : SubView(window) {
    SetName("popup menu");
    WantsDragAndDropEvents(false);
    if (window && window->IsCreated()) Create(window->ClientRect(), true);
    OpenLevel(menu, at);
}

PopupMenuView::~PopupMenuView() = default;

void PopupMenuView::OpenLevel(const Menu& menu, Point at) {
    const Font font = MenuFont();
    int textWidth = 0;
    int height = 2;
    Level level;
    level.menu = &menu;
    for (std::size_t i = 0; i < menu.GetItemCount(); ++i) {
        const Menu::Item& item = menu.GetItem(i);
        const int h = Scaled(item.kind == Menu::ItemKind::kSeparator ? host::policy::kMenuSeparatorHeight
                                                                      : host::policy::kMenuItemHeight);
        level.items.push_back(Rect::FromXYWH(0, height, 0, h));
        height += h;
        if (item.kind != Menu::ItemKind::kSeparator)
            textWidth = std::max(textWidth, static_cast<int>(std::ceil(font.StringWidth(item.text))));
    }
    height += 2;
    const int width = textWidth + Scaled(host::policy::kMenuCheckColumn) + Scaled(host::policy::kMenuArrowColumn) + 2;
    // Kept inside the window where it fits.
    const Size room = GetSize();
    if (room.width > 0 && at.x + width > room.width) at.x = std::max(0, room.width - width);
    if (room.height > 0 && at.y + height > room.height) at.y = std::max(0, room.height - height);
    level.box = Rect::FromXYWH(at.x, at.y, width, height);
    for (Rect& r : level.items) r = Rect::FromXYWH(at.x + 1, at.y + r.top, width - 2, r.Height());
    mLevels.push_back(std::move(level));
    Invalidate();
}

Rect PopupMenuView::ItemRect(std::size_t level, std::size_t index) const {
    if (level >= mLevels.size() || index >= mLevels[level].items.size()) return Rect{};
    return mLevels[level].items[index];
}

int PopupMenuView::HotItem() const { return mLevels.empty() ? -1 : mLevels.back().hot; }

bool PopupMenuView::HitItem(const Point& p, std::size_t& level, int& index) const {
    for (std::size_t l = mLevels.size(); l-- > 0;) {
        if (!mLevels[l].box.Contains(p)) continue;
        level = l;
        index = -1;
        for (std::size_t i = 0; i < mLevels[l].items.size(); ++i)
            if (mLevels[l].items[i].Contains(p)) index = static_cast<int>(i);
        return true;
    }
    return false;
}

void PopupMenuView::Finish(CommandID chosen) {
    mChosen = chosen;
    mDone = true;
}

void PopupMenuView::PaintSelf(DC& dc) {
    const Font font = MenuFont();
    for (const Level& level : mLevels) {
        dc.FillRect(level.box, PolicyColor(host::policy::kMenuBackColor));
        dc.FrameRect(level.box, PolicyColor(host::policy::kMenuBorderColor));
        for (std::size_t i = 0; i < level.items.size(); ++i) {
            const Menu::Item& item = level.menu->GetItem(i);
            const Rect r = level.items[i];
            if (item.kind == Menu::ItemKind::kSeparator) {
                const int y = r.top + r.Height() / 2;
                dc.FillRect(Rect{r.left + 4, y, r.right - 4, y + 1}, PolicyColor(host::policy::kMenuSeparatorColor));
                continue;
            }
            if (static_cast<int>(i) == level.hot && Choosable(item)) dc.FillRect(r, PolicyColor(host::policy::kMenuHotColor));
            const Color text = PolicyColor(Choosable(item) ? host::policy::kMenuTextColor : host::policy::kMenuDisabledTextColor);
            const int check = Scaled(host::policy::kMenuCheckColumn);
            const int arrow = Scaled(host::policy::kMenuArrowColumn);
            if (item.checked) {
                const int cx = r.left + check / 2, cy = r.top + r.Height() / 2;
                dc.DrawPolyline({Point{cx - 4, cy}, Point{cx - 1, cy + 3}, Point{cx + 4, cy - 3}}, text, 2);
            }
            dc.DrawString(font, Rect{r.left + check, r.top, r.right - arrow, r.bottom}, item.text, text, TextAlign::kLeft,
                          TextVAlign::kCenter, TextTruncation::kEnd);
            if (item.kind == Menu::ItemKind::kSubMenu) {
                const int ax = r.right - arrow / 2, ay = r.top + r.Height() / 2;
                dc.FillPolygon({Point{ax - 2, ay - 4}, Point{ax + 2, ay}, Point{ax - 2, ay + 4}}, text);
            }
        }
    }
}

bool PopupMenuView::MouseMoveSelf(const Point& p, const KeyModifiers&) {
    std::size_t level = 0;
    int index = -1;
    if (!HitItem(p, level, index) || index < 0) return true;
    if (mLevels[level].hot == index && level + 1 == mLevels.size()) return true;
    mLevels.resize(level + 1);
    mLevels[level].hot = index;
    const Menu::Item& item = mLevels[level].menu->GetItem(static_cast<std::size_t>(index));
    if (item.kind == Menu::ItemKind::kSubMenu && Choosable(item)) {
        const Rect r = mLevels[level].items[static_cast<std::size_t>(index)];
        OpenLevel(*item.subMenu, Point{r.right, r.top - 2});
    }
    Invalidate();
    return true;
}

bool PopupMenuView::LeftButtonDownSelf(const Point& p, const KeyModifiers&) {
    std::size_t level = 0;
    int index = -1;
    mPressedInside = HitItem(p, level, index);
    if (!mPressedInside) Finish(0);
    return true;
}

bool PopupMenuView::RightButtonDownSelf(const Point& p, const KeyModifiers& mods) { return LeftButtonDownSelf(p, mods); }

void PopupMenuView::Release(const Point& p) {
    std::size_t level = 0;
    int index = -1;
    if (!HitItem(p, level, index) || index < 0) return;
    const Menu::Item& item = mLevels[level].menu->GetItem(static_cast<std::size_t>(index));
    if (item.kind == Menu::ItemKind::kCommand && item.enabled) Finish(item.id);
}

bool PopupMenuView::LeftButtonUpSelf(const Point& p, const KeyModifiers&) {
    Release(p);
    return true;
}

bool PopupMenuView::RightButtonUpSelf(const Point& p, const KeyModifiers&) {
    // The release of the click that opened the menu chooses nothing: only a press inside counts.
    if (mPressedInside) Release(p);
    return true;
}

void PopupMenuView::MoveHot(int step) {
    Level& level = mLevels.back();
    const int count = static_cast<int>(level.items.size());
    if (count == 0) return;
    int hot = level.hot;
    for (int tries = 0; tries < count; ++tries) {
        hot = hot < 0 ? (step > 0 ? 0 : count - 1) : (hot + step + count) % count;
        if (Choosable(level.menu->GetItem(static_cast<std::size_t>(hot)))) {
            level.hot = hot;
            Invalidate();
            return;
        }
    }
}

bool PopupMenuView::KeyDownSelf(std::uint32_t key, const KeyModifiers&) {
    Level& level = mLevels.back();
    const Menu::Item* hot = level.hot >= 0 ? &level.menu->GetItem(static_cast<std::size_t>(level.hot)) : nullptr;
    switch (key) {
        case 0x28:  // Down
            MoveHot(1);
            break;
        case 0x26:  // Up
            MoveHot(-1);
            break;
        case 0x27:  // Right
        case 0x0D:  // Return
            if (hot && hot->kind == Menu::ItemKind::kSubMenu && Choosable(*hot)) {
                const Rect r = level.items[static_cast<std::size_t>(level.hot)];
                OpenLevel(*hot->subMenu, Point{r.right, r.top - 2});
                MoveHot(1);
            } else if (key == 0x0D && hot && hot->kind == Menu::ItemKind::kCommand && hot->enabled) {
                Finish(hot->id);
            }
            break;
        case 0x25:  // Left
            if (mLevels.size() > 1) {
                mLevels.pop_back();
                Invalidate();
            }
            break;
        case 0x1B:  // Escape
            if (mLevels.size() > 1) {
                mLevels.pop_back();
                Invalidate();
            } else {
                Finish(0);
            }
            break;
        default:
            break;
    }
    return true;
}

bool PopupMenuView::SetCursorSelf() {
    Cursor::Set(Cursor::kArrow);
    return true;
}

PopupMenuChooser::PopupMenuChooser(ModalLoop loop) : mLoop(std::move(loop)) {}

CommandID PopupMenuChooser::Choose(const Menu& menu, SubView* node, const Point& at) {
    if (!node || !node->IsCreated() || !mLoop) return MenuAnswers::AnswerMenu(menu);
    SubView* window = node->GetTopLevel();
    SubView* focus = SubView::GetFocus();
    SubView* capture = SubView::GetCapture();
    if (capture) capture->ReleaseMouse();
    CommandID chosen = 0;
    {
        PopupMenuView view(window, menu, node->ClientToWindow(at));
        view.SetFocus();
        view.CaptureMouse();
        view.Redraw();
        mLoop([&view] { return view.IsDone(); });
        chosen = view.GetChosen();
        view.ReleaseMouse();
        view.Destroy();
    }
    window->Invalidate();
    if (focus) focus->SetFocus();
    return chosen;
}

}  // namespace ZAF
