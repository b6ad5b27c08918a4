#include "ZAF/StatusBar.h"

namespace ZAF {
namespace {
Utf16String gText;
std::size_t gCount = 0;
}  // namespace

void StatusBar::SetText(const Utf16String& text) {
    gText = text;
    ++gCount;
}
void StatusBar::ClearText() { gText.clear(); }
Utf16String StatusBar::GetText() { return gText; }
std::size_t StatusBar::SetTextCount() { return gCount; }

}  // namespace ZAF
