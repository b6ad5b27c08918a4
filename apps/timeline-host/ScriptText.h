#pragma once
#include <string>

namespace timelinehost {

// How script text appears in an error line.
class ScriptText {
public:
    // The text with every byte outside printable ASCII written as \xNN (a backslash as \\), and
    // each part in single quotes cut to kMaxQuoted characters, marked by "...".
    static std::string Printable(const std::string& text);
    static constexpr std::size_t kMaxQuoted = 40;
};

}  // namespace timelinehost
