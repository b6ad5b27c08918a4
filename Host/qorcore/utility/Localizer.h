#pragma once
#include <string_view>
#include "HostExport.h"
#include "qorcore/utility/Utf16String.h"

namespace qorcore::utility {

// Resolves a localization key "$$$/path/key=Default text". The UI language's table is
// consulted first (by the key path before '='); otherwise the default text is the answer.
// Text that is not a key comes back unchanged.
HOST_API Utf16String Localize(std::string_view key);
HOST_API std::string LocalizeUtf8(std::string_view key);

// Installs a translation for a key path ("$$$/path/key"); tests use it to change the language.
HOST_API void SetTranslation(std::string_view keyPath, std::string_view text);
HOST_API void ClearTranslations();

}  // namespace qorcore::utility
