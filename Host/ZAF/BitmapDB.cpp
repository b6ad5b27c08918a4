#include "ZAF/BitmapDB.h"
#include <cmath>
#include <map>
#include <utility>
#include "ZAF/DC.h"
#include "ZAF/ScaleFactor.h"

namespace ZAF {
namespace {

int S(double design) { return static_cast<int>(std::lround(design * GetViewScaleFactor())); }

enum class Glyph { kPrevious, kCurrent, kNext };

Bitmap DrawNavButton(Glyph glyph, const Color& ink, bool wide) {
    const int w = S(13) + (wide ? 2 : 0), h = S(14);
    DC dc(w, h);
    const int cy = h / 2;
    const int half = S(4);
    switch (glyph) {
        case Glyph::kPrevious:
            dc.FillRect(Rect{S(3), cy - half, S(3) + 1, cy + half + 1}, ink);
            dc.FillPolygon({Point{w - S(3), cy - half}, Point{w - S(3), cy + half}, Point{S(4), cy}}, ink);
            break;
        case Glyph::kNext:
            dc.FillRect(Rect{w - S(3) - 1, cy - half, w - S(3), cy + half + 1}, ink);
            dc.FillPolygon({Point{S(3), cy - half}, Point{S(3), cy + half}, Point{w - S(4), cy}}, ink);
            break;
        case Glyph::kCurrent:
            dc.FillPolygon({Point{w / 2, cy - half}, Point{w / 2 + half, cy}, Point{w / 2, cy + half}, Point{w / 2 - half, cy}},
                           ink);
            break;
    }
    return Bitmap(dc.GetSurface());
}

Bitmap Draw(BitmapID id) {
    const Color normal{175, 175, 175, 255}, rollover{235, 235, 235, 255}, dimmed{95, 95, 95, 255}, selected{240, 200, 70, 255};
    switch (id) {
        case BitmapID::kKeyPrevNavButtonNormalBitmap: return DrawNavButton(Glyph::kPrevious, normal, true);
        case BitmapID::kKeyPrevNavButtonRolloverBitmap: return DrawNavButton(Glyph::kPrevious, rollover, true);
        case BitmapID::kKeyPrevNavButtonDimmedBitmap: return DrawNavButton(Glyph::kPrevious, dimmed, true);
        case BitmapID::kKeyCurrentNavButtonNormalBitmap: return DrawNavButton(Glyph::kCurrent, normal, false);
        case BitmapID::kKeyCurrentNavButtonRolloverBitmap: return DrawNavButton(Glyph::kCurrent, rollover, false);
        case BitmapID::kKeyCurrentNavButtonDimmedBitmap: return DrawNavButton(Glyph::kCurrent, dimmed, false);
        case BitmapID::kKeyCurrentNavButtonSelectedBitmap: return DrawNavButton(Glyph::kCurrent, selected, false);
        case BitmapID::kKeyNextNavButtonNormalBitmap: return DrawNavButton(Glyph::kNext, normal, true);
        case BitmapID::kKeyNextNavButtonRolloverBitmap: return DrawNavButton(Glyph::kNext, rollover, true);
        case BitmapID::kKeyNextNavButtonDimmedBitmap: return DrawNavButton(Glyph::kNext, dimmed, true);
        case BitmapID::kKeyNavAreaBackgroundNormalBitmap: {
            DC dc(S(55), S(16));
            dc.FillRect(Rect{0, 0, S(55), S(16)}, Color{40, 40, 40, 255});
            return Bitmap(dc.GetSurface());
        }
    }
    return Bitmap();
}

}  // namespace

Bitmap BitmapDB::Get(BitmapID id) {
    static std::map<std::pair<BitmapID, float>, Bitmap> cache;
    const auto key = std::make_pair(id, GetViewScaleFactor());
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Draw(id)).first;
    return it->second;
}

}  // namespace ZAF
