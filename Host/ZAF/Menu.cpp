/*
 * Builds menus as a vector of items in display order, where a submenu item shares ownership of
 * another Menu. The searches recurse through these submenus, so a menu must not contain itself,
 * directly or deeper.
 */
#include "ZAF/Menu.h"
#include "qorcore/utility/Localizer.h"

namespace ZAF {

Menu::Menu(std::string name) : mName(std::move(name)) {}

void Menu::AppendItem(CommandID id, std::string_view text) {
    Item item;
    item.id = id;
    item.text = qorcore::utility::Localize(text);
    mItems.push_back(std::move(item));
}

void Menu::AppendSeparator() {
    Item item;
    item.kind = ItemKind::kSeparator;
    mItems.push_back(std::move(item));
}

void Menu::AppendSubMenu(std::string_view text, Ref subMenu) {
    Item item;
    item.kind = ItemKind::kSubMenu;
    item.text = qorcore::utility::Localize(text);
    item.subMenu = std::move(subMenu);
    mItems.push_back(std::move(item));
}

Menu::Ref Menu::GetSubMenu(std::size_t index) const {
    if (index >= mItems.size() || mItems[index].kind != ItemKind::kSubMenu) return nullptr;
    return mItems[index].subMenu;
}

// Appends to out without clearing it, which lets the recursion and a caller gather several menus
// into one list.
void Menu::CollectCommandIDs(std::vector<CommandID>& out) const {
    for (const Item& item : mItems) {
        if (item.kind == ItemKind::kCommand) out.push_back(item.id);
        else if (item.kind == ItemKind::kSubMenu && item.subMenu) item.subMenu->CollectCommandIDs(out);
    }
}

// The pointer refers into mItems, so appending to the menu that holds the item can invalidate it.
const Menu::Item* Menu::FindCommand(CommandID id) const {
    for (const Item& item : mItems) {
        if (item.kind == ItemKind::kCommand && item.id == id) return &item;
        if (item.kind == ItemKind::kSubMenu && item.subMenu)
            if (const Item* found = item.subMenu->FindCommand(id)) return found;
    }
    return nullptr;
}

}  // namespace ZAF
