/*
 * Holds a cairo ARGB32 image and one cairo context, which is made on the first request and then
 * reused. Either constructor may end without a surface, and Invalidate drops it later; from then
 * on the pixel accessors answer null or zero, while the logical width and height keep their
 * values.
 */
#include "ZAF/DCSurface.h"
#include <cairo.h>
#include <cmath>

namespace ZAF {

DCSurface::DCSurface(int width, int height, double scale) {
    mWidth = width > 0 ? width : 0;
    mHeight = height > 0 ? height : 0;
    mScale = scale > 0.0 ? scale : 1.0;
    if (mWidth == 0 || mHeight == 0) return;  // an image without pixels is no image
    // Rounding up keeps the last logical pixel covered: 101 wide at scale 1.5 needs 151.5, so 152
    // device pixels.
    const int pw = static_cast<int>(std::ceil(mWidth * mScale));
    const int ph = static_cast<int>(std::ceil(mHeight * mScale));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return;
    }
    if (mScale != 1.0) cairo_surface_set_device_scale(s, mScale, mScale);
    mSurface = s;
}

DCSurface::DCSurface(cairo_surface_t* adopted) {
    if (!adopted) return;
    if (cairo_surface_status(adopted) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(adopted) != CAIRO_SURFACE_TYPE_IMAGE) {
        // The caller's reference came with the call, so a rejected surface has to be released here
        // or it would leak.
        cairo_surface_destroy(adopted);
        return;
    }
    mSurface = adopted;
    double sx = 1.0, sy = 1.0;
    cairo_surface_get_device_scale(adopted, &sx, &sy);
    mScale = sx;
    // Truncation undoes the rounding up: 152 / 1.5 is 101.33, hence 101.
    mWidth = static_cast<int>(cairo_image_surface_get_width(adopted) / sx);
    mHeight = static_cast<int>(cairo_image_surface_get_height(adopted) / sy);
}

DCSurface::~DCSurface() { Invalidate(); }

void DCSurface::Invalidate() {
    // The context holds its own reference to the surface, so the pixels are freed only when both
    // are released.
    if (mContext) cairo_destroy(mContext);
    mContext = nullptr;
    if (mSurface) cairo_surface_destroy(mSurface);
    mSurface = nullptr;
}

std::uint32_t* DCSurface::Data() const {
    return mSurface ? reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(mSurface)) : nullptr;
}
int DCSurface::StrideWords() const { return mSurface ? cairo_image_surface_get_stride(mSurface) / 4 : 0; }
int DCSurface::PixelWidth() const { return mSurface ? cairo_image_surface_get_width(mSurface) : 0; }
int DCSurface::PixelHeight() const { return mSurface ? cairo_image_surface_get_height(mSurface) : 0; }
void DCSurface::Flush() const {
    if (mSurface) cairo_surface_flush(mSurface);
}
void DCSurface::MarkDirty() const {
    if (mSurface) cairo_surface_mark_dirty(mSurface);
}

cairo_t* DCSurface::Context() const {
    if (!mSurface) return nullptr;
    if (!mContext) mContext = cairo_create(mSurface);
    return mContext;
}

}  // namespace ZAF
