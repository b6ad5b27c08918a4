#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "HostExport.h"
#include "ZAF/Command.h"
#include "ZAF/Menu.h"
#include "ZAF/Point.h"

namespace ZAF {

class Commander;
class SubView;

// Chooses from a menu that is being shown: the popup drawn over a window (PopupMenuView), or
// the answers that scripts and tests queue (MenuAnswers, the chooser when none is set).
class HOST_API MenuChooser {
public:
    virtual ~MenuChooser();
    // node is the view the menu is shown over (may be null), at the point in its client
    // coordinates. Answers the chosen command id, 0 when the menu was dismissed.
    virtual CommandID Choose(const Menu& menu, SubView* node, const Point& at) = 0;
};

// The process's chooser; null (the default) uses MenuAnswers. Not owned.
HOST_API void SetMenuChooser(MenuChooser* chooser);
HOST_API MenuChooser* GetMenuChooser();

// The answers given to menus that open, taken in order: an item's text (case and a trailing
// "..." do not matter) or its command (a number, 'four' or a registered name), or "none" to
// dismiss the menu. A menu that opens with no answer left is dismissed and leaves a problem;
// so does an answer that names no enabled item of the menu.
class HOST_API MenuAnswers {
public:
    struct Problem {
        int tag = 0;  // the tag of the answer concerned (a script line); 0 for a missing answer
        std::string text;
    };
    static void Push(std::string answer, int tag = 0);
    static std::size_t PendingCount();
    // The tag of the first answer not taken yet.
    static std::optional<int> FirstPendingTag();
    // Forgets the answers, the problems and the menus shown.
    static void Clear();
    // The first problem since the last call, and forgets it.
    static std::optional<Problem> TakeProblem();
    // The names of the menus shown since Clear, in order (a built menu has an empty name).
    static std::vector<std::string> ShownMenus();
    // Takes the next answer for menu (what the default chooser does).
    static CommandID AnswerMenu(const Menu& menu);
};

namespace MenuUtils {

HOST_API Menu::Ref CreatePopupMenu();

// Shows menu over node at a point of its client coordinates and tracks it until an item is
// chosen or the menu is dismissed; answers the chosen command id, 0 for none. Before it is
// shown each command item takes its enabled and checked state from the command chain at node.
// With dispatch, a chosen command is sent along the chain from node.
HOST_API CommandID TrackContextMenu(const Menu::Ref& menu, const Point& at, SubView* node, bool dispatch);
// The same for a menu opened from a control; kept as the framework's second entry.
HOST_API CommandID TrackPopupMenu(const Menu::Ref& menu, const Point& at, SubView* node, bool dispatch);

// Asks the chain at from (may be null: every item enabled, none checked) for each item's state.
HOST_API void UpdateMenuStates(Menu& menu, Commander* from);

// The command item an answer names (text or command); nothing when none does. Disabled items
// are found too; the caller decides.
HOST_API const Menu::Item* FindItem(const Menu& menu, std::string_view answer);

// The items' texts, for messages ("Rename Track, Show No Waveform, ...").
HOST_API std::string DescribeItems(const Menu& menu);

}  // namespace MenuUtils
}  // namespace ZAF
