#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "HostExport.h"
#include "ZAF/Command.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

// A popup menu: command items, separators and submenus, in order. Item texts are resolved
// (localization keys become their text) when the item is added. The enabled and checked state
// of a command item is asked from the command chain each time the menu is shown.
class HOST_API Menu {
public:
    using Ref = std::shared_ptr<Menu>;
    enum class ItemKind : std::uint8_t { kCommand, kSeparator, kSubMenu };
    struct Item {
        ItemKind kind = ItemKind::kCommand;
        CommandID id = 0;
        Utf16String text;
        Ref subMenu;
        bool enabled = true;
        bool checked = false;
    };

    explicit Menu(std::string name = {});
    const std::string& GetName() const noexcept { return mName; }
    // A menu that sets its items' enabled and checked states itself (a list built for one
    // choice, whose ids no command handler knows): showing it keeps them.
    void SetOwnStates(bool own) noexcept { mOwnStates = own; }
    bool HasOwnStates() const noexcept { return mOwnStates; }

    // text may be a localization key.
    void AppendItem(CommandID id, std::string_view text);
    void AppendSeparator();
    void AppendSubMenu(std::string_view text, Ref subMenu);

    std::size_t GetItemCount() const noexcept { return mItems.size(); }
    const Item& GetItem(std::size_t index) const { return mItems.at(index); }
    Item& GetItem(std::size_t index) { return mItems.at(index); }
    // The submenu of the item at index; null when that item is not a submenu or out of range.
    Ref GetSubMenu(std::size_t index) const;
    // Every command id of the menu and its submenus, depth first, separators skipped.
    void CollectCommandIDs(std::vector<CommandID>& out) const;
    // The command item with that id, searched depth first; null when there is none.
    const Item* FindCommand(CommandID id) const;

private:
    std::string mName;
    std::vector<Item> mItems;
    bool mOwnStates = false;
};

}  // namespace ZAF
