/*
 * Answers localization keys from a process-wide table guarded by one mutex, falling back to the
 * default text inside the key itself.
 */
#include "qorcore/utility/Localizer.h"
#include <map>
#include <mutex>
#include <string>

namespace qorcore::utility {
namespace {
std::mutex gMutex;
std::map<std::string, std::string, std::less<>>& Table() {
    // Allocated once and not freed, so lookups during static destruction still find a live table.
    static auto* table = new std::map<std::string, std::string, std::less<>>();
    return *table;
}
}  // namespace

std::string LocalizeUtf8(std::string_view key) {
    if (key.substr(0, 3) != "$$$") return std::string(key);
    const auto eq = key.find('=');
    // For "$$$/a/b=Yes" the path is "$$$/a/b" and the default "Yes"; without '=' the path is the
    // whole key.
    const std::string_view path = key.substr(0, eq);
    {
        std::lock_guard lock(gMutex);
        auto it = Table().find(path);
        if (it != Table().end()) return it->second;
    }
    if (eq == std::string_view::npos) return std::string(key);
    return std::string(key.substr(eq + 1));
}

Utf16String Localize(std::string_view key) { return Utf8ToUtf16(LocalizeUtf8(key)); }

void SetTranslation(std::string_view keyPath, std::string_view text) {
    std::lock_guard lock(gMutex);
    Table()[std::string(keyPath)] = std::string(text);
}

void ClearTranslations() {
    std::lock_guard lock(gMutex);
    Table().clear();
}

}  // namespace qorcore::utility
