#pragma once
#include <cstdint>
#include <memory>
#include "HostExport.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace ZAF {

// Pixels that drawing contexts draw on: a cairo image surface in ARGB32 (premultiplied,
// one 32-bit word a pixel). A top-level window keeps one; an offscreen DC and a Bitmap
// own one each. Invalidate releases the pixels: a DC still holding the surface then
// reports an invalid image and draws nothing.
class HOST_API DCSurface {
public:
    // width × height logical pixels at the given scale (the pixel buffer is scaled, rounded up).
    DCSurface(int width, int height, double scale = 1.0);
    // Takes over a surface that the caller made (one reference).
    explicit DCSurface(cairo_surface_t* adopted);
    ~DCSurface();
    DCSurface(const DCSurface&) = delete;
    DCSurface& operator=(const DCSurface&) = delete;

    bool IsValid() const noexcept { return mSurface != nullptr; }
    void Invalidate();
    int Width() const noexcept { return mWidth; }
    int Height() const noexcept { return mHeight; }
    double Scale() const noexcept { return mScale; }
    cairo_surface_t* Get() const noexcept { return mSurface; }

    // Direct pixel access (device pixels); Flush before reading, MarkDirty after writing.
    std::uint32_t* Data() const;
    int StrideWords() const;
    int PixelWidth() const;
    int PixelHeight() const;
    void Flush() const;
    void MarkDirty() const;

    // The drawing context of the surface, made once and kept: a drawer saves its state before
    // it changes anything and restores it afterwards. Null without pixels. One thread only.
    cairo_t* Context() const;

private:
    cairo_surface_t* mSurface = nullptr;
    mutable cairo_t* mContext = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    double mScale = 1.0;
};

}  // namespace ZAF
