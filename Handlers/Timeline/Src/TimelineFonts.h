#pragma once
#include <cstdint>
#include <string>
#include "ZAF/Font.h"

namespace Vantrel {

// The font of a kind: 2, 3, 4 and 5 have slots of their own, 7 is bold, every other kind the
// normal font.
ZAF::Font GetTimelineFont(std::uint32_t kind);
// The width of the text in the kind's font, in whole pixels (truncated toward zero).
std::int32_t GetTimelineStringWidth(std::uint32_t kind, std::wstring text);
// Reads the framework's fonts when they are not read yet.
void InitTimelineFonts();
// The next use reads the framework's fonts again.
void ResetTimelineFonts();

}  // namespace Vantrel
