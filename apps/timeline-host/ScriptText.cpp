/*
 * One pass tracks whether it is inside single quotes and restarts the count at each quote mark;
 * the count is of input bytes, so an escaped byte counts once though it prints as four characters.
 */
#include "ScriptText.h"

#include <cstdio>

namespace timelinehost {

std::string ScriptText::Printable(const std::string& text) {
    std::string out;
    bool quoted = false;
    std::size_t quotedLength = 0;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\'') {
            if (quoted && quotedLength > kMaxQuoted) out += "...";
            quoted = !quoted;
            quotedLength = 0;
            out += ch;
            continue;
        }
        if (quoted && ++quotedLength > kMaxQuoted) continue;
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    // Text that ends inside an open quote still gets its cut mark.
    if (quoted && quotedLength > kMaxQuoted) out += "...";
    return out;
}

}  // namespace timelinehost
