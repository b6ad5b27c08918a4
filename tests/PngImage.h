#pragma once
// A PNG file read back with Cairo, for checking what a program drew.
#include <cstdint>
#include <string>
#include <vector>

#include "ZAF/Color.h"

namespace hosttest {

class PngImage {
public:
    // Reads the file; Valid() is false when it is missing or not a PNG.
    explicit PngImage(const std::string& path);
    bool Valid() const { return mWidth > 0; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    ZAF::Color At(int x, int y) const;
    // How many pixels of the rectangle have exactly this colour.
    int CountColor(ZAF::Color color, int x0, int y0, int x1, int y1) const;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint32_t> mPixels;  // ARGB, not premultiplied once read (PNGs here are opaque)
};

}  // namespace hosttest
