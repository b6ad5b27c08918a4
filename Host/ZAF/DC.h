#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "HostExport.h"
#include "ZAF/Color.h"
#include "ZAF/Rect.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

class Bitmap;
class DCSurface;
class Font;

// Horizontal placement of text in its rectangle.
enum class TextAlign : std::uint8_t { kLeft = 0, kCenter = 1, kRight = 2 };
// Vertical placement of text in its rectangle.
enum class TextVAlign : std::uint8_t { kTop = 0, kCenter = 1, kBottom = 2 };
// What happens to text wider than its rectangle: cut at the edge, or end in an ellipsis.
enum class TextTruncation : std::uint8_t { kNone = 0, kEnd = 1 };

// A drawing context: draws on a surface through an origin and a clip box.
//
// A DC is a handle: copies draw on the same pixels, each copy with its own origin and
// clip. Three kinds exist:
// - empty (default): not valid, every drawing call does nothing;
// - offscreen (DC(width, height, scale)): owns a transparent image of its own;
// - a view's DC (SubView::GetDC, and the DC handed to PaintSelf): draws on the retained
//   surface of the view's top-level window, in the view's client coordinates, clipped to
//   the part of the view that its ancestors leave visible (and, in paint, to the update
//   rectangle). A DC taken outside paint draws straight onto the surface.
// Coordinates are integer pixels of the DC. Opacity runs from 0 (nothing) to 1 (opaque).
// Rectangles and images on whole pixels are drawn without antialiasing, so results are
// exact; text is antialiased.
class HOST_API DC {
public:
    DC();
    // An offscreen image of width × height pixels at the scale (its pixel buffer is that
    // many times larger), fully transparent. Without a pixel (0 × 0) it is not valid.
    DC(int width, int height, double scale = 1.0);
    // A DC on the given surface: origin in surface coordinates, clip in surface coordinates.
    DC(std::shared_ptr<DCSurface> surface, const Point& origin, const Rect& clip);

    // True while the DC has pixels to draw on (an empty DC, or one whose window was
    // destroyed, is not valid).
    bool IsValid() const;
    bool IsImageValid() const { return IsValid(); }
    // The size of the image (offscreen), or of the view's visible part's bounds.
    int Width() const;
    int Height() const;

    // Origin and clip, saved and put back around temporary changes.
    struct State {
        Point origin;
        Rect clip;
    };
    State GetState() const;
    void RestoreState(const State& state);
    void SetState(const State& state) { RestoreState(state); }
    // The clip box in DC coordinates. Setting it narrows drawing to the rectangle, never
    // beyond what the DC was made with.
    Rect GetClipBox() const;
    void SetClipBox(const Rect& clip);
    // Moves the DC's origin by (dx, dy) DC pixels; the clip stays where it is on the surface.
    void OffsetOrigin(int dx, int dy);

    void FillRect(const Rect& rect, const Color& color, float opacity = 1.0f);
    // Fills the rectangles as one shape in one fill; where they overlap, a pixel is filled
    // once. Empty rectangles are left out.
    void FillRects(const std::vector<Rect>& rects, const Color& color, float opacity = 1.0f);
    // Outlines the inside of rect with a band lineWidth pixels wide.
    void FrameRect(const Rect& rect, const Color& color, int lineWidth = 1, float opacity = 1.0f);
    // A line through the pixel centres from a up to b (b's pixel excluded when width is 1).
    void DrawLine(const Point& a, const Point& b, const Color& color, int width = 1, float opacity = 1.0f);
    void DrawPolyline(const std::vector<Point>& points, const Color& color, int width = 1, float opacity = 1.0f);
    void FillPolygon(const std::vector<Point>& points, const Color& color, float opacity = 1.0f);
    // Inverts red, green and blue of every pixel in rect (inside the clip); doing it twice
    // restores the pixels exactly. Alpha is kept.
    void InvertRect(const Rect& rect);
    // Inverts the pixels on the one-pixel line through the points (each pixel once, the last
    // point's included); doing it twice restores them exactly.
    void InvertPolyline(const std::vector<Point>& points);

    // The image with its top-left corner at the point, at an opacity.
    void DrawImage(const Bitmap& image, const Point& at, float opacity = 1.0f);
    // The image stretched into the rectangle.
    void DrawImage(const Bitmap& image, const Rect& into, float opacity = 1.0f);
    // The part src of the image, with its top-left corner at the point.
    void DrawImagePart(const Bitmap& image, const Rect& src, const Point& at, float opacity = 1.0f);

    // Text in a rectangle: placed by the alignments, cut or ellipsised by the truncation,
    // clipped to the rectangle. With shadow, the text is first drawn in shadowColor offset by
    // (shadowDx, shadowDy) at shadowOpacityPercent percent.
    void DrawString(const Font& font, const Rect& rect, const Utf16String& text, const Color& color,
                    TextAlign align = TextAlign::kLeft, TextVAlign valign = TextVAlign::kTop,
                    TextTruncation truncation = TextTruncation::kNone, bool shadow = false,
                    const Color& shadowColor = Color{10, 10, 10, 255}, float shadowDx = 1.0f,
                    float shadowDy = 1.0f, int shadowOpacityPercent = 90);
    // Text with its top-left corner at the point, unclipped but by the DC.
    void DrawText(const Font& font, const Point& at, const Utf16String& text, const Color& color);
    // Text turned by 90 degrees (reading upwards), centred in the rectangle.
    void DrawTextRotated90(const Font& font, const Rect& rect, const Utf16String& text, const Color& color);
    // A vertical gradient over the rectangle, from top at its top to bottom at its bottom.
    void FillVerticalGradient(const Rect& rect, const Color& top, const Color& bottom);

    // Copies src's pixels from srcOrigin (in src's coordinates) into dest (in this DC's).
    // At opacity 1 the pixels are replaced exactly (alpha included); below 1 they are
    // blended over what is there.
    void BitBlt(const Rect& dest, const DC& src, const Point& srcOrigin, float opacity = 1.0f);
    void BitBlt(int x, int y, int width, int height, const DC& src, int srcX, int srcY, float opacity = 1.0f) {
        BitBlt(Rect::FromXYWH(x, y, width, height), src, Point{srcX, srcY}, opacity);
    }

    // Pixels, for checks: the colour at a DC point (un-premultiplied; all zero outside),
    // and the raw premultiplied words of a rectangle, row by row.
    Color GetPixel(const Point& p) const;
    std::vector<std::uint32_t> ReadPixels(const Rect& rect) const;
    // Writes the whole image (offscreen) or the whole window surface as PNG.
    bool WritePNGFile(const std::string& path) const;

    std::shared_ptr<DCSurface> GetSurface() const;
    // The DC origin on its surface.
    Point GetOrigin() const;

private:
    std::shared_ptr<DCSurface> mSurface;
    Point mOrigin;  // DC (0, 0) on the surface
    Rect mBaseClip; // on the surface: what the DC was made with
    Rect mClip;     // on the surface: inside mBaseClip
};

}  // namespace ZAF
