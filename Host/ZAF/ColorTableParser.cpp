/*
 * Turns the text of a colour table into entries and error texts. Parse cuts the text into lines,
 * splits each at its first '=', checks the key and passes the value to ReadValue, which fills in
 * either a colour or a map target. A fault ends only its own line. Nothing is looked up here: map
 * targets may be unknown, and repeated keys are all returned.
 */
#include "ZAF/ColorTableParser.h"
#include <cctype>
#include <charconv>

namespace ZAF {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// Refuses the characters that have a meaning in the table's syntax, and control characters. The
// cast lets bytes from 0x80 up pass where char is signed.
bool IsKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (IsBlank(c) || c == '=' || c == '(' || c == ')' || c == ';' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

bool ReadComponent(std::string_view text, unsigned char& out) {
    text = Trim(text);
    // At most three digits, so the value cannot overflow; "0255" is refused even though its value
    // would fit.
    if (text.empty() || text.size() > 3) return false;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so end must be checked to refuse
    // "12x". It takes no sign for an unsigned value, so "-1" and "+5" fail too.
    if (ec != std::errc() || end != text.data() + text.size() || value > 255) return false;
    out = static_cast<unsigned char>(value);
    return true;
}

// Reads one value; returns an empty text on success, else the fault.
std::string ReadValue(std::string_view value, ColorTableEntry& entry) {
    const bool isRGB = StartsWithNoCase(value, "$RGB(");
    const bool isMap = StartsWithNoCase(value, "$MAP(");
    if (!isRGB && !isMap) return "the value is neither $RGB(...) nor $MAP(...)";
    if (value.back() != ')') return "the value does not end in ')'";
    // Both prefixes are five characters long, and the check for ')' ensures a sixth, so the length
    // cannot wrap. "$RGB(1, 2, 3)" has 13 characters and leaves the 7 of "1, 2, 3".
    const std::string_view inner = value.substr(5, value.size() - 6);
    if (isMap) {
        const std::string_view target = Trim(inner);
        if (!IsKey(target)) return "$MAP() does not name a colour key";
        entry.isMap = true;
        entry.mapKey = std::string(target);
        return {};
    }
    unsigned char parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = inner.find(',', start);
        const bool last = i == 2;
        // The first two components must be followed by a comma and the third must not: "1,2" fails
        // in the second round, "1,2,3,4" in the third.
        if (last != (comma == std::string_view::npos)) return "$RGB() needs exactly three components";
        const std::string_view part = inner.substr(start, last ? std::string_view::npos : comma - start);
        if (!ReadComponent(part, parts[i])) return "a component of $RGB() is not a whole number from 0 to 255";
        // In the last round comma is npos and this wraps to 0, but the loop ends before start is
        // used again.
        start = comma + 1;
    }
    entry.color = KEL::ParamColor<unsigned char>(parts[0], parts[1], parts[2]);
    return {};
}

}  // namespace

ColorTableParseResult ColorTableParser::Parse(std::string_view text, std::string_view tableName) {
    ColorTableParseResult result;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first key.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0;
    // Empty text still makes one pass, as a blank line, and gives neither entries nor errors. A
    // line end at the very end of the text does not start another line.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        std::size_t end = text.find_first_of("\r\n");
        std::string_view raw = text.substr(0, end);
        if (end == std::string_view::npos) {
            text = {};
        } else {
            // CR LF must count as one line end, or the line numbers in the errors would run ahead.
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            text.remove_prefix(end + (crlf ? 2 : 1));
        }
        const std::string_view line = Trim(raw);
        if (line.empty()) continue;

        auto fail = [&](const std::string& why) {
            result.errors.push_back("colour table \"" + std::string(tableName) + "\" line " +
                                    std::to_string(lineNumber) + ": cannot read \"" + std::string(line) +
                                    "\": " + why);
        };
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            fail("there is no '='");
            continue;
        }
        ColorTableEntry entry;
        entry.line = lineNumber;
        const std::string_view key = Trim(line.substr(0, eq));
        if (!IsKey(key)) {
            fail("the colour key is missing or holds blanks");
            continue;
        }
        entry.key = std::string(key);
        std::string_view value = Trim(line.substr(eq + 1));
        // Drops a single semicolon; a second one stays and makes ReadValue report a missing ')'.
        if (!value.empty() && value.back() == ';') value = Trim(value.substr(0, value.size() - 1));
        if (value.empty()) {
            fail("the value is missing");
            continue;
        }
        if (const std::string why = ReadValue(value, entry); !why.empty()) {
            fail(why);
            continue;
        }
        // Reached only by lines that passed every check, so a half-filled entry is never returned.
        result.entries.push_back(std::move(entry));
    }
    return result;
}

}  // namespace ZAF
