/*
 * Records each request to leave the application and refuses it. The photo editor, web page and
 * edit-original helpers all end in ExternalRequests::Request, which appends to one process-wide
 * log, sets the status bar text and answers false. The page functions only build addresses; a
 * caller passes the result to OpenWebPage.
 */
#include "RUV/ExternalRequests.h"
#include <array>
#include <filesystem>
#include <utility>
#include "ZAF/StatusBar.h"
#include "qorcore/utility/Utf16String.h"

namespace RUV {

namespace {

std::vector<ExternalRequest>& Log() {
    static std::vector<ExternalRequest> log;
    return log;
}

// The trial download page exists in these languages; the information page in the first four.
constexpr std::array<const char*, 13> kTrialLanguages = {"en_US", "fr_FR", "de_DE", "ja_JP", "it_IT", "nl_NL", "es_ES",
                                                         "sv_SE", "pt_BR", "zh_CN", "ru_RU", "cs_CZ", "pl_PL"};
constexpr std::array<const char*, 4> kInformationLanguages = {"en_US", "fr_FR", "de_DE", "ja_JP"};
constexpr const char* kPageHost = "https://www.corvane.example/";

// Exact match, case included: "en_us" or "en" is not listed.
template <std::size_t N>
bool Listed(const std::array<const char*, N>& table, std::string_view language) {
    for (const char* l : table)
        if (language == l) return true;
    return false;
}

}  // namespace

bool ExternalRequests::Request(std::string_view kind, std::string_view data) {
    ExternalRequest r{std::string(kind), std::string(data), false,
                      "not available: this application does not start other programs or open web pages"};
    // Uses r.reason, so it has to come before r is moved into the log.
    ZAF::StatusBar::SetText(qorcore::utility::Utf8ToUtf16(std::string(kind) + " is " + r.reason));
    Log().push_back(std::move(r));
    return false;
}

// A reference to the live log: a later Request or Reset can invalidate iterators and references to
// its entries.
const std::vector<ExternalRequest>& ExternalRequests::Recorded() { return Log(); }
void ExternalRequests::Reset() { Log().clear(); }

bool EditInPelloryTalven::CanBeEdited(const std::string& mediaPath, bool still) { return still && !mediaPath.empty(); }
bool EditInPelloryTalven::Edit(const std::string& mediaPath) { return ExternalRequests::Request("photo editor", mediaPath); }
bool EditInPelloryTalven::InstallPelloryFromDVD() { return ExternalRequests::Request("install from disc", ""); }

std::string PhotoEditorTrialPage(std::string_view language) {
    // Only a listed code gets into the address. "it_IT" has its own trial page, but the
    // information page below falls back to "row" for it.
    const std::string code = Listed(kTrialLanguages, language) ? std::string(language) : "en_US";
    return std::string(kPageHost) + "photo-editor/trial/" + code;
}

std::string PhotoEditorInformationPage(std::string_view language) {
    const std::string code = Listed(kInformationLanguages, language) ? std::string(language) : "row";
    return std::string(kPageHost) + "photo-editor/about/" + code;
}

bool OpenWebPage(const std::string& address) { return ExternalRequests::Request("open page", address); }

bool CanEditOriginal(const std::string& path) {
    // With the error code overload, a path that cannot be queried gives false instead of an
    // exception.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool EditOriginal(const std::string& path) {
    // A path that fails the check is not recorded, though the answer is false either way.
    if (!CanEditOriginal(path)) return false;
    return ExternalRequests::Request("edit original", path);
}

}  // namespace RUV
