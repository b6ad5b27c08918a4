// The pixel rule that tells a picture in front of one plain colour from a photo.
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "QV/SolidBackground.h"

namespace {

constexpr int kW = 64, kH = 36;
constexpr std::uint32_t kWhite = 0xFFF0F0F0, kRed = 0xFFC02020;

std::vector<std::uint32_t> Picture(std::uint32_t background) { return std::vector<std::uint32_t>(kW * kH, background); }

// Paints columns x0 to x1 - 1 and rows y0 to y1 - 1. Nothing is clipped, so the rectangle has to
// lie inside the picture.
void Fill(std::vector<std::uint32_t>& pixels, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) pixels[static_cast<std::size_t>(y) * kW + x] = colour;
}

TEST(SolidBackground, OnlyASubjectInFrontOfOnePlainColourCounts) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> pixels;
        int width, height;
        bool solid;
    };
    auto subject = Picture(kWhite);
    // A block of 24 x 16 pixels that leaves at least 10 pixels of background on every side.
    Fill(subject, 20, 10, 44, 26, kRed);
    auto slightNoise = subject;
    // Changes every second pixel of the top row, by 16, 8 and 12 in red, green and blue.
    for (int x = 0; x < kW; x += 2) slightNoise[static_cast<std::size_t>(x)] = 0xFFE0E8E4;  // within the tolerance
    auto empty = Picture(kWhite);
    auto gradient = subject;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (x < 4 || x >= kW - 4 || y < 2 || y >= kH - 2) {
                // Only the border is repainted, 4 pixels wide at the sides and 2 rows high above
                // and below. The grey runs from 40 in row 0 to 215 in row 35, so it stays within
                // one byte.
                const auto level = static_cast<std::uint32_t>(40 + y * 5);
                gradient[static_cast<std::size_t>(y) * kW + x] = 0xFF000000 | level << 16 | level << 8 | level;
            }
    auto subjectAtEdge = subject;
    Fill(subjectAtEdge, 0, 0, kW, 6, kRed);  // a sixth of the border is the subject's
    // The last row claims 64 x 37 = 2368 pixels but passes 2304, so the answer has to be false
    // before any pixel past the end is read.
    const std::vector<Case> cases = {
        {"a subject on white", subject, kW, kH, true},
        {"small changes in the background", slightNoise, kW, kH, true},
        {"nothing in front of the background", empty, kW, kH, false},
        {"a background that changes", gradient, kW, kH, false},
        {"a subject that reaches the edge", subjectAtEdge, kW, kH, false},
        {"too small to tell", std::vector<std::uint32_t>(7 * 7, kWhite), 7, 7, false},
        {"pixels of another size", subject, kW, kH + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QV::HasSolidBackground(c.pixels, c.width, c.height), c.solid);
    }
}

}  // namespace
