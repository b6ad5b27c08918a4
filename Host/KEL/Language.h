#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"

namespace KEL {

// Primary language ids of the UI language.
inline constexpr std::uint16_t kLanguage_English = 0x09;
inline constexpr std::uint16_t kLanguage_German = 0x07;
inline constexpr std::uint16_t kLanguage_French = 0x0C;
inline constexpr std::uint16_t kLanguage_Japanese = 0x11;

// The primary language of the UI: a process setting, English unless set.
HOST_API std::uint16_t GetPrimaryLanguageID();
HOST_API void SetPrimaryLanguageID(std::uint16_t language);
// The UI language as a code ("en_US", "ko_KR"): a process setting, "en_US" unless set. A code
// not of that shape (two lower-case letters, '_', two upper-case letters) is refused.
HOST_API std::string GetLanguageString();
HOST_API bool SetLanguageString(const std::string& code);

}  // namespace KEL
