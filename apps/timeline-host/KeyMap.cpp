/*
 * Holds the default key bindings in one constant table and looks them up by key and modifiers.
 * Find hands out a pointer into the table and Bindings a view of all of it, so both read the same
 * rows and a new row reaches both at once. A caller must look at the row's action before its
 * command field, which holds a command id, a tool id or an unused 0 depending on it. The two texts
 * of a row play no part in the lookup, so they have to be kept in step with the key by hand.
 */
#include "KeyMap.h"

#include "ZAF/CommandID.h"

namespace timelinehost {

namespace {

using Action = KeyBinding::Action;
using ZAF::MakeCommandID;

// Bits to be or-ed: Ctrl+Shift is 0x04 | 0x02 = 0x06, and Ctrl+Alt+Shift is 0x16. The or gives an
// int, which the rows written in braces accept only because it is a constant that fits into 8
// bits.
constexpr std::uint8_t kShift = 0x02;
constexpr std::uint8_t kCtrl = 0x04;
constexpr std::uint8_t kAlt = 0x10;

// Virtual-key codes of the keys below that are not letters or digits.
constexpr std::uint32_t kBackspace = 0x08, kSpace = 0x20, kPageUp = 0x21, kPageDown = 0x22, kEnd = 0x23,
                        kHome = 0x24, kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28, kDelete = 0x2E,
                        kPlus = 0xBB, kComma = 0xBC, kMinus = 0xBD, kPeriod = 0xBE, kBracketLeft = 0xDB,
                        kBackslash = 0xDC, kBracketRight = 0xDD;

// Makes a row whose action is Command; rows for undo, redo, tools and the media list are written
// out in full because their action differs. It is constexpr so that the table can be a
// compile-time constant. Letter keys must be given in upper case, since their character code
// serves as the key code: 'Z' is 0x5A, but 'z' would be 0x7A, the code KeyNames gives to F11. A
// command may stand in several rows, as Delete and Backspace show, so a command does not lead back
// to a single key.
constexpr KeyBinding Bind(std::uint32_t key, std::uint8_t mods, ZAF::CommandID command, const char* keys,
                          const char* what) {
    // The order differs from Bind's parameters: the action comes third here, before the command.
    return KeyBinding{key, mods, Action::Command, command, keys, what};
}

// One row a binding. Keys without modifiers are the conventional ones of desktop video
// editors; the declared shortcut commands that have no conventional key get Alt and Ctrl+Alt
// forms of the arrow and punctuation keys.
constexpr KeyBinding kBindings[] = {
    {'Z', kCtrl, Action::Undo, 0, "Ctrl+Z", "undo"},
    {'Z', kCtrl | kShift, Action::Redo, 0, "Ctrl+Shift+Z", "redo"},
    {'Y', kCtrl, Action::Redo, 0, "Ctrl+Y", "redo"},
    Bind(kSpace, 0, MakeCommandID("Play"), "Space", "play and stop"),
    Bind('J', 0, MakeCommandID("ShSL"), "J", "shuttle backward"),
    Bind('K', 0, MakeCommandID("ShSp"), "K", "stop the shuttle"),
    Bind('L', 0, MakeCommandID("ShSR"), "L", "shuttle forward"),
    Bind(kLeft, 0, MakeCommandID("StpB"), "Left", "playhead one frame back"),
    Bind(kRight, 0, MakeCommandID("StpF"), "Right", "playhead one frame forward"),
    Bind(kLeft, kShift, MakeCommandID("StB5"), "Shift+Left", "playhead five frames back"),
    Bind(kRight, kShift, MakeCommandID("StF5"), "Shift+Right", "playhead five frames forward"),
    Bind(kHome, 0, MakeCommandID("GoSS"), "Home", "playhead to the sequence start"),
    Bind(kEnd, 0, MakeCommandID("GoSE"), "End", "playhead to the sequence end"),
    Bind(kUp, 0, MakeCommandID("PvEd"), "Up", "playhead to the previous edit point"),
    Bind(kDown, 0, MakeCommandID("NxEd"), "Down", "playhead to the next edit point"),
    Bind(kPageUp, 0, 5168, "PageUp", "show the previous screen"),
    Bind(kPageDown, 0, 5167, "PageDown", "show the next screen"),
    Bind('I', 0, MakeCommandID("SSMI"), "I", "set the in point at the playhead"),
    Bind('O', 0, MakeCommandID("SSMO"), "O", "set the out point at the playhead"),
    Bind('I', kShift, MakeCommandID("GoIn"), "Shift+I", "playhead to the in point"),
    Bind('O', kShift, MakeCommandID("GoOt"), "Shift+O", "playhead to the out point"),
    Bind(kBracketLeft, kAlt, 5161, "Alt+BracketLeft", "work area starts at the playhead"),
    Bind(kBracketRight, kAlt, 5162, "Alt+BracketRight", "work area ends at the playhead"),
    Bind(kDelete, 0, MakeCommandID("clea"), "Delete", "clear the selection"),
    Bind(kBackspace, 0, MakeCommandID("clea"), "Backspace", "clear the selection"),
    Bind(kDelete, kShift, 5186, "Shift+Delete", "delete and close the gap"),
    Bind('X', kCtrl, MakeCommandID("cut "), "Ctrl+X", "cut"),
    Bind('C', kCtrl, MakeCommandID("copy"), "Ctrl+C", "copy"),
    Bind('V', kCtrl, 57637, "Ctrl+V", "paste at the playhead"),
    Bind('V', kCtrl | kShift, MakeCommandID("PstI"), "Ctrl+Shift+V", "paste insert at the playhead"),
    Bind('A', kCtrl, MakeCommandID("sall"), "Ctrl+A", "select all"),
    Bind('A', kCtrl | kShift, MakeCommandID("DslA"), "Ctrl+Shift+A", "deselect all"),
    Bind('B', kCtrl, MakeCommandID("SpCl"), "Ctrl+B", "split the selected clip at the playhead"),
    Bind('D', kCtrl, MakeCommandID("DVtc"), "Ctrl+D", "default video transition at the playhead"),
    Bind('D', kCtrl | kShift, MakeCommandID("DAtc"), "Ctrl+Shift+D", "default audio transition at the playhead"),
    Bind('S', 0, MakeCommandID("SpCl"), "S", "split the selected clip at the playhead"),
    Bind(kPlus, 0, MakeCommandID("ZmIn"), "Plus", "zoom in"),
    Bind(kMinus, 0, MakeCommandID("ZmOt"), "Minus", "zoom out"),
    Bind(kBackslash, 0, MakeCommandID("ZmSq"), "Backslash", "zoom to the sequence (again: back)"),
    Bind('N', 0, MakeCommandID("Snap"), "N", "snapping on and off"),
    Bind(kLeft, kAlt, 5148, "Alt+Left", "nudge the selection one frame left"),
    Bind(kRight, kAlt, 5150, "Alt+Right", "nudge the selection one frame right"),
    Bind(kLeft, kAlt | kShift, 5149, "Alt+Shift+Left", "nudge the selection five frames left"),
    Bind(kRight, kAlt | kShift, 5151, "Alt+Shift+Right", "nudge the selection five frames right"),
    Bind(kComma, kAlt, 5152, "Alt+Comma", "slide the selection one frame left"),
    Bind(kPeriod, kAlt, 5154, "Alt+Period", "slide the selection one frame right"),
    Bind(kComma, kAlt | kShift, 5153, "Alt+Shift+Comma", "slide the selection five frames left"),
    Bind(kPeriod, kAlt | kShift, 5155, "Alt+Shift+Period", "slide the selection five frames right"),
    Bind(kLeft, kCtrl | kAlt, 5156, "Ctrl+Alt+Left", "slip the selection one frame left"),
    Bind(kRight, kCtrl | kAlt, 5158, "Ctrl+Alt+Right", "slip the selection one frame right"),
    Bind(kLeft, kCtrl | kAlt | kShift, 5157, "Ctrl+Alt+Shift+Left", "slip the selection five frames left"),
    Bind(kRight, kCtrl | kAlt | kShift, 5159, "Ctrl+Alt+Shift+Right", "slip the selection five frames right"),
    Bind(kPlus, kCtrl, 5163, "Ctrl+Plus", "taller video tracks"),
    Bind(kMinus, kCtrl, 5164, "Ctrl+Minus", "lower video tracks"),
    Bind(kPlus, kCtrl | kShift, 5165, "Ctrl+Shift+Plus", "taller audio tracks"),
    Bind(kMinus, kCtrl | kShift, 5166, "Ctrl+Shift+Minus", "lower audio tracks"),
    Bind('1', kCtrl | kAlt, 5142, "Ctrl+Alt+1", "small tracks"),
    Bind('2', kCtrl | kAlt, 5143, "Ctrl+Alt+2", "medium tracks"),
    Bind('3', kCtrl | kAlt, 5144, "Ctrl+Alt+3", "large tracks"),
    Bind('0', kCtrl | kAlt, 5147, "Ctrl+Alt+0", "sequence zero point"),
    Bind(kHome, kCtrl | kShift, 5187, "Ctrl+Shift+Home", "playhead to the pointer"),
    Bind('M', 0, MakeCommandID("SSMU"), "M", "sequence marker at the playhead"),
    Bind('M', kShift, MakeCommandID("SCMU"), "Shift+M", "clip marker on the selected clip (and its linked clips) at the playhead"),
    Bind(kRight, kCtrl | kShift, MakeCommandID("GSMX"), "Ctrl+Shift+Right", "playhead to the next sequence marker"),
    Bind(kLeft, kCtrl | kShift, MakeCommandID("GSMP"), "Ctrl+Shift+Left", "playhead to the previous sequence marker"),
    {'V', 0, Action::Tool, 100, "V", "pointer tool"},
    {'P', 0, Action::Tool, 1100, "P", "pen tool (keyframes)"},
    Bind('R', kCtrl | kAlt, MakeCommandID("TiRe"), "Ctrl+Alt+R", "time remapping of the selected clip: its speed band"),
    Bind('R', kCtrl, MakeCommandID("Sped"), "Ctrl+R", "speed of the selected clips (a dialog)"),
    Bind(0x71, 0, MakeCommandID("Renm"), "F2", "rename the selected clip (a dialog)"),
    {'I', kCtrl, Action::MediaList, 0, "Ctrl+I", "the media list: choose what replacing a clip offers"},
    Bind('T', kCtrl | kShift, 13232, "Ctrl+Shift+T", "motion tracking on the selected video clip (again: stop)"),
    Bind('B', kCtrl | kShift, MakeCommandID("TSTr"), "Ctrl+Shift+B", "best scenes over the clips (again: off)"),
    Bind('S', kCtrl | kAlt, 5506, "Ctrl+Alt+S", "scene view"),
    Bind('T', kCtrl | kAlt, 5507, "Ctrl+Alt+T", "track view"),
};

}  // namespace

// The span refers to the static table, so it stays valid for the whole run and lists the rows in
// the order written above.
std::span<const KeyBinding> KeyMap::Bindings() { return kBindings; }

// Modifiers are compared for equality, not as a mask. Left gives one frame back with 0x00, five
// frames back with 0x02 and the previous sequence marker with 0x06, but null with 0x04, as no row
// has Ctrl+Left. One extra bit in modifiers is therefore enough to miss a binding.
const KeyBinding* KeyMap::Find(std::uint32_t key, std::uint8_t modifiers) {
    // The first match wins. No pair of key and modifiers occurs twice in the table now; a second
    // row for the same pair would never be reached. The loop must run by reference, since the
    // address of a row is returned and that of a copy would dangle.
    for (const auto& binding : kBindings) {
        if (binding.key == key && binding.modifiers == modifiers) return &binding;
    }
    // An unbound key is an ordinary result, so callers have to test for null before they read the
    // row.
    return nullptr;
}

}  // namespace timelinehost
