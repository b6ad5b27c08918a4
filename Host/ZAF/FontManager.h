#pragma once
#include <cstdint>
#include "HostExport.h"
#include "ZAF/Font.h"
#include "ZAF/GDIObjectID.h"

namespace ZAF {

// The framework's fonts by key. "fonts.kel.normal" and "fonts.kel.bold" are the usual size,
// regular and bold; GetFontID names the font of a size index (0 usual, 1 small, 2 large) and
// a style (Font::Style bits).
class HOST_API FontManager {
public:
    static GDIObjectID GetFontID(std::uint32_t size, std::uint32_t style);
    // The font of a key; an unknown key gives the default font and a line in the debug trace.
    static Font GetFont(const GDIObjectID& key);
    // How many fonts were handed out (tests see when fonts are read again).
    static unsigned GetFontCount();
};

}  // namespace ZAF
