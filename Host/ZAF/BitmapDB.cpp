/*
 * Draws the framework's button, marker and slider images in code and hands them out from a cache.
 * BitmapDB::Get looks up the pair of image id and view scale and, on a miss, calls Draw, which
 * picks a shape helper and an ink colour for the id. The helpers size a DC in scaled design units,
 * fill rectangles and polygons on it and wrap its surface in a Bitmap. They read the view scale
 * themselves through S, so the scale has to be part of the cache key.
 */
#include "ZAF/BitmapDB.h"
#include <algorithm>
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
    // The two extra pixels are not scaled: at scale 1 a wide button is 15 by 14 and a narrow one
    // 13 by 14.
    const int w = S(13) + (wide ? 2 : 0), h = S(14);
    DC dc(w, h);
    const int cy = h / 2;
    const int half = S(4);
    switch (glyph) {
        case Glyph::kPrevious:
            // At scale 1 with wide set, the bar spans x 3 to 4 and y 3 to 12; the triangle has its
            // upright edge at x 12 and its tip at x 4, next to the bar. kNext is the same shape
            // mirrored across w.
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

Bitmap DrawBeatMarker() {
    const int w = S(7), h = S(12);
    DC dc(w, h);
    const Color ink{120, 190, 255, 255};
    // The part left of the middle may round to nothing at small scales, but the right part keeps
    // at least one pixel.
    dc.FillRect(Rect{w / 2 - S(0.5), 0, w / 2 + std::max(1, S(0.5)), h}, ink);
    dc.FillPolygon({Point{0, 0}, Point{w, 0}, Point{w / 2, S(4)}}, ink);
    return Bitmap(dc.GetSurface());
}

Bitmap DrawSliderThumb(const Color& face) {
    const int w = S(13), h = S(13);
    DC dc(w, h);
    dc.FillPolygon({Point{S(2), S(1)}, Point{w - S(2), S(1)}, Point{w - S(2), h - S(5)}, Point{w / 2, h - S(1)}, Point{S(2), h - S(5)}},
                   face);
    return Bitmap(dc.GetSurface());
}

// The band runs the full width with a margin only above and below, so the end and centre pieces
// join without a gap when set side by side.
Bitmap DrawSliderTrack(int width) {
    DC dc(width, S(5));
    dc.FillRect(Rect{0, S(1), width, S(4)}, Color{90, 90, 90, 255});
    return Bitmap(dc.GetSurface());
}

Bitmap DrawZoomButton(bool in, const Color& ink) {
    const int w = S(23), h = S(16);
    DC dc(w, h);
    const int cx = w / 2, cy = h / 2, arm = S(4);
    dc.FillRect(Rect{cx - arm, cy - std::max(1, S(0.5)), cx + arm + 1, cy + std::max(1, S(0.5)) + 1}, ink);
    // The upright bar turns the minus into a plus. At scale 1 the middle is (11, 8): the level bar
    // spans x 7 to 16 and y 7 to 10, this one x 10 to 13 and y 4 to 13.
    if (in) dc.FillRect(Rect{cx - std::max(1, S(0.5)), cy - arm, cx + std::max(1, S(0.5)) + 1, cy + arm + 1}, ink);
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
        case BitmapID::kBeatMarkerImage: return DrawBeatMarker();
        case BitmapID::kZoomSliderThumbNormalImage: return DrawSliderThumb(normal);
        case BitmapID::kZoomSliderThumbRolloverImage: return DrawSliderThumb(rollover);
        case BitmapID::kZoomSliderThumbSlidingImage: return DrawSliderThumb(selected);
        case BitmapID::kSliderLightBackgroundLeftBitmap: return DrawSliderTrack(S(3));
        case BitmapID::kSliderLightBackgroundCtrBitmap: return DrawSliderTrack(S(8));
        case BitmapID::kSliderLightBackgroundRightBitmap: return DrawSliderTrack(S(3));
        case BitmapID::kZoomOutButtonNormalBitmap: return DrawZoomButton(false, normal);
        case BitmapID::kZoomOutButtonRolloverBitmap: return DrawZoomButton(false, rollover);
        case BitmapID::kZoomOutButtonDimmedBitmap: return DrawZoomButton(false, dimmed);
        case BitmapID::kZoomInButtonNormalBitmap: return DrawZoomButton(true, normal);
        case BitmapID::kZoomInButtonRolloverBitmap: return DrawZoomButton(true, rollover);
        case BitmapID::kZoomInButtonDimmedBitmap: return DrawZoomButton(true, dimmed);
    }
    // Reached only by a value that is no enumerator, since each enumerator has a case above. A new
    // id needs its own case, or Get caches an empty Bitmap for it.
    return Bitmap();
}

}  // namespace

Bitmap BitmapDB::Get(BitmapID id) {
    // Entries are never removed, so the images of each scale used stay in memory. The returned
    // Bitmap shares its surface with the cached one; drawing on that surface would change what
    // later callers get.
    static std::map<std::pair<BitmapID, float>, Bitmap> cache;
    const auto key = std::make_pair(id, GetViewScaleFactor());
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Draw(id)).first;
    return it->second;
}

}  // namespace ZAF
