/*
 * Holds two independent process-wide settings, a numeric id in an atomic and a code string behind
 * a mutex; setting one does not change the other.
 */
#include "KEL/Language.h"
#include <atomic>
#include <mutex>

namespace KEL {
namespace {
std::atomic<std::uint16_t> gLanguage{kLanguage_English};
std::mutex gCodeMutex;
// Callers must hold gCodeMutex for as long as they use the returned reference.
std::string& Code() {
    static std::string code = "en_US";
    return code;
}
}
std::string GetLanguageString() {
    std::lock_guard lock(gCodeMutex);
    return Code();
}
bool SetLanguageString(const std::string& code) {
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    // Checks shape only: "xx_XX" passes, "en-US" does not.
    if (code.size() != 5 || !lower(code[0]) || !lower(code[1]) || code[2] != '_' || !upper(code[3]) || !upper(code[4])) return false;
    std::lock_guard lock(gCodeMutex);
    Code() = code;
    return true;
}
std::uint16_t GetPrimaryLanguageID() { return gLanguage.load(); }
void SetPrimaryLanguageID(std::uint16_t language) { gLanguage.store(language); }
}  // namespace KEL
