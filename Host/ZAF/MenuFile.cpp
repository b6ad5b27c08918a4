/*
 * Reads menu text line by line and builds Menu trees from it. CreateNewMenuFromFile fetches the
 * module's resource and hands it to ParseMenuText, which cuts lines into words with SplitLine and
 * turns command words into ids with ParseCommandToken. A stack of open menus tracks the nesting,
 * and reading stops as soon as the wanted menu is closed, so errors after it go unnoticed. A
 * failed parse gives a null menu and a message with the line number.
 */
#include "ZAF/MenuFile.h"
#include <cctype>
#include <charconv>
#include <vector>
#include "ZAF/CommandID.h"
#include "ZAF/Module.h"
#include "qorcore/utility/DebugTrace.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {
namespace {

// words and quoted run in parallel: each word pushed needs its flag, since the parser checks
// quoted to tell a text from a command.
struct Line {
    std::vector<std::string> words;  // a quoted text keeps its quotes off, flagged in quoted
    std::vector<bool> quoted;
};

// Splits at blanks; "double quoted" texts and 'single quoted' codes stay one word. A '#'
// outside quotes starts a comment. False on an unclosed quote.
bool SplitLine(std::string_view line, Line& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A carriage return counts as a blank, so text with CRLF line ends reads the same.
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"' || c == '\'') {
            const std::size_t close = line.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            if (c == '"') {
                out.words.emplace_back(line.substr(i + 1, close - i - 1));
                out.quoted.push_back(true);
            } else {
                // The single quotes stay on, because ParseCommandToken knows a four-character code
                // by them.
                out.words.emplace_back(line.substr(i, close - i + 1));
                out.quoted.push_back(false);
            }
            i = close + 1;
        } else {
            std::size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])) && line[j] != '#') ++j;
            out.words.emplace_back(line.substr(i, j - i));
            out.quoted.push_back(false);
            i = j;
        }
    }
    return true;
}

}  // namespace

std::optional<CommandID> ParseCommandToken(std::string_view token) {
    // Six characters are the two quotes and four bytes, packed with the first byte highest: 'RnAT'
    // gives 0x526E4154.
    if (token.size() == 6 && token.front() == '\'' && token.back() == '\'') {
        CommandID id = 0;
        for (std::size_t i = 1; i < 5; ++i) id = (id << 8) | static_cast<unsigned char>(token[i]);
        return id;
    }
    if (!token.empty() && std::isdigit(static_cast<unsigned char>(token.front()))) {
        std::uint64_t value = 0;
        int base = 10;
        std::string_view digits = token;
        if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
            base = 16;
            digits = token.substr(2);
        }
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
        // The whole token must be digits of its base and fit 32 bits: 0x1F gives 31, while 12ab
        // and 4294967296 give nothing.
        if (ec != std::errc() || ptr != digits.data() + digits.size() || value > 0xFFFFFFFFull) return std::nullopt;
        return static_cast<CommandID>(value);
    }
    if (token.empty()) return std::nullopt;
    return FindCommandID(qorcore::utility::Utf8ToWide(token));
}

Menu::Ref ParseMenuText(std::string_view text, std::string_view menuName, std::string* error) {
    auto fail = [&](int line, const std::string& what) -> Menu::Ref {
        if (error) *error = "line " + std::to_string(line) + ": " + what;
        return nullptr;
    };
    // The back is the menu that receives items and the front is the top-level one; while it is
    // empty only a menu line is accepted.
    std::vector<Menu::Ref> open;  // the menu being read and its open submenus
    Menu::Ref result;
    bool inWanted = false;
    int number = 0;
    std::size_t start = 0;
    // start may equal the size, so empty text and the piece after a final newline still count as a
    // line, and errors found at the end carry that line's number.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        Line line;
        if (!SplitLine(raw, line)) return fail(number, "unclosed quote");
        if (line.words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        const std::string& verb = line.words[0];
        if (open.empty()) {
            if (verb != "menu" || line.words.size() != 2) return fail(number, "expected 'menu NAME'");
            inWanted = line.words[1] == menuName;
            open.push_back(std::make_shared<Menu>(line.words[1]));
        } else if (verb == "end") {
            Menu::Ref done = open.back();
            open.pop_back();
            if (open.empty() && inWanted) result = done;
        } else if (verb == "separator") {
            open.back()->AppendSeparator();
        } else if (verb == "item") {
            if (line.words.size() != 3 || !line.quoted[2]) return fail(number, "expected 'item COMMAND \"TEXT\"'");
            // Only the wanted menu's commands must be known: other menus may name commands that
            // another module registers.
            const auto id = ParseCommandToken(line.words[1]);
            if (inWanted && !id) return fail(number, "unknown command '" + line.words[1] + "'");
            // An unknown command in a menu that is not wanted becomes id 0; that menu is thrown
            // away once closed.
            open.back()->AppendItem(id.value_or(0), line.words[2]);
        } else if (verb == "submenu") {
            if (line.words.size() != 2 || !line.quoted[1]) return fail(number, "expected 'submenu \"TEXT\"'");
            auto sub = std::make_shared<Menu>();
            // The parent takes the submenu before its items are read; both pointers share one
            // object, so the later items appear in it.
            open.back()->AppendSubMenu(line.words[1], sub);
            open.push_back(sub);
        } else {
            return fail(number, "unknown line '" + verb + "'");
        }
        if (result) return result;
        if (end == text.size()) break;
    }
    if (!open.empty()) return fail(number, "menu '" + open.front()->GetName() + "' has no 'end'");
    return fail(number, "no menu '" + std::string(menuName) + "'");
}

Menu::Ref CreateNewMenuFromFile(const boost::shared_ptr<KEL::Module>& module, std::string_view menuName,
                                std::string_view folder) {
    // The cast gives null for a null module as well as for one of another type, so both return
    // here.
    const auto* resources = dynamic_cast<const ZAF::Module*>(module.get());
    if (!resources) return nullptr;
    const auto bytes = resources->GetResource(std::string(folder) + ".menus");
    if (!bytes) return nullptr;
    std::string error;
    Menu::Ref menu = ParseMenuText(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), menuName, &error);
    if (!menu && qorcore::utility::IsDebugTraceEnabled())
        qorcore::utility::DebugTrace("<ZAF.Menu> " + std::string(folder) + ": " + error);
    return menu;
}

}  // namespace ZAF
