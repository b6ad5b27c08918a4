#pragma once
#include <string>
#include <string_view>
#include "HostExport.h"

namespace qorcore::utility {

// User-visible text travels as UTF-16.
using Utf16String = std::u16string;

HOST_API Utf16String Utf8ToUtf16(std::string_view utf8);
HOST_API std::string Utf16ToUtf8(std::u16string_view utf16);
// Wide strings (module names, command names) are converted the same way.
HOST_API std::wstring Utf8ToWide(std::string_view utf8);
HOST_API std::string WideToUtf8(std::wstring_view wide);

}  // namespace qorcore::utility

using qorcore::utility::Utf16String;
