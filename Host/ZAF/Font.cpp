/*
 * Builds Pango font descriptions and measures text with them. Each Font points to a Shared block
 * that its copies use too, so what one copy measures the others find cached. Line metrics and
 * layouts both come from SharedContext, which is separate for each thread. Pango counts in
 * PANGO_SCALE (1024) units to the pixel, so values are multiplied on the way in and divided on the
 * way out.
 */
#include "ZAF/Font.h"
#include <pango/pangocairo.h>
#include <optional>
#include <unordered_map>
#include "HostPolicy.h"

namespace ZAF {

// Owns the description and the layout and releases both, which is why copying is deleted. Font's
// const methods fill it in without a lock, so a font and its copies must stay on one thread.
struct Font::Shared {
    PangoFontDescription* desc = nullptr;
    PangoLayout* layout = nullptr;
    std::optional<float> height, ascent;
    std::unordered_map<std::string, float> widths;
    // Widths of more texts than this start the cache afresh (a long session of renamed clips).
    static constexpr std::size_t kMaxWidths = 8192;

    explicit Shared(PangoFontDescription* d) : desc(d) {}
    ~Shared() {
        if (layout) g_object_unref(layout);
        pango_font_description_free(desc);
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    void Metrics() {
        // Height and ascent are filled together, so testing one is enough.
        if (height) return;
        PangoFontMetrics* m = pango_context_get_metrics(Font::SharedContext(), desc, nullptr);
        ascent = static_cast<float>(pango_font_metrics_get_ascent(m)) / PANGO_SCALE;
        // Summed in Pango units before dividing: an ascent of 12288 and a descent of 3072 give
        // 15360, or 15 pixels.
        height = static_cast<float>(pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / PANGO_SCALE;
        pango_font_metrics_unref(m);
    }
    // The first call ties the layout to the calling thread's context for the rest of its life.
    PangoLayout* Layout() {
        if (!layout) {
            layout = pango_layout_new(Font::SharedContext());
            pango_layout_set_font_description(layout, desc);
        }
        return layout;
    }
};

namespace {

PangoFontDescription* MakeDesc(std::string_view family, float pixelSize, std::uint32_t style) {
    PangoFontDescription* d = pango_font_description_new();
    // The view may lack a terminating null, so Pango gets a string; it copies the name, so the
    // string may end with this function.
    const std::string fam(family.empty() ? host::policy::kDefaultFontFamily : std::string(family));
    pango_font_description_set_family(d, fam.c_str());
    // Zero and negative sizes, and NaN, fail this test and take the default.
    const float size = pixelSize > 0.0f ? pixelSize : host::policy::kDefaultFontPixelSize;
    // An absolute size is in device units, not points, so the font map's resolution does not scale
    // it: 12 pixels are stored as 12288.
    pango_font_description_set_absolute_size(d, static_cast<double>(size) * PANGO_SCALE);
    pango_font_description_set_weight(d, (style & Font::kBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, (style & Font::kItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

}  // namespace

namespace {
PangoContext* MakeContext() {
    PangoFontMap* map = pango_cairo_font_map_new();
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), host::policy::kTextResolutionDpi);
    PangoContext* c = pango_font_map_create_context(map);
    g_object_unref(map);  // the context keeps it
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinted metrics would be rounded to whole pixels, and widths would lose their fractions.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    // Glyph positions keep their fractions, so widths are true floats.
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
}
}  // namespace

// Pango's objects belong to one thread: each thread that draws text (the UI thread, a worker
// making a frame) gets its own context and font map, made alike, so text draws the same there.
PangoContext* Font::SharedContext() {
    // Holds the thread's one reference and drops it when the thread ends. Callers borrow the
    // pointer and must not unref it.
    struct Holder {
        PangoContext* context = MakeContext();
        ~Holder() { g_object_unref(context); }
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
    };
    thread_local Holder holder;
    return holder.context;
}

Font::Font() : mShared(std::make_shared<Shared>(MakeDesc({}, 0.0f, kRegular))) {}

Font::Font(std::string_view family, float pixelSize, std::uint32_t style)
    : mShared(std::make_shared<Shared>(MakeDesc(family, pixelSize, style))) {}

std::string Font::GetFamily() const {
    const char* f = pango_font_description_get_family(mShared->desc);
    return f ? f : "";
}

float Font::GetPixelSize() const {
    // Sizes are stored as whole Pango units, so a size comes back to within 1/1024 pixel.
    return static_cast<float>(pango_font_description_get_size(mShared->desc)) / PANGO_SCALE;
}

std::uint32_t Font::GetStyle() const {
    std::uint32_t s = kRegular;
    // Heavier weights than bold also count as bold, and an oblique slant counts as italic.
    if (pango_font_description_get_weight(mShared->desc) >= PANGO_WEIGHT_BOLD) s |= kBold;
    if (pango_font_description_get_style(mShared->desc) != PANGO_STYLE_NORMAL) s |= kItalic;
    return s;
}

float Font::StringWidth(const Utf16String& text) const {
    // Goes through UTF-8, so both forms of a text share one cache entry.
    return StringWidth(qorcore::utility::Utf16ToUtf8(text));
}

float Font::StringWidth(std::string_view utf8) const {
    if (utf8.empty()) return 0.0f;
    auto& widths = mShared->widths;
    const std::string key(utf8);
    if (auto it = widths.find(key); it != widths.end()) return it->second;
    PangoLayout* layout = mShared->Layout();
    // Drawers use this same layout and may leave attributes, a width or an ellipsis on it; without
    // these resets the result would depend on what was drawn last. A width of -1 means no
    // wrapping.
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_width(layout, -1);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    pango_layout_set_single_paragraph_mode(layout, FALSE);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    // The logical extents include trailing spaces, which the ink extents would miss. For a text of
    // several lines the width is that of the widest.
    pango_layout_get_extents(layout, nullptr, &logical);
    const float width = static_cast<float>(logical.width) / PANGO_SCALE;
    // Drops the whole cache at 8192 entries, before adding the new one, so it never grows past
    // that number.
    if (widths.size() >= Shared::kMaxWidths) widths.clear();
    widths.emplace(key, width);
    return width;
}

float Font::Height() const {
    mShared->Metrics();
    return *mShared->height;
}

float Font::Ascent() const {
    mShared->Metrics();
    return *mShared->ascent;
}

PangoLayout* Font::Layout() const { return mShared->Layout(); }

const PangoFontDescription* Font::Description() const { return mShared->desc; }

bool Font::operator==(const Font& o) const {
    // Copies match by pointer at once; fonts built separately are equal when their descriptions
    // are.
    return mShared == o.mShared || pango_font_description_equal(mShared->desc, o.mShared->desc);
}

}  // namespace ZAF
