/*
 * Translates between the words of a script and the numbers for keys, tools and commands. Names are
 * lowered and compared with tables that must therefore be in lower case; KeyCode and ToolId then
 * fall back to Unsigned for numbers. CommandText and CommandId undo each other, so an id written
 * out reads back the same.
 */
#include "KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace timelinehost {

namespace {

// The unsigned char matters: std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Key codes are the virtual-key numbers the input layer uses.
constexpr std::array<std::pair<const char*, std::uint32_t>, 27> kNamedKeys{{
    {"backspace", 0x08}, {"tab", 0x09},      {"return", 0x0D}, {"enter", 0x0D},  {"escape", 0x1B},
    {"esc", 0x1B},       {"space", 0x20},    {"pageup", 0x21}, {"pagedown", 0x22}, {"end", 0x23},
    {"home", 0x24},      {"left", 0x25},     {"up", 0x26},     {"right", 0x27},  {"down", 0x28},
    {"insert", 0x2D},    {"delete", 0x2E},   {"del", 0x2E},    {"plus", 0xBB},   {"equals", 0xBB},
    {"comma", 0xBC},     {"minus", 0xBD},    {"period", 0xBE}, {"slash", 0xBF},  {"bracketleft", 0xDB},
    {"backslash", 0xDC}, {"bracketright", 0xDD},
}};

// Also serves as the list of valid ids for ToolId; several names may share one id.
constexpr std::array<std::pair<const char*, std::uint32_t>, 13> kTools{{
    {"pointer", 100}, {"selection", 100}, {"ratestretch", 140}, {"trackselect", 200},
    {"rolling", 300}, {"roll", 300}, {"ripple", 400}, {"slip", 500},
    {"slide", 600}, {"razor", 700}, {"zoom", 800}, {"hand", 900}, {"pen", 1100},
}};

}  // namespace

std::optional<std::uint32_t> KeyNames::Unsigned(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int base = 10;
    std::size_t start = 0;
    // from_chars does not read a 0x prefix, so it is skipped here. A bare "0x" stays decimal and
    // fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        start = 2;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + start, end, value, base);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> KeyNames::KeyCode(const std::string& name) {
    // One character is the key itself: "7" is the digit key, 0x37. Key code 7 has to be written
    // with more characters, such as "07".
    if (name.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    const std::string lower = Lower(name);
    for (const auto& [key, code] : kNamedKeys) {
        if (lower == key) return code;
    }
    if (lower.size() >= 2 && lower[0] == 'f' && std::isdigit(static_cast<unsigned char>(lower[1]))) {
        const auto n = Unsigned(lower.substr(1));
        // F5 gives 0x70 + 4 = 0x74.
        if (n && *n >= 1 && *n <= 24) return 0x70 + (*n - 1);
    }
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) && name.size() > 1) {
        const auto n = Unsigned(name);
        if (n && *n <= 0xFF) return n;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> KeyNames::ToolId(const std::string& name) {
    const std::string lower = Lower(name);
    for (const auto& [tool, id] : kTools) {
        if (lower == tool) return id;
    }
    // A number counts only if the table has it: 700 is accepted, 150 is not.
    const auto id = Unsigned(name);
    if (!id) return std::nullopt;
    for (const auto& entry : kTools) {
        if (entry.second == *id) return id;
    }
    return std::nullopt;
}

std::string KeyNames::CommandText(std::uint32_t id) {
    std::string code = "'";
    // Reads the highest byte first. 5168 is 0x1430, whose top byte is 0, so it comes back as
    // "5168" instead of a quoted code.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((id >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E) return std::to_string(id);
        code += c;
    }
    return code + "'";
}

std::optional<std::uint32_t> KeyNames::CommandId(const std::string& text) {
    // Two quotes and exactly four characters. Quoted text of another length goes on to Unsigned,
    // which fails at the quote.
    if (text.size() == 6 && text.front() == '\'' && text.back() == '\'') {
        std::uint32_t id = 0;
        for (std::size_t i = 1; i < 5; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 || c > 0x7E) return std::nullopt;
            id = (id << 8) | c;
        }
        return id;
    }
    return Unsigned(text);
}

}  // namespace timelinehost
