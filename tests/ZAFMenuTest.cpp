/*
 * Parses a small menu text, shows the menu through TrackContextMenu and checks which command comes
 * back. Before a menu is shown, the window's status table settles which items are enabled or
 * checked; a chosen command is then sent to the same window, which records it. The choice comes
 * either from answers queued in MenuAnswers or from a real popup driven by injected mouse and key
 * events. Command names, queued answers and the menu chooser are shared by the whole process, so
 * the fixture clears them around every test.
 */
#include <gtest/gtest.h>
#include <map>
#include "ZAF/CommandID.h"
#include "ZAF/EventInjector.h"
#include "ZAF/MenuFile.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/PopupMenuView.h"
#include "HostPolicy.h"
#include "ZAFTestViews.h"

using namespace zaftest;
using ZAF::CommandID;
using ZAF::FourCC;
using ZAF::Rect;

namespace {

// Covers the three ways to name a command: a registered name, a quoted four-character code, and a
// number in hex or decimal (0x10 is 16). The top-level indexes used below are 0 rename, 1
// separator, 2 style, 3 submenu. In a "$$$/path=text" label, the part after the equals sign is
// what the item shows.
constexpr const char* kMenus = R"(# two menus
menu kResOtherMenu
    item kResNotRegisteredCommand "Elsewhere"
end
menu kResTestMenu
    item 'RnAT' "$$$/Test/Rename=Rename Track..."
    separator
    item kResTestStyleCommand "Show &Half Waveform"
    submenu "$$$/Test/More=More"
        item 0x10 "Sixteen"
        item 17 "Disabled One"
    end
end
)";

// A window that carries out and answers the status of the commands in its table.
class CommandWindow : public ZAF::WindowImpl {
public:
    struct State {
        bool enabled;
        bool checked;
    };
    // Returning false for an id missing from the table leaves the outputs untouched. The mark and
    // the text are never set here.
    bool FindCommandStatus(CommandID id, bool& enabled, bool& checked, ZAF::MenuMark&, std::wstring&) override {
        const auto it = states.find(id);
        if (it == states.end()) return false;
        enabled = it->second.enabled;
        checked = it->second.checked;
        return true;
    }
    // Accepts every id, even one the table lists as disabled, so an empty list afterwards proves
    // that the menu code sent nothing.
    bool ObeyCommand(const ZAF::Command& c) override {
        obeyed.push_back(c.GetID());
        return true;
    }
    std::map<CommandID, State> states;
    std::vector<CommandID> obeyed;
};

class Menus : public ZAFFixture {
protected:
    void SetUp() override {
        ZAFFixture::SetUp();
        ZAF::ClearCommandIDs();
        // Must come before the parse: the menu refers to this name, and an unregistered name makes
        // the parse fail.
        ZAF::RegisterCommandID(L"kResTestStyleCommand", 5198);
        ZAF::MenuAnswers::Clear();
        // At the origin, window and screen coordinates agree. The popup tests count on the 400 by
        // 300 size for their edge and outside points.
        window.Create(Rect::FromXYWH(0, 0, 400, 300));
        // Each pair is enabled, then checked. Only 17 starts disabled and only 5198 starts
        // checked.
        window.states = {{FourCC("RnAT"), {true, false}}, {5198, {true, true}}, {16, {true, false}}, {17, {false, false}}};
        std::string error;
        menu = ZAF::ParseMenuText(kMenus, "kResTestMenu", &error);
        ASSERT_TRUE(menu) << error;
    }
    void TearDown() override {
        // The popup test installs a chooser that lives on its own stack, so the pointer must not
        // survive into the next test.
        ZAF::SetMenuChooser(nullptr);
        ZAF::MenuAnswers::Clear();
        ZAF::ClearCommandIDs();
        window.Destroy();
        ZAFFixture::TearDown();
    }
    // Returns the chosen id, or 0 when nothing was chosen. With dispatch on, the choice is also
    // sent to the window.
    CommandID Track(bool dispatch = true) { return ZAF::MenuUtils::TrackContextMenu(menu, ZAF::Point{30, 40}, &window, dispatch); }
    CommandWindow window;
    ZAF::Menu::Ref menu;
};

}  // namespace

TEST_F(Menus, MenuFilesNameCommandsByRegisteredNameCodeOrNumber) {
    ASSERT_EQ(menu->GetItemCount(), 4u);
    EXPECT_EQ(menu->GetName(), "kResTestMenu");
    EXPECT_EQ(menu->GetItem(0).id, FourCC("RnAT"));
    EXPECT_EQ(menu->GetItem(0).text, u"Rename Track...");
    EXPECT_EQ(menu->GetItem(1).kind, ZAF::Menu::ItemKind::kSeparator);
    EXPECT_EQ(menu->GetItem(2).id, 5198u);
    ASSERT_TRUE(menu->GetSubMenu(3));
    EXPECT_EQ(menu->GetSubMenu(3)->GetItem(0).id, 16u);
    std::vector<CommandID> ids;
    // Walks into the submenu in display order. The separator and the submenu entry add no id of
    // their own, so four top-level entries and two nested ones give four ids.
    menu->CollectCommandIDs(ids);
    EXPECT_EQ(ids, (std::vector<CommandID>{FourCC("RnAT"), 5198, 16, 17}));
    // The other menu names a command nobody registered, which only matters when it is loaded.
    std::string error;
    EXPECT_FALSE(ZAF::ParseMenuText(kMenus, "kResOtherMenu", &error));
    EXPECT_NE(error.find("kResNotRegisteredCommand"), std::string::npos) << error;
}

TEST_F(Menus, BrokenMenuTextsAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"menu kResTestMenu\n  item 5 \"Five\"\n", "no 'end'"},
        {"menu kResTestMenu\n  item 5 Five\nend\n", "line 2"},
        {"menu kResTestMenu\n  item 5 \"Five\nend\n", "unclosed quote"},
        {"menu kResTestMenu\n  frobnicate\nend\n", "unknown line"},
        {"menu kResAnother\nend\n", "no menu 'kResTestMenu'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ZAF::ParseMenuText(c.text, "kResTestMenu", &error)) << c.text;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << " -> " << error;
    }
}

TEST_F(Menus, ItemsTakeTheirStateFromTheChainWhenShown) {
    // Disabled yet checked, to show that the two flags reach the item independently.
    window.states[5198] = {false, true};
    // "none" is a deliberate choice of nothing: it gives 0 like a failed answer, but leaves no
    // problem behind.
    ZAF::MenuAnswers::Push("none");
    EXPECT_EQ(Track(), 0u);
    EXPECT_TRUE(menu->GetItem(0).enabled);
    EXPECT_FALSE(menu->GetItem(2).enabled);
    EXPECT_TRUE(menu->GetItem(2).checked);
    // Items inside the submenu get their state too, although the submenu was not opened by a
    // choice.
    EXPECT_FALSE(menu->GetSubMenu(3)->GetItem(1).enabled);
    EXPECT_TRUE(window.obeyed.empty());
    EXPECT_EQ(ZAF::MenuAnswers::ShownMenus(), (std::vector<std::string>{"kResTestMenu"}));
    EXPECT_FALSE(ZAF::MenuAnswers::TakeProblem());
}

TEST_F(Menus, AnswersChooseByTextOrCommandAndTheChoiceTravelsTheChain) {
    struct Case {
        const char* answer;
        CommandID chosen;
    };
    const Case cases[] = {
        {"rename track", FourCC("RnAT")},   // case and the trailing "..." do not matter
        {"Show Half Waveform", 5198},        // nor the '&' mark
        {"'RnAT'", FourCC("RnAT")},
        {"kResTestStyleCommand", 5198},
        {"sixteen", 16},                     // found in the submenu
        {"16", 16},
        {"none", 0},
    };
    for (const Case& c : cases) {
        // All rows share one window, so commands from the previous row have to go first.
        window.obeyed.clear();
        ZAF::MenuAnswers::Push(c.answer, 7);
        EXPECT_EQ(Track(), c.chosen) << c.answer;
        EXPECT_EQ(window.obeyed, c.chosen ? std::vector<CommandID>{c.chosen} : std::vector<CommandID>{}) << c.answer;
        EXPECT_FALSE(ZAF::MenuAnswers::TakeProblem()) << c.answer;
    }
    // Without dispatch the caller gets the choice and nothing is sent.
    window.obeyed.clear();
    ZAF::MenuAnswers::Push("Sixteen");
    EXPECT_EQ(Track(false), 16u);
    EXPECT_TRUE(window.obeyed.empty());
}

TEST_F(Menus, MissingUnknownAndDisabledAnswersChooseNothingAndLeaveAProblem) {
    // Nothing was pushed, so there is no answer to lend its tag and the problem carries 0.
    EXPECT_EQ(Track(), 0u);
    auto problem = ZAF::MenuAnswers::TakeProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->tag, 0);
    EXPECT_NE(problem->text.find("no answer"), std::string::npos);
    EXPECT_NE(problem->text.find("Rename Track..."), std::string::npos) << "lists the items";

    // One text matches no item, the other matches an item that is disabled. Both are refused, and
    // the tag given to Push comes back to tell which answer failed.
    for (const char* answer : {"Delete Everything", "Disabled One"}) {
        ZAF::MenuAnswers::Push(answer, 12);
        EXPECT_EQ(Track(), 0u);
        problem = ZAF::MenuAnswers::TakeProblem();
        ASSERT_TRUE(problem) << answer;
        EXPECT_EQ(problem->tag, 12);
        EXPECT_NE(problem->text.find(answer), std::string::npos) << problem->text;
    }
    EXPECT_TRUE(window.obeyed.empty());
    // Taking a problem removes it, so none is left after the loop.
    EXPECT_FALSE(ZAF::MenuAnswers::TakeProblem());
}

TEST_F(Menus, ThePopupIsChosenFromWithTheMouseOrTheKeys) {
    // The modal loop plays the user's hand: each script runs inside the popup's loop.
    std::function<void(ZAF::PopupMenuView&)> hand;
    // Called in place of a modal loop while the popup is open. The popup is the window's newest
    // child, hence back(). A script must leave the popup finished, since done() has to be true on
    // return.
    ZAF::PopupMenuChooser chooser([&](const std::function<bool()>& done) {
        auto* view = dynamic_cast<ZAF::PopupMenuView*>(window.GetChildren().back());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->HasMouseCapture());
        hand(*view);
        EXPECT_TRUE(done());
    });
    ZAF::SetMenuChooser(&chooser);
    // Aims 5 in from the left edge at mid-height, and moves there first so that the pointer is
    // over the item before the press.
    auto clickAt = [&](const Rect& r, ZAF::MouseButtons button = ZAF::kMouseButtonLeft) {
        const ZAF::Point p{r.left + 5, r.top + r.Height() / 2};
        ZAF::EventInjector::MouseMove(window, p);
        ZAF::EventInjector::Click(window, p, button);
    };
    // The codes are Windows virtual keys: 0x26 up, 0x27 right, 0x28 down, 0x0D Enter, 0x1B Escape.
    auto keys = [](std::initializer_list<std::uint32_t> codes) {
        for (std::uint32_t k : codes) ZAF::EventInjector::KeyDown(k);
    };
    struct Case {
        const char* what;
        std::function<void(ZAF::PopupMenuView&)> hand;
        CommandID chosen;
    };
    // Key traces: down, down goes from item 0 past the separator to item 2, so Enter gives 5198.
    // Up with nothing selected wraps to item 3, right opens its submenu on the first item, and
    // Enter gives 16.
    const std::vector<Case> cases = {
        {"click an item", [&](ZAF::PopupMenuView& v) { clickAt(v.ItemRect(0, 2)); }, 5198},
        {"right click an item", [&](ZAF::PopupMenuView& v) { clickAt(v.ItemRect(0, 0), ZAF::kMouseButtonRight); },
         FourCC("RnAT")},
        {"into the submenu with the mouse",
         [&](ZAF::PopupMenuView& v) {
             // Hovering is enough to open the submenu as level 1; no click is needed.
             ZAF::EventInjector::MouseMove(window, v.ItemRect(0, 3).TopLeft() + ZAF::Point{5, 5});
             ASSERT_EQ(v.LevelCount(), 2u);
             clickAt(v.ItemRect(1, 0));
         },
         16},
        {"a disabled item takes no click",
         [&](ZAF::PopupMenuView& v) {
             ZAF::EventInjector::MouseMove(window, v.ItemRect(0, 3).TopLeft() + ZAF::Point{5, 5});
             clickAt(v.ItemRect(1, 1));
             EXPECT_FALSE(v.IsDone());
             // The refused click leaves two levels open, so Escape is sent twice to end the popup
             // before the script returns.
             keys({0x1B, 0x1B});
         },
         0},
        {"down skips the separator", [&](ZAF::PopupMenuView&) { keys({0x28, 0x28, 0x0D}); }, 5198},
        {"up wraps to the submenu, right opens it", [&](ZAF::PopupMenuView&) { keys({0x26, 0x27, 0x0D}); }, 16},
        {"escape dismisses", [&](ZAF::PopupMenuView&) { keys({0x28, 0x1B}); }, 0},
        {"a press outside dismisses", [&](ZAF::PopupMenuView&) { ZAF::EventInjector::Click(window, ZAF::Point{390, 290}); },
         0},
    };
    for (const Case& c : cases) {
        window.obeyed.clear();
        // The chooser reads this variable by reference, so it must be set before Track opens the
        // popup.
        hand = c.hand;
        EXPECT_EQ(Track(), c.chosen) << c.what;
        EXPECT_EQ(window.obeyed.size(), c.chosen ? 1u : 0u) << c.what;
        // The window has no children of its own, so any child left here would be a popup.
        EXPECT_EQ(window.GetChildren().size(), 0u) << c.what << ": the popup is gone";
    }
}

TEST_F(Menus, ThePopupIsDrawnOverTheWindowAndKeptInsideIt) {
    // The anchor is 20 from the right edge and 10 from the bottom. A popup more than 60 wide
    // cannot fit there and has to shift by over 40 to the left.
    ZAF::PopupMenuView view(&window, *menu, ZAF::Point{380, 290});
    view.Redraw();
    const Rect first = view.ItemRect(0, 0);
    EXPECT_GT(first.Width(), 60);
    EXPECT_LE(view.ItemRect(0, 3).bottom, 300) << "moved up to fit";
    EXPECT_LE(first.right, 400) << "moved left to fit";
    const auto surface = window.GetWindowSurface();
    ASSERT_TRUE(surface);
    surface->Flush();
    // Row times stride plus column, in 32-bit words. The point lies 2 inside the first item's
    // corner, to hit background and not the label.
    const std::uint32_t pixel = surface->Data()[(first.top + 2) * surface->StrideWords() + first.left + 2];
    // The mask drops the top byte, so only the 24 colour bits are compared.
    EXPECT_EQ(pixel & 0xFFFFFFu, host::policy::kMenuBackColor);
    view.Destroy();
}
