#include "ZAF/OverlayStyle.h"
#include <cmath>
#include "ZAF/FontManager.h"
#include "ZAF/GDIObjectID.h"

namespace ZAF::overlaystyle {

Font TextFont() { return FontManager::GetFont(GDIObjectID("fonts.kel.normal")); }
Font HeadingFont() { return FontManager::GetFont(GDIObjectID("fonts.kel.bold")); }
int LineHeight(const Font& font) { return static_cast<int>(std::ceil(font.Height())); }

void DrawButton(DC& dc, const Rect& r, const Utf16String& label, bool enabled) {
    dc.FillRect(r, kButtonFill);
    dc.FrameRect(r, kFrame);
    const Font font = TextFont();
    const int w = static_cast<int>(font.StringWidth(label));
    dc.DrawText(font, Point{r.left + (r.Width() - w) / 2, r.top + (r.Height() - LineHeight(font)) / 2}, label, enabled ? kInk : kDimInk);
}

}  // namespace ZAF::overlaystyle
