#include "KEL/Language.h"
#include <atomic>

namespace KEL {
namespace {
std::atomic<std::uint16_t> gLanguage{kLanguage_English};
}
std::uint16_t GetPrimaryLanguageID() { return gLanguage.load(); }
void SetPrimaryLanguageID(std::uint16_t language) { gLanguage.store(language); }
}  // namespace KEL
