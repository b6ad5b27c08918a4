#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include "HostExport.h"
#include "ZAF/GDIObjectID.h"
#include "qorcore/utility/Utf16String.h"

typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace ZAF {

// A text font: a Pango font description (family, pixel size, weight and slant). Widths
// and heights are floats in pixels, measured without hinting so that they do not depend
// on a drawing context. A default Font is the host's default family and size. A font and its
// copies share what they measured: the line metrics once, each text's width once, and one
// layout that measures and draws their texts (UI thread only, like all text).
class HOST_API Font {
public:
    enum Style : std::uint32_t { kRegular = 0, kBold = 1, kItalic = 2 };

    Font();
    Font(std::string_view family, float pixelSize, std::uint32_t style = kRegular);

    std::string GetFamily() const;
    float GetPixelSize() const;
    std::uint32_t GetStyle() const;

    float StringWidth(const Utf16String& text) const;
    float StringWidth(std::string_view utf8) const;
    // The line height (ascent plus descent) and the ascent.
    float Height() const;
    float Ascent() const;

    const PangoFontDescription* Description() const;
    bool operator==(const Font& o) const;

    // The layout of this font, text and settings as the last user left them: a drawer sets
    // everything it relies on. A font is used on one thread (its layout belongs to that
    // thread's context).
    PangoLayout* Layout() const;

    // The framework's font of a key ("fonts.kel.normal", "fonts.kel.bold", or a key that
    // FontManager::GetFontID names); see FontManager.
    static Font GetFont(const GDIObjectID& key);

    // The context that measures and lays out the calling thread's text (its options fixed for
    // repeatable results; every thread gets its own, made alike).
    static PangoContext* SharedContext();

private:
    struct Shared;
    std::shared_ptr<Shared> mShared;
};

}  // namespace ZAF
