#pragma once
#include <cstdint>
#include <span>

namespace timelinehost {

// The host program's default keymap: which key, with which modifiers, gives which command.
// Keys reach the focused view first; a key that no view takes goes through this table.
struct KeyBinding {
    enum class Action { Command, Undo, Redo, Tool, MediaList };
    std::uint32_t key = 0;          // virtual-key code, as KeyNames reads it
    std::uint8_t modifiers = 0;     // exactly these: 0x02 Shift, 0x04 Ctrl, 0x10 Alt
    Action action = Action::Command;
    std::uint32_t command = 0;      // for Action::Command; the tool id for Action::Tool
    const char* keys = "";          // the binding as the README writes it
    const char* what = "";          // what it does, in a few words
};

class KeyMap {
public:
    static std::span<const KeyBinding> Bindings();
    // The binding of a key with exactly these modifiers; null when the key is not bound.
    static const KeyBinding* Find(std::uint32_t key, std::uint8_t modifiers);
};

}  // namespace timelinehost
