/*
 * Draws shapes, images and text onto a DCSurface through cairo and pango, and reads or changes its
 * pixels directly. A DC adds an origin and two clips to a surface it may share: callers pass
 * coordinates relative to the origin, while both clips are kept in surface coordinates. The
 * current clip can change but stays inside the base clip. Cairo drawing goes through a Painter,
 * which applies clip and origin for one call. Opaque fills at scale 1 and inversions write the
 * pixel words themselves, between a Flush and a MarkDirty.
 */
#include "ZAF/DC.h"
#include <cairo.h>
#include <pango/pangocairo.h>
#include <pixman.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include "ZAF/Bitmap.h"
#include "ZAF/DCSurface.h"
#include "ZAF/Font.h"

namespace ZAF {

namespace {

// The surface's kept cairo context, its state saved, clipped and moved to the DC origin; none
// when the DC cannot draw. The state and path are put back when the painter goes.
class Painter {
public:
    // The clip is in surface coordinates, so it must be applied before the translation; after it,
    // the clip would be shifted by the origin. Antialiasing is off so that edges fall on whole
    // pixels.
    Painter(const std::shared_ptr<DCSurface>& s, const Point& origin, const Rect& clip) {
        if (!s || !s->IsValid() || clip.IsEmpty()) return;
        mCr = s->Context();
        if (!mCr) return;
        cairo_save(mCr);
        // The path is not part of what cairo_save keeps, so leftovers are dropped here and again
        // in the destructor.
        cairo_new_path(mCr);
        cairo_rectangle(mCr, clip.left, clip.top, clip.Width(), clip.Height());
        cairo_clip(mCr);
        cairo_translate(mCr, origin.x, origin.y);
        cairo_set_antialias(mCr, CAIRO_ANTIALIAS_NONE);
    }
    ~Painter() {
        if (!mCr) return;
        cairo_new_path(mCr);
        cairo_restore(mCr);
    }
    // A copy would restore the same context twice and unbalance the save.
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    explicit operator bool() const { return mCr != nullptr; }
    cairo_t* get() const { return mCr; }

private:
    cairo_t* mCr = nullptr;
};

double Clamp01(float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); }

// Cairo takes colours that are not premultiplied; opacity scales the colour's own alpha, so alpha
// 128 at opacity 0.5 paints at about a quarter.
void SetColor(cairo_t* cr, const Color& c, float opacity) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, (c.a / 255.0) * Clamp01(opacity));
}

// The surface in DC units, not pixels; code that touches pixels multiplies by Scale() first.
Rect SurfaceRect(const DCSurface& s) { return Rect::FromXYWH(0, 0, s.Width(), s.Height()); }

// An opaque colour over whole pixels of an unscaled surface replaces them: the words are written
// directly, the same words cairo's fill writes (its colour channels round back to these bytes).
bool WritesDirectly(const DCSurface* s, const Color& c, float opacity) {
    return s && s->IsValid() && s->Scale() == 1.0 && c.a == 255 && opacity >= 1.0f;
}

// Takes a rectangle in surface coordinates, already clipped by the caller, and cuts it to the
// pixel bounds once more before writing. With full alpha the premultiplied word equals the plain
// colour: (255, 128, 0) becomes 0xFFFF8000.
void FillWords(const DCSurface& s, const Rect& r, const Color& c) {
    if (r.IsEmpty()) return;
    const std::uint32_t word = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    std::uint32_t* data = s.Data();
    const int stride = s.StrideWords();
    const int x1 = std::min(r.right, s.PixelWidth()), y1 = std::min(r.bottom, s.PixelHeight());
    const int x0 = std::max(r.left, 0), y0 = std::max(r.top, 0);
    if (x0 >= x1 || y0 >= y1) return;
    // Wide runs go to pixman's fill, which stores whole vectors; narrow ones cost less here.
    if (x1 - x0 >= 16 && pixman_fill(data, stride, 32, x0, y0, x1 - x0, y1 - y0, word)) return;
    // Also reached for wide runs when pixman_fill answers false because it cannot do the fill.
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::fill(row + x0, row + x1, word);
    }
}

}  // namespace

DC::DC() = default;

DC::DC(int width, int height, double scale) {
    auto s = std::make_shared<DCSurface>(width, height, scale);
    // A failed surface is not kept, so the DC stays invalid and its size is 0 by 0.
    if (!s->IsValid()) return;
    mSurface = s;
    mBaseClip = mClip = SurfaceRect(*s);
}

DC::DC(std::shared_ptr<DCSurface> surface, const Point& origin, const Rect& clip)
    : mSurface(std::move(surface)), mOrigin(origin) {
    // The clip arrives in surface coordinates. Cut to the surface, it becomes the base clip, the
    // outer limit that later clip changes cannot pass.
    if (mSurface) mBaseClip = mClip = clip.Intersect(SurfaceRect(*mSurface));
}

bool DC::IsValid() const { return mSurface && mSurface->IsValid(); }

// Measured from the origin to the far edge of the base clip, so moving the origin changes the
// size: with the right edge at 100 and the origin at 30 the width is 70. The current clip plays no
// part.
int DC::Width() const { return IsValid() ? (mBaseClip.right - mOrigin.x) : 0; }
int DC::Height() const { return IsValid() ? (mBaseClip.bottom - mOrigin.y) : 0; }

DC::State DC::GetState() const { return State{mOrigin, mClip}; }

void DC::RestoreState(const State& state) {
    mOrigin = state.origin;
    // Cut again, so that a state taken from another DC cannot open up more than this one may show.
    mClip = state.clip.Intersect(mBaseClip);
}

Rect DC::GetClipBox() const { return mClip.Offset(-mOrigin.x, -mOrigin.y); }

// Replaces the current clip instead of narrowing it, so a caller can widen it again up to the base
// clip. With the origin at x 10, a clip from 0 to 50 is stored as 10 to 60.
void DC::SetClipBox(const Rect& clip) { mClip = clip.Offset(mOrigin).Intersect(mBaseClip); }

// Adds to the origin and leaves the clip where it is on the surface; GetClipBox therefore answers
// shifted values afterwards.
void DC::OffsetOrigin(int dx, int dy) { mOrigin = mOrigin + Point{dx, dy}; }

std::shared_ptr<DCSurface> DC::GetSurface() const { return mSurface; }
Point DC::GetOrigin() const { return mOrigin; }

void DC::FillRect(const Rect& rect, const Color& color, float opacity) {
    if (rect.IsEmpty()) return;
    if (WritesDirectly(mSurface.get(), color, opacity)) {
        const Rect r = rect.Offset(mOrigin).Intersect(mClip);
        if (r.IsEmpty()) return;
        // Cairo may hold drawing back, so it is flushed before the memory is touched and told of
        // the change afterwards; otherwise older drawing could land on top or cached contents be
        // used.
        mSurface->Flush();
        FillWords(*mSurface, r, color);
        mSurface->MarkDirty();
        return;
    }
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    SetColor(p.get(), color, opacity);
    cairo_rectangle(p.get(), rect.left, rect.top, rect.Width(), rect.Height());
    cairo_fill(p.get());
}

// Direct writes may overlap freely, since an opaque colour gives the same word twice. The cairo
// branch gathers the rectangles into one path and fills once, so overlapping parts of a
// translucent fill are not darkened twice.
void DC::FillRects(const std::vector<Rect>& rects, const Color& color, float opacity) {
    if (WritesDirectly(mSurface.get(), color, opacity)) {
        if (mClip.IsEmpty()) return;
        mSurface->Flush();
        for (const Rect& rect : rects)
            if (!rect.IsEmpty()) FillWords(*mSurface, rect.Offset(mOrigin).Intersect(mClip), color);
        mSurface->MarkDirty();
        return;
    }
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    bool any = false;
    for (const Rect& r : rects) {
        if (r.IsEmpty()) continue;
        cairo_rectangle(p.get(), r.left, r.top, r.Width(), r.Height());
        any = true;
    }
    // With nothing but empty rectangles there is no path to fill.
    if (!any) return;
    SetColor(p.get(), color, opacity);
    cairo_fill(p.get());
}

void DC::FrameRect(const Rect& rect, const Color& color, int lineWidth, float opacity) {
    if (rect.IsEmpty() || lineWidth <= 0) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    const int w = rect.Width(), h = rect.Height();
    // Limits the thickness to just over half the shorter side. For a 10 by 4 rectangle and a line
    // width of 5, t is 3: the top band takes 3 rows, the bottom band the remaining 1, and no side
    // bands are left, so the rectangle is filled exactly.
    const int t = std::min(lineWidth, std::min(w, h) / 2 + 1);
    SetColor(p.get(), color, opacity);
    // Four bands that do not overlap, so a translucent frame is even.
    cairo_rectangle(p.get(), rect.left, rect.top, w, std::min(t, h));
    if (h > t) cairo_rectangle(p.get(), rect.left, rect.bottom - std::min(t, h - t), w, std::min(t, h - t));
    // The side bands run only between the top and bottom bands, which already cover the corners.
    const int innerTop = rect.top + t, innerBottom = rect.bottom - t;
    if (innerBottom > innerTop) {
        cairo_rectangle(p.get(), rect.left, innerTop, std::min(t, w), innerBottom - innerTop);
        if (w > t) cairo_rectangle(p.get(), rect.right - std::min(t, w - t), innerTop, std::min(t, w - t), innerBottom - innerTop);
    }
    cairo_fill(p.get());
}

void DC::DrawLine(const Point& a, const Point& b, const Color& color, int width, float opacity) {
    DrawPolyline({a, b}, color, width, opacity);
}

// Builds one path and strokes it once, so a translucent line is not darker where its segments
// meet. Fewer than two points draw nothing.
void DC::DrawPolyline(const std::vector<Point>& points, const Color& color, int width, float opacity) {
    if (points.size() < 2 || width <= 0) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_t* cr = p.get();
    SetColor(cr, color, opacity);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    const double off = (width % 2) ? 0.5 : 0.0;  // odd widths run through pixel centres
    cairo_move_to(cr, points[0].x + off, points[0].y + off);
    // A point inside a straight horizontal or vertical run adds nothing to the stroke: a band
    // sampled once a pixel is mostly such runs, and the stroker's work grows with the points.
    const auto between = [](int a, int b, int c) { return (a <= b && b <= c) || (a >= b && b >= c); };
    // The last point put on the path, not the previous one in the list. For (0,5), (1,5), (2,5),
    // (2,9) the point (1,5) is dropped, while (2,5) stays because the line turns there. A run that
    // doubles back keeps its turning point, and the final point is always kept.
    Point last = points[0];
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& p = points[i];
        if (i + 1 < points.size()) {
            const Point& next = points[i + 1];
            if (last.y == p.y && p.y == next.y && between(last.x, p.x, next.x)) continue;
            if (last.x == p.x && p.x == next.x && between(last.y, p.y, next.y)) continue;
        }
        cairo_line_to(cr, p.x + off, p.y + off);
        last = p;
    }
    cairo_stroke(cr);
}

// The path is closed from the last point back to the first, so callers need not repeat the first
// point. Fewer than three points enclose no area and draw nothing.
void DC::FillPolygon(const std::vector<Point>& points, const Color& color, float opacity) {
    if (points.size() < 3) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_t* cr = p.get();
    SetColor(cr, color, opacity);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DC::InvertPolyline(const std::vector<Point>& points) {
    if (!IsValid() || points.empty()) return;
    // Collected as a set because inverting a pixel twice restores it: vertices shared by two
    // segments and crossings must count once.
    std::set<std::pair<int, int>> pixels;
    // Bresenham's line with both ends included; dy is kept negative so one error term serves every
    // direction. From (0,0) to (4,2) it yields (0,0), (1,1), (2,1), (3,2), (4,2).
    auto line = [&](Point a, const Point& b) {
        const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
        const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            pixels.emplace(a.x, a.y);
            if (a.x == b.x && a.y == b.y) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                a.x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                a.y += sy;
            }
        }
    };
    // A single point has no segment, so the loop below would add nothing.
    if (points.size() == 1) pixels.emplace(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i]);
    for (const auto& [x, y] : pixels) InvertRect(Rect{x, y, x + 1, y + 1});
}

// Works on the stored words, so it needs the same Flush and MarkDirty bracket as the direct fills.
// Clipping is done in surface units first, and the result is then scaled to pixels.
void DC::InvertRect(const Rect& rect) {
    if (!IsValid()) return;
    const Rect r = rect.Offset(mOrigin).Intersect(mClip);
    if (r.IsEmpty()) return;
    const double scale = mSurface->Scale();
    const int x0 = static_cast<int>(r.left * scale), y0 = static_cast<int>(r.top * scale);
    // The near edges round down and the far edges round up, so pixels the rectangle only partly
    // covers are included.
    const int x1 = std::min(mSurface->PixelWidth(), static_cast<int>(std::ceil(r.right * scale)));
    const int y1 = std::min(mSurface->PixelHeight(), static_cast<int>(std::ceil(r.bottom * scale)));
    mSurface->Flush();
    std::uint32_t* data = mSurface->Data();
    const int stride = mSurface->StrideWords();
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = x0; x < x1; ++x) {
            // Premultiplied: each colour channel c becomes alpha - c, its own inverse.
            const std::uint32_t px = row[x];
            const std::uint32_t a = px >> 24;
            const std::uint32_t rr = a - ((px >> 16) & 0xFF);
            const std::uint32_t gg = a - ((px >> 8) & 0xFF);
            const std::uint32_t bb = a - (px & 0xFF);
            // Alpha is kept, and no channel can exceed it in a premultiplied word, so the
            // subtraction does not wrap. For example 0x80402010 becomes 0x80406070, and a second
            // pass gives 0x80402010 back.
            row[x] = (a << 24) | (rr << 16) | (gg << 8) | bb;
        }
    }
    mSurface->MarkDirty();
}

void DC::DrawImage(const Bitmap& image, const Point& at, float opacity) {
    if (!image.IsValid()) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_set_source_surface(p.get(), image.GetSurface()->Get(), at.x, at.y);
    // Paints the whole clip, but the source is transparent outside the image, so only the image's
    // own area changes.
    cairo_paint_with_alpha(p.get(), Clamp01(opacity));
}

// Stretches the image to fill the rectangle without keeping its proportions. Image sizes of zero
// are refused because they are divisors below.
void DC::DrawImage(const Bitmap& image, const Rect& into, float opacity) {
    if (!image.IsValid() || into.IsEmpty() || image.Width() <= 0 || image.Height() <= 0) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_t* cr = p.get();
    cairo_rectangle(cr, into.left, into.top, into.Width(), into.Height());
    // Clipped before scaling, while coordinates are still DC units; this also keeps the filter's
    // soft edge inside the rectangle.
    cairo_clip(cr);
    cairo_translate(cr, into.left, into.top);
    // An image 50 wide going into a rectangle 100 wide is scaled by 2.
    cairo_scale(cr, static_cast<double>(into.Width()) / image.Width(), static_cast<double>(into.Height()) / image.Height());
    cairo_set_source_surface(cr, image.GetSurface()->Get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, Clamp01(opacity));
}

void DC::DrawImagePart(const Bitmap& image, const Rect& src, const Point& at, float opacity) {
    if (!image.IsValid() || src.IsEmpty()) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_t* cr = p.get();
    cairo_rectangle(cr, at.x, at.y, src.Width(), src.Height());
    cairo_clip(cr);
    // Places the whole image so that the corner of src falls on the target point; the clip hides
    // the rest. With src.left 20 and at.x 5 the image starts at -15, and its column 20 shows at 5.
    cairo_set_source_surface(cr, image.GetSurface()->Get(), at.x - src.left, at.y - src.top);
    cairo_paint_with_alpha(cr, Clamp01(opacity));
}

namespace {

// The font's own layout, reused for every text drawn in it: every setting a drawer changes is
// put back to the layout's defaults first.
PangoLayout* TextLayout(const Font& font, const Utf16String& text) {
    // The layout is shared by all text in this font, so a caller must finish measuring and showing
    // it before asking for the next text.
    PangoLayout* layout = font.Layout();
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_width(layout, -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    // Line breaks in the text do not start a new line in this mode.
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    const std::string utf8 = qorcore::utility::Utf16ToUtf8(text);
    // Pango counts the length in bytes of UTF-8, not in characters.
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    return layout;
}

// Position is the top left corner of the layout, not the baseline. The save and restore keep these
// settings from reaching whatever is drawn next, such as the text after its shadow.
void ShowLayout(cairo_t* cr, PangoLayout* layout, double x, double y, const Color& c, double alpha) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, (c.a / 255.0) * alpha);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

}  // namespace

// Clips to the rectangle, sets up the layout for the truncation mode, measures it and then places
// it by the two alignments.
void DC::DrawString(const Font& font, const Rect& rect, const Utf16String& text, const Color& color, TextAlign align,
                    TextVAlign valign, TextTruncation truncation, bool shadow, const Color& shadowColor,
                    float shadowDx, float shadowDy, int shadowOpacityPercent) {
    if (rect.IsEmpty() || text.empty()) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_t* cr = p.get();
    cairo_rectangle(cr, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_clip(cr);
    PangoLayout* layout = TextLayout(font, text);
    pango_layout_set_width(layout, rect.Width() * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
    pango_layout_set_ellipsize(layout, truncation == TextTruncation::kEnd ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    // Without a width the text stays on one line at full length, and the clip cuts what sticks
    // out.
    if (truncation == TextTruncation::kNone) pango_layout_set_width(layout, -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double tw = static_cast<double>(logical.width) / PANGO_SCALE;
    const double th = static_cast<double>(logical.height) / PANGO_SCALE;
    double x = rect.left;
    // Text wider than the rectangle gets a start left of it: 140 in a width of 100 starts at -20,
    // so both ends are cut alike.
    if (align == TextAlign::kCenter) x = rect.left + (rect.Width() - tw) / 2.0;
    else if (align == TextAlign::kRight) x = rect.right - tw;
    if (truncation == TextTruncation::kEnd) {
        // The layout is as wide as the rectangle; pango places the text inside it.
        x = rect.left;
        pango_layout_set_alignment(layout, align == TextAlign::kCenter  ? PANGO_ALIGN_CENTER
                                           : align == TextAlign::kRight ? PANGO_ALIGN_RIGHT
                                                                        : PANGO_ALIGN_LEFT);
    }
    double y = rect.top;
    if (valign == TextVAlign::kCenter) y = rect.top + (rect.Height() - th) / 2.0;
    else if (valign == TextVAlign::kBottom) y = rect.bottom - th;
    // The shadow goes first so the text covers it. It is bound by the same clip, so an offset
    // beyond the rectangle is cut off.
    if (shadow)
        ShowLayout(cr, layout, x + shadowDx, y + shadowDy, shadowColor, std::clamp(shadowOpacityPercent, 0, 100) / 100.0);
    ShowLayout(cr, layout, x, y, color, 1.0);
}

// Bounded by the DC's clip alone, with no wrapping or shortening.
void DC::DrawText(const Font& font, const Point& at, const Utf16String& text, const Color& color) {
    if (text.empty()) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    ShowLayout(p.get(), TextLayout(font, text), at.x, at.y, color, 1.0);
}

void DC::DrawTextRotated90(const Font& font, const Rect& rect, const Utf16String& text, const Color& color) {
    if (text.empty() || rect.IsEmpty()) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_t* cr = p.get();
    PangoLayout* layout = TextLayout(font, text);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_rectangle(cr, rect.left, rect.top, rect.Width(), rect.Height());
    // Clipped before turning, so the clip stays the upright rectangle the caller gave.
    cairo_clip(cr);
    // Turned counter-clockwise about the rectangle's centre: the text's width runs upwards.
    cairo_translate(cr, rect.left + rect.Width() / 2.0, rect.top + rect.Height() / 2.0);
    cairo_rotate(cr, -std::numbers::pi / 2.0);
    // Centred on the new origin and rounded to keep the start on whole units: a text 41 by 12
    // starts at (-21, -6).
    ShowLayout(cr, layout, std::round(-w / 2.0), std::round(-h / 2.0), color, 1.0);
}

void DC::FillVerticalGradient(const Rect& rect, const Color& top, const Color& bottom) {
    if (rect.IsEmpty()) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_t* cr = p.get();
    // The gradient spans the full rectangle, so a clip shows a part of it and does not squeeze the
    // colours together.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, rect.top, 0, rect.bottom);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, bottom.a / 255.0);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_fill(cr);
    // Cairo's context holds its own reference to the pattern, so only the one created here is
    // dropped.
    cairo_pattern_destroy(pattern);
}

// Copies at the same size, with dest giving the extent; srcOrigin is relative to the source DC's
// origin.
void DC::BitBlt(const Rect& dest, const DC& src, const Point& srcOrigin, float opacity) {
    if (dest.IsEmpty() || !src.IsValid()) return;
    Painter p(mSurface, mOrigin, mClip);
    if (!p) return;
    cairo_t* cr = p.get();
    // Only pixels that the source DC may show are copied.
    const Rect srcArea = Rect::FromPointSize(srcOrigin, dest.GetSize()).Offset(src.mOrigin).Intersect(src.mClip);
    if (srcArea.IsEmpty()) return;
    // With dest at (10,10), srcOrigin (0,0) and the source's origin at (5,0) the shift is (5,10).
    // The area cut by the source's clip moves by the same shift, so what remains keeps its place.
    const Point shift = dest.TopLeft() - (srcOrigin + src.mOrigin);  // source surface → this DC
    const Rect destArea = srcArea.Offset(shift);
    cairo_rectangle(cr, destArea.left, destArea.top, destArea.Width(), destArea.Height());
    cairo_clip(cr);
    cairo_set_source_surface(cr, src.mSurface->Get(), shift.x, shift.y);
    if (opacity >= 1.0f) {
        // At full opacity pixels are replaced, alpha included, so transparent source pixels clear
        // the target; below that they are blended over it. The clip above keeps the replacement
        // from clearing anything beyond the copied area.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, Clamp01(opacity));
    }
}

// Tests against the base clip, so pixels outside the current clip can still be read. Anything
// beyond answers transparent black, as does an invalid DC.
Color DC::GetPixel(const Point& pt) const {
    if (!IsValid()) return Color{0, 0, 0, 0};
    const Point s = pt + mOrigin;
    if (!mBaseClip.Contains(s)) return Color{0, 0, 0, 0};
    mSurface->Flush();
    const double scale = mSurface->Scale();
    const int x = static_cast<int>(s.x * scale), y = static_cast<int>(s.y * scale);
    const std::uint32_t px = mSurface->Data()[static_cast<std::ptrdiff_t>(y) * mSurface->StrideWords() + x];
    const std::uint32_t a = px >> 24;
    // Undoes the premultiplication with rounding: a channel of 64 under alpha 128 gives (64 * 255
    // + 64) / 128 = 128. Alpha 0 is handled apart to avoid dividing by it.
    auto un = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a == 0 ? 0 : (c * 255 + a / 2) / a); };
    return Color{un((px >> 16) & 0xFF), un((px >> 8) & 0xFF), un(px & 0xFF), static_cast<std::uint8_t>(a)};
}

// Answers the raw premultiplied words, row by row from the top. The rectangle is cut to the base
// clip and sizes are in pixels, so the count may differ from the area asked for: 3 by 1 units at
// scale 2 give 12 words.
std::vector<std::uint32_t> DC::ReadPixels(const Rect& rect) const {
    std::vector<std::uint32_t> out;
    if (!IsValid()) return out;
    const Rect r = rect.Offset(mOrigin).Intersect(mBaseClip);
    if (r.IsEmpty()) return out;
    mSurface->Flush();
    const double scale = mSurface->Scale();
    const int x0 = static_cast<int>(r.left * scale), y0 = static_cast<int>(r.top * scale);
    const int x1 = std::min(mSurface->PixelWidth(), static_cast<int>(std::ceil(r.right * scale)));
    const int y1 = std::min(mSurface->PixelHeight(), static_cast<int>(std::ceil(r.bottom * scale)));
    const std::uint32_t* data = mSurface->Data();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(data[static_cast<std::ptrdiff_t>(y) * mSurface->StrideWords() + x]);
    return out;
}

// Writes the whole surface, whatever this DC's origin and clips are.
bool DC::WritePNGFile(const std::string& path) const {
    if (!IsValid()) return false;
    mSurface->Flush();
    return cairo_surface_write_to_png(mSurface->Get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ZAF
