/*
 * Turns one line of script text into a checked ScriptCommand, or throws HostError with the problem
 * alone, without the line's position. ParseLine looks at the first word: menu and type take the
 * rest of the line raw, while other lines are split by Tokenize and handled by the branch for
 * their verb. A branch checks the word count before it indexes the words, then converts the values
 * and refuses those out of range. Nothing is kept between lines, so a rule that spans lines, such
 * as where a menu line may stand, is left to the code that runs the commands.
 */
#include "ScriptParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "HostError.h"
#include "HostPolicy.h"
#include "KeyNames.h"
#include "WorkflowFile.h"

namespace timelinehost {

namespace {

using Kind = ScriptCommand::Kind;

// Splits a line into words at blanks; a word in single quotes keeps its blanks ('cut ').
// Stops at a '#' outside quotes.
std::vector<std::string> Tokenize(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '\'') {
            // A quote opens a quoted word only at the start of a word, and text right after the
            // closing quote begins a new one: 'a b'c gives 'a b' and c, while V1:'a b' gives V1:'a
            // and b'.
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string::npos) throw HostError("unclosed quote");
            // The quotes stay on the word, so later code can still tell a quoted word from a plain
            // one. Branches that want the bare name strip them.
            words.push_back(line.substr(i, close - i + 1));
            i = close + 1;
        } else {
            // A plain word also ends at '#', so undo#x gives the single word undo.
            std::size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])) && line[j] != '#') ++j;
            words.push_back(line.substr(i, j - i));
            i = j;
        }
    }
    return words;
}

// Takes the whole text or throws: from_chars accepts a leading '-' but no '+' and no blanks, 12a
// stops short of the end, and a number too large for int sets ec. The parameter what names the
// value in the message.
int ParseInt(const std::string& text, const char* what) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw HostError(std::string(what) + " '" + text + "' is not a whole number");
    }
    return value;
}

// Coordinates may lie outside the panel (a drag that leaves it), within a sane bound.
int ParseCoordinate(const std::string& text) {
    const int v = ParseInt(text, "coordinate");
    // The range runs from one panel side before the origin to two past it, so a side limit of 1000
    // would allow -1000 to 2000.
    if (v < -host::policy::kHostMaxPanelSide || v > 2 * host::policy::kHostMaxPanelSide) {
        throw HostError("coordinate " + text + " is far outside the panel");
    }
    return v;
}

// Modifier words: shift, ctrl, alt, each alone or joined with '+', or a byte such as 0x12.
std::uint8_t ParseModifiers(const std::vector<std::string>& words, std::size_t from) {
    // The bits of all words are ORed together, so the order is free and a modifier given twice
    // changes nothing. With no words from this index on, the result is 0.
    std::uint8_t mods = 0;
    for (std::size_t i = from; i < words.size(); ++i) {
        std::string word = words[i];
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
            const auto n = KeyNames::Unsigned(word);
            // 0x16 is 0x02 | 0x04 | 0x10. A bit outside it is refused before the cast to a byte,
            // so 0x12 passes as Shift and Alt and 0x08 does not.
            if (!n || (*n & ~0x16u) != 0) throw HostError("modifier byte '" + word + "' is not a mix of 0x02, 0x04, 0x10");
            mods |= static_cast<std::uint8_t>(*n);
            continue;
        }
        std::stringstream parts(word);
        std::string part;
        // shift+alt is cut at the '+' and gives 0x02 | 0x10 = 0x12. Upper and lower case are equal
        // here, unlike in the verb.
        while (std::getline(parts, part, '+')) {
            for (auto& ch : part) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (part == "shift") mods |= 0x02;
            else if (part == "ctrl" || part == "control") mods |= 0x04;
            else if (part == "alt") mods |= 0x10;
            else throw HostError("unknown modifier '" + part + "' (use shift, ctrl, alt)");
        }
    }
    return mods;
}

// The text after the verb, as written: blanks inside kept, the ends trimmed, and with
// comments a '#' and what follows cut.
std::string RestOfLine(const std::string& line, const std::string& verb, bool comments) {
    // The verb must be the line's first word. Then find meets it there and not a later copy in the
    // text, so the line "type type" gives the text type.
    std::size_t from = line.find(verb) + verb.size();
    std::size_t to = comments ? line.find('#', from) : std::string::npos;
    if (to == std::string::npos) to = line.size();
    while (from < to && std::isspace(static_cast<unsigned char>(line[from]))) ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(line[to - 1]))) --to;
    return line.substr(from, to - from);
}

// The count n includes the verb, so a form with X and Y needs 3. The words must not be empty,
// because the message quotes words[0]; ParseLine returns earlier for a blank line.
void NeedAtLeast(const std::vector<std::string>& words, std::size_t n, const char* form) {
    if (words.size() < n) throw HostError(std::string("'") + words[0] + "' needs " + form);
}

// Used where nothing may follow the arguments, so an extra word is an error instead of being
// ignored.
void NeedExactly(const std::vector<std::string>& words, std::size_t n, const char* form) {
    if (words.size() != n) throw HostError(std::string("'") + words[0] + "' takes " + form);
}

}  // namespace

// The caller must test isEmpty before it uses the result: a blank or comment-only line returns a
// command whose kind is still the default, MouseMove.
ScriptCommand ScriptParser::ParseLine(const std::string& line, int lineNumber, bool& isEmpty) {
    ScriptCommand cmd;
    cmd.line = lineNumber;
    // 'menu' and 'type' take the rest of the line as it is written (quotes and all).
    {
        // This has to come before Tokenize, which would refuse typed text such as 'tis as an
        // unclosed quote.
        std::size_t from = 0;
        while (from < line.size() && std::isspace(static_cast<unsigned char>(line[from]))) ++from;
        std::size_t to = from;
        while (to < line.size() && !std::isspace(static_cast<unsigned char>(line[to]))) ++to;
        const std::string first = line.substr(from, to - from);
        if (first == "menu" || first == "type") {
            isEmpty = false;
            cmd.kind = first == "menu" ? Kind::Menu : Kind::Type;
            // In a menu line '#' starts a comment, while typed text keeps it: type a#b gives a#b.
            cmd.text = RestOfLine(line, first, first == "menu");
            if (cmd.text.empty())
                throw HostError(first == "menu" ? "'menu' needs an item's text or command, or 'none'"
                                                : "'type' needs the text to type");
            return cmd;
        }
    }
    const std::vector<std::string> words = Tokenize(line);
    isEmpty = words.empty();
    if (isEmpty) return cmd;
    const std::string& verb = words[0];

    // Fills cmd in place for the verbs that take a point and optional modifiers. The modifiers
    // start at index 3, after the verb, X and Y: down 10 20 shift gives x 10, y 20 and modifiers
    // 0x02.
    auto pointer = [&](Kind kind) {
        NeedAtLeast(words, 3, "X Y [modifiers]");
        cmd.kind = kind;
        cmd.x = ParseCoordinate(words[1]);
        cmd.y = ParseCoordinate(words[2]);
        cmd.modifiers = ParseModifiers(words, 3);
    };
    // The id holds the code that is sent as the key, and text keeps the name as the script wrote
    // it.
    auto key = [&](Kind kind) {
        NeedAtLeast(words, 2, "a key name [modifiers]");
        const auto code = KeyNames::KeyCode(words[1]);
        if (!code) throw HostError("unknown key '" + words[1] + "'");
        cmd.kind = kind;
        cmd.id = *code;
        cmd.text = words[1];
        cmd.modifiers = ParseModifiers(words, 2);
    };

    if (verb == "down") pointer(Kind::MouseDown);
    else if (verb == "move") pointer(Kind::MouseMove);
    else if (verb == "up") pointer(Kind::MouseUp);
    else if (verb == "click") pointer(Kind::Click);
    else if (verb == "dclick") pointer(Kind::DoubleClick);
    else if (verb == "rdown") pointer(Kind::RightDown);
    else if (verb == "rup") pointer(Kind::RightUp);
    else if (verb == "wheel" || verb == "hwheel") {
        NeedAtLeast(words, 4, "X Y STEPS [modifiers]");
        cmd.kind = verb == "wheel" ? Kind::Wheel : Kind::HorizontalWheel;
        cmd.x = ParseCoordinate(words[1]);
        cmd.y = ParseCoordinate(words[2]);
        cmd.amount = ParseInt(words[3], "wheel steps");
        // The sign is the direction, so wheel 10 20 -3 gives an amount of -3, three steps toward
        // the user.
        if (cmd.amount == 0 || cmd.amount < -1000 || cmd.amount > 1000) {
            throw HostError("wheel steps '" + words[3] + "' must be non-zero, from -1000 to 1000");
        }
        cmd.modifiers = ParseModifiers(words, 4);
    } else if (verb == "pinch") {
        NeedAtLeast(words, 4, "X Y MAGNIFICATION [modifiers]");
        cmd.kind = Kind::Pinch;
        cmd.x = ParseCoordinate(words[1]);
        cmd.y = ParseCoordinate(words[2]);
        double magnification = 0;
        const std::string& s = words[3];
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnification);
        // For a double, from_chars also reads inf and nan. The finite test is needed beside the
        // range test, because every ordering comparison with nan is false and would let it
        // through.
        if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(magnification) || magnification == 0 ||
            std::fabs(magnification) > 100) {
            throw HostError("pinch magnification '" + s + "' is not a non-zero number from -100 to 100");
        }
        cmd.magnification = magnification;
        cmd.modifiers = ParseModifiers(words, 4);
    } else if (verb == "key") key(Kind::Key);
    else if (verb == "keydown") key(Kind::KeyDown);
    else if (verb == "keyup") key(Kind::KeyUp);
    else if (verb == "command") {
        NeedExactly(words, 2, "one command id (a number or a 'four-char' code)");
        const auto id = KeyNames::CommandId(words[1]);
        if (!id) throw HostError("command id '" + words[1] + "' is neither a number nor a 'four-char' code");
        cmd.kind = Kind::Command;
        cmd.id = *id;
    } else if (verb == "tool") {
        NeedExactly(words, 2, "one tool name or id");
        const auto id = KeyNames::ToolId(words[1]);
        if (!id) throw HostError("unknown tool '" + words[1] + "'");
        cmd.kind = Kind::Tool;
        cmd.id = *id;
    } else if (verb == "answer") {
        NeedAtLeast(words, 2, "an answer: yes, no, ok [VALUE ...], cancel, a result number or a button's text, "
                              "then 'dontshow' to tick the box's do-not-show-again box");
        std::vector<std::string> rest(words.begin() + 1, words.end());
        // The word dontshow is the tick only when it is the last of at least two words, so answer
        // dontshow alone is taken as a button's text.
        if (rest.size() > 1 && rest.back() == "dontshow") {
            cmd.doNotShow = true;
            rest.pop_back();
        }
        // Only this lower-case copy is compared with the fixed words, and rest[0] keeps its case
        // for a button's text. Quotes are still on, so a quoted 'no' is not the answer no.
        std::string word = rest[0];
        for (auto& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Tokenize returns a word that starts with a quote only when it also ends with one, so the
        // first and last characters can both go: 'Do it' becomes Do it.
        auto unquoted = [](const std::string& w) { return w.size() >= 2 && w.front() == '\'' ? w.substr(1, w.size() - 2) : w; };
        cmd.kind = Kind::Answer;
        // Yes and OK are the box's first button, no and cancel its second; the box's button set
        // gives their results (1 and 2, or yes and no of a yes/no box). A number is the result.
        if (word == "ok") {
            // This case comes first because ok may be followed by values: answer ok 5 'a b' gives
            // the words 5 and a b.
            cmd.meaning = 1;
            // A dialog's field values, in order; one with blanks in single quotes.
            for (std::size_t i = 1; i < rest.size(); ++i) cmd.words.push_back(unquoted(rest[i]));
        } else if (rest.size() == 1 && (word == "yes" || word == "no" || word == "cancel")) {
            // These answers count only when they stand alone. The line answer no thanks has two
            // words and falls through to the button's text.
            cmd.meaning = word == "yes" ? 1 : -1;
        } else if (const auto n = KeyNames::Unsigned(rest[0]); n && rest.size() == 1) {
            // A number leaves meaning at 0 and puts the result itself in amount: answer 6 gives
            // amount 6. The bound is checked before the cast to int.
            if (*n > 100) throw HostError("answer '" + rest[0] + "' is no result number (0 to 100)");
            cmd.amount = static_cast<int>(*n);
        } else {
            // The text of the button to press, as the box shows it.
            for (std::size_t i = 0; i < rest.size(); ++i) cmd.text += (i > 0 ? " " : "") + unquoted(rest[i]);
        }
        // A result number or a button's text leaves meaning at 0, so answer 6 dontshow is refused.
        if (cmd.doNotShow && cmd.meaning == 0) throw HostError("'dontshow' goes with yes, no, ok or cancel");
    } else if (verb == "undo" || verb == "redo") {
        NeedExactly(words, 1, "no arguments");
        cmd.kind = verb == "undo" ? Kind::Undo : Kind::Redo;
    } else if (verb == "advance") {
        NeedExactly(words, 2, "a time in milliseconds");
        const int ms = ParseInt(words[1], "time");
        // The range, at most one hour, is checked while the value is still signed, so the cast to
        // unsigned below cannot change it.
        if (ms < 0 || ms > 3600 * 1000) throw HostError("time '" + words[1] + "' must be from 0 to 3600000 ms");
        cmd.kind = Kind::Advance;
        cmd.ms = static_cast<std::uint32_t>(ms);
    } else if (verb == "resize") {
        NeedExactly(words, 3, "W H");
        cmd.kind = Kind::Resize;
        cmd.width = ParseInt(words[1], "width");
        cmd.height = ParseInt(words[2], "height");
        // Both ends are included, so a side can be as small as 1 but never zero.
        if (cmd.width < 1 || cmd.height < 1 || cmd.width > host::policy::kHostMaxPanelSide ||
            cmd.height > host::policy::kHostMaxPanelSide) {
            throw HostError("size " + words[1] + "x" + words[2] + " is out of range");
        }
    } else if (verb == "screenshot") {
        NeedExactly(words, 2, "one file name");
        cmd.kind = Kind::Screenshot;
        cmd.path = words[1];
    } else if (verb == "dragfile" || verb == "dragtransition" || verb == "drageffect") {
        NeedAtLeast(words, 4, verb == "dragfile" ? "FILE X Y [modifiers]" : "NAME X Y [modifiers]");
        cmd.kind = verb == "dragfile" ? Kind::DragFile : verb == "dragtransition" ? Kind::DragTransition : Kind::DragEffect;
        const std::string& w = words[1];
        // A quoted name loses its quotes here, so 'Cross Dissolve' becomes Cross Dissolve. A file
        // then goes to path and a transition or effect to text, where the runner reads them.
        const std::string what = w.size() >= 2 && w.front() == '\'' ? w.substr(1, w.size() - 2) : w;
        if (cmd.kind == Kind::DragFile) cmd.path = what;
        else cmd.text = what;
        cmd.x = ParseCoordinate(words[2]);
        cmd.y = ParseCoordinate(words[3]);
        cmd.modifiers = ParseModifiers(words, 4);
    } else if (verb == "drop") {
        pointer(Kind::Drop);
    } else if (verb == "media") {
        NeedExactly(words, 3, "'import FILE' or 'select NAME' (a name with blanks in single quotes)");
        const std::string& w = words[2];
        const std::string what = w.size() >= 2 && w.front() == '\'' ? w.substr(1, w.size() - 2) : w;
        if (words[1] == "import") {
            cmd.kind = Kind::MediaImport;
            cmd.path = what;
        } else if (words[1] == "select") {
            cmd.kind = Kind::MediaSelect;
            cmd.text = what;
        } else {
            throw HostError("unknown media line '" + words[1] + "' (import or select)");
        }
    } else if (verb == "workflow") {
        NeedAtLeast(words, 2, "start NAME STEP [STEP ...], next or cancel");
        if (words[1] == "start") {
            // The count is checked again because start needs a name and at least one step, while
            // next and cancel take nothing more.
            NeedAtLeast(words, 4, "start NAME STEP [STEP ...]");
            cmd.kind = Kind::WorkflowStart;
            const std::string& w = words[2];
            cmd.text = w.size() >= 2 && w.front() == '\'' ? w.substr(1, w.size() - 2) : w;
            // Step ids keep their written order, and a repeated id stays in the list.
            for (std::size_t i = 3; i < words.size(); ++i) cmd.steps.push_back(WorkflowFile::ParseStepID(words[i]));
        } else if (words[1] == "next" || words[1] == "cancel") {
            NeedExactly(words, 2, "no arguments after next or cancel");
            cmd.kind = words[1] == "next" ? Kind::WorkflowNext : Kind::WorkflowCancel;
        } else {
            throw HostError("unknown workflow action '" + words[1] + "' (use start, next or cancel)");
        }
    } else if (verb == "titleduration") {
        NeedExactly(words, 2, "a duration in whole seconds");
        cmd.kind = Kind::TitleDuration;
        cmd.amount = ParseInt(words[1], "duration");
        // The runner casts this value to unsigned, so a negative one must not get through. The
        // upper limit is one day.
        if (cmd.amount < 0 || cmd.amount > 86400) throw HostError("duration '" + words[1] + "' must be from 0 to 86400 seconds");
    } else if (verb == "control") {
        NeedAtLeast(words, 2, "a button of the open panel: shorter, longer, done or close [TIMES]");
        if (words.size() > 3) throw HostError("'control' takes a button and how many times");
        const std::string& b = words[1];
        // The name must be checked here, because the runner takes a name it does not match as
        // close.
        if (b != "shorter" && b != "longer" && b != "done" && b != "close")
            throw HostError("unknown panel button '" + b + "' (shorter, longer, done or close)");
        cmd.kind = Kind::Control;
        cmd.text = b;
        // Without a count the button is clicked once. That default passes the range test below, so
        // its message reads words[2] only when the word is there.
        cmd.amount = words.size() == 3 ? ParseInt(words[2], "times") : 1;
        if (cmd.amount < 1 || cmd.amount > 1000) throw HostError("times '" + words[2] + "' must be from 1 to 1000");
    } else if (verb == "expect" && words.size() >= 2 && words[1] == "workflow") {
        // This form has its own branch ahead of the general expect branch, which accepts only
        // selection.
        if (words.size() != 4 || words[3] != "done") throw HostError("'expect workflow' takes STEP done");
        cmd.kind = Kind::ExpectWorkflowDone;
        cmd.id = WorkflowFile::ParseStepID(words[2]);
    } else if (verb == "expect") {
        NeedAtLeast(words, 2, "what to check ('selection [ITEM ...]' or 'workflow STEP done')");
        if (words[1] != "selection") throw HostError("unknown expectation '" + words[1] + "'");
        // With no items after selection, words stays empty and the line expects that nothing is
        // selected.
        cmd.kind = Kind::ExpectSelection;
        // A name with blanks is written in single quotes: 'V1:Cross Dissolve'.
        for (std::size_t i = 2; i < words.size(); ++i) {
            const std::string& w = words[i];
            cmd.words.push_back(w.size() >= 2 && w.front() == '\'' ? w.substr(1, w.size() - 2) : w);
        }
    } else {
        // Verbs are compared as written, so Click with a capital ends here.
        throw HostError("unknown command '" + verb + "'");
    }
    return cmd;
}

}  // namespace timelinehost
