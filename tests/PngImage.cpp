/*
 * Loads a PNG through Cairo into a tightly packed pixel array, which the lookups then index by row
 * and column.
 */
#include "PngImage.h"

#include <cairo.h>

#include <algorithm>

namespace hosttest {

PngImage::PngImage(const std::string& path) {
    // Cairo returns an error surface rather than null, so the status can be asked and the surface
    // destroyed either way. On failure the sizes stay 0.
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        const int w = cairo_image_surface_get_width(surface);
        const int h = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        mPixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            // Copied row by row because the stride may be wider than the pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            std::copy(row, row + w, mPixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
        }
        mWidth = w;
        mHeight = h;
    }
    cairo_surface_destroy(surface);
}

ZAF::Color PngImage::At(int x, int y) const {
    // The point must lie inside the image. For example, 0xFF102030 gives red 0x10, green 0x20,
    // blue 0x30, alpha 0xFF.
    const std::uint32_t p = mPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)];
    return ZAF::Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                      static_cast<std::uint8_t>(p >> 24)};
}

int PngImage::CountColor(ZAF::Color color, int x0, int y0, int x1, int y1) const {
    int count = 0;
    // The rectangle is clipped to the image, and x1 and y1 are exclusive.
    for (int y = std::max(0, y0); y < std::min(mHeight, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(mWidth, x1); ++x) {
            if (At(x, y) == color) ++count;
        }
    }
    return count;
}

}  // namespace hosttest
