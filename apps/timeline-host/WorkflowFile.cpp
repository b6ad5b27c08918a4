/*
 * Reads a workflow from a line-based text: one name line, then step lines, with blank lines and #
 * comments skipped. Read loads the file and passes its text to Parse, which checks each line and
 * builds the workflow in file order. Every rejected input ends in a HostError, so a caller never
 * gets a partly read workflow.
 */
#include "WorkflowFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "HostError.h"
#include "qorcore/utility/Utf16String.h"

namespace timelinehost {

namespace {

constexpr std::size_t kMaxSteps = 1000;
constexpr std::size_t kMaxText = 400;

std::string Trim(const std::string& text) {
    // The carriage return is trimmed too, since the file is read in binary and getline removes
    // only the newline.
    const auto from = text.find_first_not_of(" \t\r");
    if (from == std::string::npos) return {};
    const auto to = text.find_last_not_of(" \t\r");
    return text.substr(from, to - from + 1);
}

}  // namespace

std::uint32_t WorkflowFile::ParseStepID(const std::string& word) {
    std::uint32_t id = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, id);
    // The end check refuses trailing characters, as in 12a; a minus sign, a leading space or a
    // number too large for 32 bits already fails in from_chars.
    if (word.empty() || ec != std::errc() || ptr != end || id < 1 || id > 99999)
        throw HostError("step '" + word + "' is not a step id (a whole number from 1 to 99999)");
    return id;
}

LD::Workflow WorkflowFile::Parse(const std::string& text, const std::string& name) {
    LD::Workflow workflow;
    bool named = false;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before anything is skipped, so error messages match the line numbers of the
        // file.
        ++number;
        try {
            // A # starts a comment anywhere, even inside a name or step text: 'name Cut #2' names
            // the workflow Cut.
            if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            line = Trim(line);
            if (line.empty()) continue;
            const auto blank = line.find_first_of(" \t");
            const std::string verb = line.substr(0, blank);
            const std::string rest = blank == std::string::npos ? std::string() : Trim(line.substr(blank));
            if (verb == "name") {
                if (named) throw HostError("the workflow is named twice");
                if (!workflow.steps.empty()) throw HostError("the name comes before the steps");
                if (rest.empty() || rest.size() > 100) throw HostError("'name' needs a name of at most 100 characters");
                workflow.name = qorcore::utility::Utf8ToWide(rest);
                named = true;
            } else if (verb == "step") {
                // For 'step 120 Trim it', rest is '120 Trim it' and gap is 3, giving id 120 and
                // the text 'Trim it'. Without a gap the text is empty, which is allowed.
                const auto gap = rest.find_first_of(" \t");
                LD::Workflow::Step step;
                step.id = ParseStepID(rest.substr(0, gap));
                const std::string stepText = gap == std::string::npos ? std::string() : Trim(rest.substr(gap));
                if (stepText.size() > kMaxText) throw HostError("the step's text is longer than 400 bytes");
                step.text = qorcore::utility::Utf8ToUtf16(stepText);
                // Checked before adding, so the 1000th step is accepted and the 1001st refused.
                if (workflow.steps.size() >= kMaxSteps) throw HostError("more than 1000 steps");
                workflow.steps.push_back(std::move(step));
            } else {
                throw HostError("unknown entry '" + verb + "' (use 'name NAME' or 'step ID [TEXT]')");
            }
        } catch (const HostError& e) {
            // Adds the place to whatever a line's checks threw, giving NAME:LINE: problem.
            throw HostError(name + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    // These two faults belong to no single line, so they carry only the file's name.
    if (!named) throw HostError(name + ": the workflow has no 'name' line");
    if (workflow.steps.empty()) throw HostError(name + ": the workflow has no steps");
    return workflow;
}

LD::Workflow WorkflowFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw HostError("cannot open the workflow file '" + path + "'");
    std::ostringstream text;
    text << file.rdbuf();
    // The limit is 1048576 bytes, and a file of exactly that size still passes.
    if (text.str().size() > 1 << 20) throw HostError("the workflow file '" + path + "' is larger than 1 MiB");
    return Parse(text.str(), path);
}

}  // namespace timelinehost
