#include "ZAF/Font.h"
#include <pango/pangocairo.h>
#include "HostPolicy.h"

namespace ZAF {

namespace {

std::shared_ptr<PangoFontDescription> MakeDesc(std::string_view family, float pixelSize, std::uint32_t style) {
    PangoFontDescription* d = pango_font_description_new();
    const std::string fam(family.empty() ? host::policy::kDefaultFontFamily : std::string(family));
    pango_font_description_set_family(d, fam.c_str());
    const float size = pixelSize > 0.0f ? pixelSize : host::policy::kDefaultFontPixelSize;
    pango_font_description_set_absolute_size(d, static_cast<double>(size) * PANGO_SCALE);
    pango_font_description_set_weight(d, (style & Font::kBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, (style & Font::kItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return std::shared_ptr<PangoFontDescription>(d, pango_font_description_free);
}

float Measure(const PangoFontDescription* desc, const char* utf8, int length) {
    PangoLayout* layout = pango_layout_new(Font::SharedContext());
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, utf8, length);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<float>(logical.width) / PANGO_SCALE;
}

}  // namespace

PangoContext* Font::SharedContext() {
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), host::policy::kTextResolutionDpi);
        PangoContext* c = pango_font_map_create_context(map);
        g_object_unref(map);  // the context keeps it
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        // Glyph positions keep their fractions, so widths are true floats.
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return context;
}

Font::Font() : mDesc(MakeDesc({}, 0.0f, kRegular)) {}

Font::Font(std::string_view family, float pixelSize, std::uint32_t style) : mDesc(MakeDesc(family, pixelSize, style)) {}

std::string Font::GetFamily() const {
    const char* f = pango_font_description_get_family(mDesc.get());
    return f ? f : "";
}

float Font::GetPixelSize() const {
    return static_cast<float>(pango_font_description_get_size(mDesc.get())) / PANGO_SCALE;
}

std::uint32_t Font::GetStyle() const {
    std::uint32_t s = kRegular;
    if (pango_font_description_get_weight(mDesc.get()) >= PANGO_WEIGHT_BOLD) s |= kBold;
    if (pango_font_description_get_style(mDesc.get()) != PANGO_STYLE_NORMAL) s |= kItalic;
    return s;
}

float Font::StringWidth(const Utf16String& text) const {
    return StringWidth(qorcore::utility::Utf16ToUtf8(text));
}

float Font::StringWidth(std::string_view utf8) const {
    if (utf8.empty()) return 0.0f;
    return Measure(mDesc.get(), utf8.data(), static_cast<int>(utf8.size()));
}

float Font::Height() const {
    PangoFontMetrics* m = pango_context_get_metrics(SharedContext(), mDesc.get(), nullptr);
    const float h = static_cast<float>(pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / PANGO_SCALE;
    pango_font_metrics_unref(m);
    return h;
}

float Font::Ascent() const {
    PangoFontMetrics* m = pango_context_get_metrics(SharedContext(), mDesc.get(), nullptr);
    const float a = static_cast<float>(pango_font_metrics_get_ascent(m)) / PANGO_SCALE;
    pango_font_metrics_unref(m);
    return a;
}

const PangoFontDescription* Font::Description() const { return mDesc.get(); }

bool Font::operator==(const Font& o) const {
    return mDesc == o.mDesc || pango_font_description_equal(mDesc.get(), o.mDesc.get());
}

}  // namespace ZAF
