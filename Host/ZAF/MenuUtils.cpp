/*
 * Shows a menu in three steps: UpdateMenuStates asks the command chain for the items' states, a
 * chooser picks an id, and the id is dispatched from the same view if asked. The chooser is the
 * one set by SetMenuChooser, or else AnswerMenu, which takes the next queued answer. Queue,
 * problems, shown names and chooser live in one process-wide state. States must be refreshed
 * before choosing, because AnswerMenu refuses disabled items. Id 0 stands for no choice, so it
 * cannot be dispatched as a command.
 */
#include "ZAF/MenuUtils.h"
#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include "ZAF/Commander.h"
#include "ZAF/MenuFile.h"
#include "ZAF/SubView.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {
namespace {

struct Answer {
    std::string text;
    int tag = 0;
};

struct AnswerState {
    std::deque<Answer> answers;
    std::vector<MenuAnswers::Problem> problems;
    std::vector<std::string> shown;
    MenuChooser* chooser = nullptr;
};

// The local static is built at the first call, so Push works from the initializers of other
// translation units too.
AnswerState& State() {
    static AnswerState state;
    return state;
}

// Lower case, '&' marks dropped, a trailing "..." (or the ellipsis character) dropped, blanks trimmed.
std::string Normalized(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '&') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    const std::string ellipsis = "\xE2\x80\xA6";
    // The dots go before trailing blanks are trimmed, so "&Rename ..." ends as "rename".
    if (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) out.resize(out.size() - 3);
    else if (out.size() >= ellipsis.size() && out.compare(out.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0)
        out.resize(out.size() - ellipsis.size());
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    std::size_t first = 0;
    while (first < out.size() && std::isspace(static_cast<unsigned char>(out[first]))) ++first;
    return out.substr(first);
}

// wanted must already be normalized, as only the item's text is converted here. The walk is depth
// first, so of two items with the same text the earlier in menu order wins.
const Menu::Item* FindByText(const Menu& menu, const std::string& wanted) {
    for (std::size_t i = 0; i < menu.GetItemCount(); ++i) {
        const Menu::Item& item = menu.GetItem(i);
        if (item.kind == Menu::ItemKind::kCommand && Normalized(qorcore::utility::Utf16ToUtf8(item.text)) == wanted)
            return &item;
        if (item.kind == Menu::ItemKind::kSubMenu && item.subMenu)
            if (const Menu::Item* found = FindByText(*item.subMenu, wanted)) return found;
    }
    return nullptr;
}

// out is carried through the recursion, and a comma is put only once it holds text, so submenu
// items join the same list.
void Describe(const Menu& menu, std::string& out) {
    for (std::size_t i = 0; i < menu.GetItemCount(); ++i) {
        const Menu::Item& item = menu.GetItem(i);
        if (item.kind == Menu::ItemKind::kCommand) {
            if (!out.empty()) out += ", ";
            out += qorcore::utility::Utf16ToUtf8(item.text);
        } else if (item.kind == Menu::ItemKind::kSubMenu && item.subMenu) {
            Describe(*item.subMenu, out);
        }
    }
}

}  // namespace

MenuChooser::~MenuChooser() = default;

void SetMenuChooser(MenuChooser* chooser) { State().chooser = chooser; }
MenuChooser* GetMenuChooser() { return State().chooser; }

void MenuAnswers::Push(std::string answer, int tag) { State().answers.push_back(Answer{std::move(answer), tag}); }

std::size_t MenuAnswers::PendingCount() { return State().answers.size(); }

std::optional<int> MenuAnswers::FirstPendingTag() {
    if (State().answers.empty()) return std::nullopt;
    return State().answers.front().tag;
}

void MenuAnswers::Clear() {
    // The chooser is left as it is; only what was queued and recorded goes.
    State().answers.clear();
    State().problems.clear();
    State().shown.clear();
}

std::optional<MenuAnswers::Problem> MenuAnswers::TakeProblem() {
    auto& problems = State().problems;
    if (problems.empty()) return std::nullopt;
    Problem first = problems.front();
    problems.erase(problems.begin());
    return first;
}

std::vector<std::string> MenuAnswers::ShownMenus() { return State().shown; }

CommandID MenuAnswers::AnswerMenu(const Menu& menu) {
    auto& state = State();
    const std::string name = menu.GetName().empty() ? std::string("the menu") : "menu '" + menu.GetName() + "'";
    if (state.answers.empty()) {
        state.problems.push_back(Problem{0, name + " opened with no answer (" + MenuUtils::DescribeItems(menu) + ")"});
        return 0;
    }
    // Copied before the pop, which destroys the queued one. The answer is used up even when it
    // names no item or a disabled one, so the next menu gets the next answer.
    const Answer answer = state.answers.front();
    state.answers.pop_front();
    // Tested before the item search, so this word dismisses the menu even when an item has that
    // text.
    if (Normalized(answer.text) == "none") return 0;
    const Menu::Item* item = MenuUtils::FindItem(menu, answer.text);
    if (!item) {
        state.problems.push_back(
            Problem{answer.tag, name + " has no item '" + answer.text + "' (" + MenuUtils::DescribeItems(menu) + ")"});
        return 0;
    }
    if (!item->enabled) {
        state.problems.push_back(Problem{answer.tag, "item '" + answer.text + "' of " + name + " is disabled"});
        return 0;
    }
    return item->id;
}

namespace MenuUtils {

Menu::Ref CreatePopupMenu() { return std::make_shared<Menu>(); }

void UpdateMenuStates(Menu& menu, Commander* from) {
    // Returning here leaves the submenus alone as well, whatever their own flag says.
    if (menu.HasOwnStates()) return;
    for (std::size_t i = 0; i < menu.GetItemCount(); ++i) {
        Menu::Item& item = menu.GetItem(i);
        if (item.kind == Menu::ItemKind::kSubMenu && item.subMenu) {
            UpdateMenuStates(*item.subMenu, from);
            continue;
        }
        if (item.kind != Menu::ItemKind::kCommand) continue;
        bool enabled = true;
        bool checked = false;
        MenuMark mark = MenuMark::kNone;
        std::wstring text;
        if (from && from->DispatchFindCommandStatus(item.id, enabled, checked, mark, text)) {
            item.enabled = enabled;
            item.checked = checked || mark == MenuMark::kCheck || mark == MenuMark::kRadio;
        } else {
            // Nobody on the chain answers for the command: it cannot be carried out here.
            item.enabled = from == nullptr;
            item.checked = false;
        }
    }
}

CommandID TrackContextMenu(const Menu::Ref& menu, const Point& at, SubView* node, bool dispatch) {
    if (!menu) return 0;
    UpdateMenuStates(*menu, node);
    // Recorded before the choice, so a menu that is then dismissed is listed too.
    State().shown.push_back(menu->GetName());
    MenuChooser* chooser = State().chooser;
    const CommandID chosen = chooser ? chooser->Choose(*menu, node, at) : MenuAnswers::AnswerMenu(*menu);
    // The caller gets the id even when nothing is dispatched, for example without dispatch or with
    // a null node.
    if (chosen != 0 && dispatch && node) node->DispatchCommand(Command(chosen));
    return chosen;
}

CommandID TrackPopupMenu(const Menu::Ref& menu, const Point& at, SubView* node, bool dispatch) {
    return TrackContextMenu(menu, at, node, dispatch);
}

const Menu::Item* FindItem(const Menu& menu, std::string_view answer) {
    // The text is tried first: an answer "12" picks an item labelled 12 before the command with id
    // 12.
    if (const Menu::Item* item = FindByText(menu, Normalized(answer))) return item;
    if (const auto id = ParseCommandToken(answer)) return menu.FindCommand(*id);
    return nullptr;
}

std::string DescribeItems(const Menu& menu) {
    std::string out;
    Describe(menu, out);
    return out;
}

}  // namespace MenuUtils
}  // namespace ZAF
