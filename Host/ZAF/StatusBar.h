#pragma once
#include "HostExport.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

// The application's status bar: one line of text.
class HOST_API StatusBar {
public:
    static void SetText(const Utf16String& text);
    static void ClearText();
    static Utf16String GetText();
    // How often SetText was called in this process (a check that repeated texts are not sent).
    static std::size_t SetTextCount();
};

}  // namespace ZAF
