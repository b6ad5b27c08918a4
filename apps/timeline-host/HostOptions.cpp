/*
 * Turns the argument list into HostOptions in one pass from left to right, starting from the
 * default panel size. Each option takes its value from the next argument, and a bad, repeated or
 * unknown option ends the parse with a HostError. Whether a project was given can only be judged
 * after the loop, since it may stand anywhere among the options.
 */
#include "HostOptions.h"

#include <charconv>

#include "HostError.h"
#include "HostPolicy.h"

namespace timelinehost {

namespace {

// The whole text must be digits: "12a" fails because from_chars stops before the end, and "-5"
// parses but fails the test for a positive number. out may have been written even when the answer
// is false.
bool ParseSide(const std::string& text, int& out) {
    if (text.empty() || text.size() > 6) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out > 0 && out <= host::policy::kHostMaxPanelSide;
}

}  // namespace

// Splits at the first x, so "1280x720" gives 1280 and 720, while "640x480x2" fails because "480x2"
// is not a whole number.
std::optional<std::pair<int, int>> ParsePanelSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return std::nullopt;
    return std::make_pair(w, h);
}

const char* HostOptions::Usage() {
    return "usage: timeline-host [--size WxH] [--screenshot FILE] [--script FILE] [--save FILE] "
           "[--module PATH] [--render-root DIR] [--workflow FILE] [--application-type N] PROJECT";
}

HostOptions HostOptions::Parse(const std::vector<std::string>& args) {
    HostOptions options;
    options.width = host::policy::kHostDefaultPanelWidth;
    options.height = host::policy::kHostDefaultPanelHeight;
    bool sizeSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on, so the loop does not read the value as an argument of its own. The value is
        // taken whatever it looks like: "--save --help" sets the save path to "--help".
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= args.size()) throw HostError(std::string("option ") + name + " needs a value");
            return args[++i];
        };
        // An empty slot means "not given yet", which is why an empty value is refused: a repeat
        // after it would go unnoticed.
        auto once = [&](std::string& slot, const char* name) {
            if (!slot.empty()) throw HostError(std::string("option ") + name + " given twice");
            slot = value(name);
            if (slot.empty()) throw HostError(std::string("option ") + name + " needs a non-empty value");
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--size") {
            // Width and height already hold defaults, so they cannot show whether the option was
            // seen; hence the flag.
            if (sizeSeen) throw HostError("option --size given twice");
            const std::string text = value("--size");
            const auto size = ParsePanelSize(text);
            if (!size) {
                throw HostError("option --size: '" + text + "' is not WxH with sides from 1 to " +
                                std::to_string(host::policy::kHostMaxPanelSide));
            }
            options.width = size->first;
            options.height = size->second;
            sizeSeen = true;
        } else if (arg == "--screenshot") {
            once(options.screenshotPath, "--screenshot");
        } else if (arg == "--script") {
            once(options.scriptPath, "--script");
        } else if (arg == "--save") {
            once(options.savePath, "--save");
        } else if (arg == "--module") {
            once(options.modulePath, "--module");
        } else if (arg == "--render-root") {
            once(options.renderRoot, "--render-root");
        } else if (arg == "--workflow") {
            once(options.workflowPath, "--workflow");
        } else if (arg == "--application-type") {
            // 0 stands for "not given", so it cannot be accepted as a value either.
            if (options.applicationType != 0) throw HostError("option --application-type given twice");
            const std::string text = value("--application-type");
            if (text.size() != 1 || text[0] < '1' || text[0] > '9')
                throw HostError("option --application-type: '" + text + "' is not a number from 1 to 9");
            options.applicationType = text[0] - '0';
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw HostError("unknown option '" + arg + "'");
        } else {
            // A lone "-" also arrives here and counts as the project path.
            if (!options.projectPath.empty()) throw HostError("more than one project given ('" + arg + "')");
            options.projectPath = arg;
        }
    }
    // Help lifts only the need for a project; the loop still reports errors in the other
    // arguments.
    if (!options.help && options.projectPath.empty()) throw HostError("no project file given");
    return options;
}

}  // namespace timelinehost
