#include "TimelineFonts.h"
#include "ZAF/FontManager.h"
#include "ZAF/GDIObjectID.h"
#include "qorcore/utility/Utf16String.h"

namespace Vantrel {
namespace {

struct FontSlots {
    ZAF::Font normal;
    ZAF::Font bold;
    ZAF::Font kind2;
    ZAF::Font kind3;
    ZAF::Font kind4;
    ZAF::Font kind5;
};

FontSlots& Slots() {
    static FontSlots slots;
    return slots;
}

bool sFontsInitialised = false;

}  // namespace

void InitTimelineFonts() {
    if (sFontsInitialised) return;
    FontSlots& slots = Slots();
    slots.normal = ZAF::Font::GetFont(ZAF::GDIObjectID("fonts.kel.normal"));
    slots.bold = ZAF::Font::GetFont(ZAF::GDIObjectID("fonts.kel.bold"));
    slots.kind2 = ZAF::Font::GetFont(ZAF::FontManager::GetFontID(1, 0));
    slots.kind3 = slots.bold;
    slots.kind4 = slots.normal;
    slots.kind5 = slots.normal;
    sFontsInitialised = true;
}

void ResetTimelineFonts() { sFontsInitialised = false; }

ZAF::Font GetTimelineFont(std::uint32_t kind) {
    InitTimelineFonts();
    const FontSlots& slots = Slots();
    switch (kind) {
        case 2: return slots.kind2;
        case 3: return slots.kind3;
        case 4: return slots.kind4;
        case 5: return slots.kind5;
        case 7: return slots.bold;
        default: return slots.normal;
    }
}

std::int32_t GetTimelineStringWidth(std::uint32_t kind, std::wstring text) {
    const float width = GetTimelineFont(kind).StringWidth(qorcore::utility::WideToUtf8(text));
    return static_cast<std::int32_t>(width);
}

}  // namespace Vantrel
