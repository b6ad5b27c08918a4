#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace timelinehost {

// Names of keys, tools and commands as a script writes them.
class KeyNames {
public:
    // A key by name (case-insensitive): A..Z, 0..9, F1..F24, Left, Right, Up, Down, Home, End,
    // PageUp, PageDown, Insert, Delete, Backspace, Tab, Return (Enter), Escape, Space, Plus,
    // Minus, Comma, Period, Slash, BracketLeft, Backslash, BracketRight; or a key code as a
    // number. Answers the key code.
    static std::optional<std::uint32_t> KeyCode(const std::string& name);
    // A tool the tool palette can select, by name (pointer, ratestretch, trackselect, rolling,
    // ripple, slip, slide, razor, zoom, hand, pen) or by its id as a number (100, 140, ...).
    static std::optional<std::uint32_t> ToolId(const std::string& name);
    // A command id: a number (decimal or 0x hex) or a four-character code in single quotes
    // ('ZmIn' is 0x5A6D496E).
    static std::optional<std::uint32_t> CommandId(const std::string& text);
    // A command id as a script writes it: 'ZmIn' when its four bytes are printable, else the number.
    static std::string CommandText(std::uint32_t id);
    // A number: decimal or 0x hex, fitting 32 bits unsigned.
    static std::optional<std::uint32_t> Unsigned(const std::string& text);
};

}  // namespace timelinehost
