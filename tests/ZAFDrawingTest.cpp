/*
 * Checks drawing down to single pixels: fills, lines, text, images, clipping, inversion, copying
 * between surfaces and PNG files. Some tests draw on a standalone DC, while those on the Painted
 * fixture draw through the DCs of a window and a child view that share one surface. Many compare a
 * whole block of pixels before and after, or against a reference drawn straight with cairo, so an
 * error of one level in one pixel fails. Others work out the expected colour or edge by hand and
 * read the pixels on both sides of it.
 */
#include "ScratchFile.h"
#include <cairo.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include "ZAF/Bitmap.h"
#include "ZAF/DCSurface.h"
#include "ZAF/Font.h"
#include "ZAF/Screenshot.h"
#include "ZAFTestViews.h"

using namespace zaftest;
using ZAF::Color;
using ZAF::DC;
using ZAF::Point;
using ZAF::Rect;

namespace {

const Color kRed{200, 30, 40, 255};
const Color kBlue{10, 20, 230, 255};

// A surface with every kind of pixel: opaque colours, a translucent fill, untouched
// transparent pixels and antialiased text.
void PaintBusy(DC& dc) {
    dc.FillRect(Rect::FromXYWH(0, 0, 60, 40), kRed);
    // Lies half over the red and half over untouched pixels, which gives blends on an opaque
    // ground as well as pixels that stay partly transparent.
    dc.FillRect(Rect::FromXYWH(30, 10, 50, 30), kBlue, 0.37f);
    dc.DrawLine(Point{0, 45}, Point{90, 45}, Color{1, 254, 128, 255});
    dc.FrameRect(Rect::FromXYWH(5, 50, 40, 20), Color{255, 255, 0, 255}, 3, 0.6f);
    dc.DrawString(ZAF::Font(), Rect::FromXYWH(50, 50, 50, 20), u"Clip 1", Color{250, 250, 250, 255});
}


// A 120 by 90 window filled with one grey, holding a 40 by 30 view at (20, 10). Tests draw through
// the view and read through the window, so view coordinates appear shifted by (20, 10).
class Painted : public ZAFFixture {
protected:
    void SetUp() override {
        ZAFFixture::SetUp();
        fill = Color{90, 90, 90, 255};
        // The window keeps this pointer and reads the colour when it paints.
        w.mFill = &fill;
        w.Create(Rect::FromXYWH(0, 0, 120, 90));
        v.Create(Rect::FromXYWH(20, 10, 40, 30));
        // Painting happens in the loop, so this must run before a test reads pixels.
        RunLoop();
    }
    void TearDown() override {
        w.Destroy();
        ZAFFixture::TearDown();
    }
    DC WindowDC() { return w.GetDC(); }
    // Declared before the window that points to it, so it is destroyed after it.
    Color fill;
    RecordingView w{nullptr, "W", log};
    RecordingView v{&w, "V", log};
};

}  // namespace

TEST(ZAFDrawing, InvertingTwiceRestoresEveryPixelExactly) {
    DC dc(100, 80);
    PaintBusy(dc);
    const Rect all = Rect::FromXYWH(0, 0, 100, 80);
    const auto before = dc.ReadPixels(all);
    const Rect r = Rect::FromXYWH(3, 2, 90, 70);
    dc.InvertRect(r);
    EXPECT_NE(dc.ReadPixels(all), before);
    // Each colour channel becomes 255 minus itself, so 200, 30, 40 turns into 55, 225, 215; alpha
    // stays.
    EXPECT_EQ(dc.GetPixel(Point{10, 10}), (Color{55, 225, 215, 255}));  // opaque red inverted
    dc.InvertRect(r);
    EXPECT_EQ(dc.ReadPixels(all), before);
}

TEST_F(Painted, InversionOnAViewStaysInsideTheViewAndItsClip) {
    DC window = WindowDC();
    const Rect all = Rect::FromXYWH(0, 0, 120, 90);
    const auto before = window.ReadPixels(all);
    DC dc = v.GetDC();
    // In window terms the clip spans x 20 to 29, and the view's own height ends it at y 39. So
    // (35, 15) is in the view but outside the clip, and (25, 45) is within the clip box but below
    // the view.
    dc.SetClipBox(Rect::FromXYWH(0, 0, 10, 100));
    dc.InvertRect(Rect::FromXYWH(-50, -50, 500, 500));
    // Inside the view and the clip: inverted; elsewhere untouched.
    EXPECT_EQ(window.GetPixel(Point{25, 15}), (Color{165, 165, 165, 255}));
    EXPECT_EQ(window.GetPixel(Point{35, 15}), fill);
    EXPECT_EQ(window.GetPixel(Point{25, 45}), fill);
    dc.InvertRect(Rect::FromXYWH(-50, -50, 500, 500));
    EXPECT_EQ(window.ReadPixels(all), before);
}

TEST_F(Painted, PixelsSavedToAnOffscreenAndPutBackAreByteExact) {
    DC window = WindowDC();
    PaintBusy(window);
    const Rect all = Rect::FromXYWH(0, 0, 120, 90);
    const auto before = window.ReadPixels(all);
    const Rect patchRect = Rect::FromXYWH(25, 30, 60, 40);
    // Same size as the saved area and at scale 1, so each saved pixel maps to one pixel and
    // copying back loses nothing.
    DC patch(patchRect.Width(), patchRect.Height(), 1.0);
    patch.BitBlt(Rect::FromXYWH(0, 0, 60, 40), window, patchRect.TopLeft());
    // Feedback drawn over the saved area, then erased from the patch.
    window.FillRect(patchRect, Color{0, 0, 0, 255}, 0.5f);
    // The line, even at width 3, stays inside the saved rectangle (25 to 84 across, 30 to 69
    // down); any part outside it would survive the restore.
    window.DrawLine(Point{27, 32}, Point{82, 67}, kRed, 3);
    window.BitBlt(patchRect, patch, Point{0, 0});
    EXPECT_EQ(window.ReadPixels(all), before);
    // A repaint paints over everything, leaving the view's own paint.
    w.Invalidate();
    RunLoop();
    EXPECT_EQ(window.GetPixel(Point{1, 1}), fill);
}

TEST_F(Painted, ADCOutsidePaintDrawsOnTheSurfaceClippedToItsView) {
    DC dc = v.GetDC();
    EXPECT_EQ(dc.GetClipBox(), Rect::FromXYWH(0, 0, 40, 30));
    dc.FillRect(Rect::FromXYWH(-100, -100, 1000, 1000), kBlue);
    DC window = WindowDC();
    // The view covers x 20 to 59 and y 10 to 39. The checks take its first and last pixels and the
    // neighbours just beyond its right and left edges.
    EXPECT_EQ(window.GetPixel(Point{20, 10}), kBlue);
    EXPECT_EQ(window.GetPixel(Point{59, 39}), kBlue);
    EXPECT_EQ(window.GetPixel(Point{60, 39}), fill);
    EXPECT_EQ(window.GetPixel(Point{19, 10}), fill);
    // State save and restore around a narrower clip.
    const DC::State s = dc.GetState();
    dc.SetClipBox(Rect::FromXYWH(0, 0, 5, 5));
    EXPECT_EQ(dc.GetClipBox(), Rect::FromXYWH(0, 0, 5, 5));
    dc.RestoreState(s);
    EXPECT_EQ(dc.GetClipBox(), Rect::FromXYWH(0, 0, 40, 30));
    // Once the window is gone the DC draws nothing and says so.
    w.Destroy();
    EXPECT_FALSE(dc.IsImageValid());
    // Drawing on a DC that has outlived its surface must be a quiet no-op, not a crash.
    dc.FillRect(Rect::FromXYWH(0, 0, 10, 10), kRed);
    // The view lost its surface together with the window, so a new DC for it is invalid too.
    EXPECT_FALSE(v.GetDC().IsValid());
}

TEST_F(Painted, ADoubleBufferedViewPaintsThroughItsOffscreen) {
    // A view that supplies its own offscreen and notes which surface it was asked to paint on. The
    // pointer is only compared, never followed.
    struct Buffered : RecordingView {
        using RecordingView::RecordingView;
        ZAF::DC* GetOffscreenSelf() override { return &offscreen; }
        void PaintSelf(ZAF::DC& dc) override {
            RecordingView::PaintSelf(dc);
            dc.FillRect(Rect::FromXYWH(0, 0, 10, 10), kRed);
            painted = dc.GetSurface().get();
        }
        // Matches the size the view is created with below.
        DC offscreen{30, 20, 1.0};
        const ZAF::DCSurface* painted = nullptr;
    };
    Buffered b(&w, "D", log);
    b.SetDoubleBuffered(true);
    b.Create(Rect::FromXYWH(70, 50, 30, 20));
    RunLoop();
    // Painting went to the offscreen and not directly to the window; the window pixels below show
    // that the result was then copied across.
    EXPECT_EQ(b.painted, b.offscreen.GetSurface().get());
    DC window = WindowDC();
    EXPECT_EQ(window.GetPixel(Point{75, 55}), kRed);
    // Inside the view, which spans x 70 to 99 and y 50 to 69, but beyond the 10 by 10 red square.
    EXPECT_EQ(window.GetPixel(Point{85, 65}), fill);  // unpainted parts keep the parent's pixels
    EXPECT_EQ(b.offscreen.GetPixel(Point{5, 5}), kRed);
}

TEST_F(Painted, AScreenshotIsThePNGOfTheWindowSurfaceAndReadsBackTheSame) {
    // PaintBusy takes a non-const reference, which a temporary cannot bind to; dereferencing the
    // pointer gives an lvalue that lives until the call ends.
    PaintBusy(*std::make_unique<DC>(WindowDC()));
    const testsupport::ScratchFile path("zaf_screenshot.png");
    // Passing the small child view still saves the whole window, as the 120 by 90 size shows.
    ASSERT_TRUE(ZAF::WriteWindowPNG(v, path));
    const ZAF::Bitmap back = ZAF::Bitmap::FromPNGFile(path);
    ASSERT_TRUE(back.IsValid());
    EXPECT_EQ(back.Width(), 120);
    EXPECT_EQ(back.Height(), 90);
    DC copy(120, 90);
    copy.DrawImage(back, Point{0, 0});
    const Rect all = Rect::FromXYWH(0, 0, 120, 90);
    EXPECT_EQ(copy.ReadPixels(all), WindowDC().ReadPixels(all));

    // The same bytes load through the resource provider, and only by the right name.
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Holds the bytes by reference, so it must not be called once this test has returned. An
    // unknown name yields an empty span, which loads as an invalid bitmap.
    ZAF::Bitmap::SetResourceProvider([&](const ZAF::Module*, std::string_view name) {
        return name == "P_Shot_N.png" ? std::span<const std::uint8_t>(bytes) : std::span<const std::uint8_t>();
    });
    EXPECT_EQ(ZAF::Bitmap::LoadBitmapW(nullptr, "P_Shot_N.png").Width(), 120);
    EXPECT_FALSE(ZAF::Bitmap::LoadBitmapW(nullptr, "P_Missing.png").IsValid());
    const ZAF::Bitmap cached = ZAF::Bitmap::GetBitmap(nullptr, "P_Shot_N.png");
    // Equal surface pointers mean the second request was served from a cache and not decoded
    // again.
    EXPECT_EQ(cached.GetSurface(), ZAF::Bitmap::GetBitmap(nullptr, "P_Shot_N.png").GetSurface());
    const ZAF::Bitmap dimmed = ZAF::Bitmap::LoadDimmedBitmap(nullptr, "P_Shot_N.png");
    DC d(120, 90);
    d.DrawImage(dimmed, Point{0, 0});
    // The source pixel is opaque, so dimming has halved its alpha from 255.
    EXPECT_EQ(d.GetPixel(Point{1, 1}).a, 128);
    // Removes the provider before the local bytes it refers to are destroyed.
    ZAF::Bitmap::SetResourceProvider(nullptr);
}

TEST(ZAFDrawing, BadImageBytesGiveAnEmptyBitmapThatDrawsNothing) {
    const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};
    // Three kinds of bad input: bytes that cannot be decoded, a four-byte piece of them, and a
    // null pointer with length zero.
    EXPECT_FALSE(ZAF::Bitmap::FromPNGBytes(junk, sizeof junk).IsValid());
    EXPECT_FALSE(ZAF::Bitmap::FromPNGBytes(junk, 4).IsValid());
    EXPECT_FALSE(ZAF::Bitmap::FromPNGBytes(nullptr, 0).IsValid());
    EXPECT_FALSE(ZAF::Bitmap::FromPNGFile("/nonexistent/x.png").IsValid());
    DC dc(4, 4);
    dc.DrawImage(ZAF::Bitmap(), Point{0, 0});
    // The surface starts fully transparent, so this shows that the empty bitmap drew nothing.
    EXPECT_EQ(dc.GetPixel(Point{0, 0}), (Color{0, 0, 0, 0}));
    DC empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(DC(0, 0, 1.0).IsImageValid());
    // One zero dimension is enough to leave the DC without an image.
    EXPECT_FALSE(DC(10, 0, 1.0).IsImageValid());
    // Drawing on and saving from a DC without a surface must both be harmless; only the save
    // reports failure.
    empty.FillRect(Rect::FromXYWH(0, 0, 1, 1), kRed);
    EXPECT_FALSE(empty.WritePNGFile(testsupport::ScratchFile("never.png")));
}

TEST(ZAFDrawing, ImagesBlendAtTheirOpacity) {
    DC src(2, 2);
    src.FillRect(Rect::FromXYWH(0, 0, 2, 2), kBlue);
    DC dst(2, 2);
    dst.FillRect(Rect::FromXYWH(0, 0, 2, 2), Color{0, 0, 0, 255});
    dst.BitBlt(Rect::FromXYWH(0, 0, 2, 2), src, Point{0, 0}, 0.5f);
    const Color c = dst.GetPixel(Point{1, 1});
    EXPECT_EQ(c.a, 255);
    // Half of kBlue over black: 230 gives 115 and 10 gives 5, with one level allowed for rounding.
    // Alpha stays full because the ground was opaque.
    EXPECT_NEAR(c.b, 115, 1);
    EXPECT_NEAR(c.r, 5, 1);
}

TEST(ZAFDrawing, FramesLinesAndPolylinesCoverTheirPixels) {
    DC dc(20, 20);
    dc.FrameRect(Rect::FromXYWH(2, 2, 10, 8), kRed, 2);
    // The band grows inwards from the rectangle, which covers x 2 to 11 and y 2 to 9. So (3, 3) is
    // in the 2 pixel band, (4, 4) is inside it, and (12, 2) is just past the right edge.
    EXPECT_EQ(dc.GetPixel(Point{2, 2}), kRed);
    EXPECT_EQ(dc.GetPixel(Point{11, 9}), kRed);
    EXPECT_EQ(dc.GetPixel(Point{3, 3}), kRed);
    EXPECT_EQ(dc.GetPixel(Point{4, 4}).a, 0);  // inside the band
    EXPECT_EQ(dc.GetPixel(Point{12, 2}).a, 0);
    dc.DrawPolyline({Point{0, 15}, Point{10, 15}, Point{10, 19}}, kBlue);
    EXPECT_EQ(dc.GetPixel(Point{0, 15}), kBlue);
    EXPECT_EQ(dc.GetPixel(Point{10, 17}), kBlue);
    // A line of the default width colours one row only, so the row below it stays clear.
    EXPECT_EQ(dc.GetPixel(Point{0, 16}).a, 0);
}

// A line sampled once a pixel (flat runs, steps, a run that turns back on itself, slopes) draws
// the pixels one stroke through every point draws.
TEST(ZAFDrawing, APolylineOfManyPointsDrawsWhatOneStrokeThroughAllOfThemDraws) {
    std::vector<Point> points;
    for (int x = 2; x <= 20; ++x) points.push_back(Point{x, 5});
    for (int y = 6; y <= 12; ++y) points.push_back(Point{20, y});
    for (int x = 19; x >= 8; --x) points.push_back(Point{x, 12});
    for (int x = 9; x <= 14; ++x) points.push_back(Point{x, 12});  // back over part of the run
    for (int y = 12; y >= 9; --y) points.push_back(Point{14, y});
    for (int y = 10; y <= 16; ++y) points.push_back(Point{14, y});  // and down past where it began
    // Integer division drops the line one pixel for every three across: y is 16 at x 15, 17 at x
    // 18 and 19 at x 25.
    for (int x = 15; x <= 25; ++x) points.push_back(Point{x, 16 + (x - 15) / 3});
    DC dc(32, 24);
    dc.DrawPolyline(points, kBlue);

    DC reference(32, 24);
    cairo_t* cr = cairo_create(reference.GetSurface()->Get());
    // The reference matches only if these settings agree with what DrawPolyline produces: hard
    // edges, one pixel wide, no extension at the ends, and square corners.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(cr, kBlue.r / 255.0, kBlue.g / 255.0, kBlue.b / 255.0, 1.0);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // The half-pixel shift runs the path through pixel centres, so a stroke of width 1 covers one
    // row or column and does not straddle two.
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (const Point& p : points) cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(reference.GetSurface()->Get());
    const Rect all = Rect::FromXYWH(0, 0, 32, 24);
    EXPECT_EQ(dc.ReadPixels(all), reference.ReadPixels(all));
    EXPECT_EQ(dc.GetPixel(Point{14, 16}), kBlue);
    EXPECT_EQ(dc.GetPixel(Point{19, 12}), kBlue);
}

// Opaque fills are written to the pixels directly: narrow and wide, inside and over the
// surface's edges, one at a time and several at once, under an origin and a clip, they give
// the bytes cairo's own fill gives.
TEST(ZAFDrawing, OpaqueFillsWriteTheBytesCairoWould) {
    // The third rectangle starts left of the surface, the fourth runs past its right and bottom
    // edges and the fifth begins above the top.
    const std::vector<Rect> rects = {Rect::FromXYWH(3, 2, 1, 30),   Rect::FromXYWH(5, 4, 40, 3),  Rect::FromXYWH(-6, 10, 30, 5),
                                     Rect::FromXYWH(50, 20, 40, 30), Rect::FromXYWH(20, -4, 17, 9), Rect::FromXYWH(8, 30, 15, 2)};
    const Color colors[] = {kRed, kBlue, Color{1, 254, 128, 255}};
    DC dc(64, 40);
    dc.OffsetOrigin(2, 1);
    // The clip is given in shifted coordinates, so on the surface it spans x 2 to 59 and y 1 to
    // 36.
    dc.SetClipBox(Rect::FromXYWH(0, 0, 58, 36));
    for (std::size_t i = 0; i < rects.size(); ++i) dc.FillRect(rects[i], colors[i % 3]);
    dc.FillRects({Rect::FromXYWH(30, 3, 20, 2), Rect::FromXYWH(31, 6, 2, 8), Rect::FromXYWH(40, 34, 30, 9)}, kBlue);

    DC reference(64, 40);
    cairo_t* cr = cairo_create(reference.GetSurface()->Get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The clip is set before the translation, so it is written in surface coordinates; after it,
    // the offset would be applied twice.
    cairo_rectangle(cr, 2, 1, 58, 36);
    cairo_clip(cr);
    cairo_translate(cr, 2, 1);
    const auto fill = [&](const Rect& r, const Color& c) {
        cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0);
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        cairo_fill(cr);
    };
    for (std::size_t i = 0; i < rects.size(); ++i) fill(rects[i], colors[i % 3]);
    for (const Rect& r : {Rect::FromXYWH(30, 3, 20, 2), Rect::FromXYWH(31, 6, 2, 8), Rect::FromXYWH(40, 34, 30, 9)}) fill(r, kBlue);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(reference.GetSurface()->Get());
    const Rect all = Rect::FromXYWH(0, 0, 64, 40);
    // The first DC still carries its origin and clip, so a second one with neither is laid over
    // the same surface to read all of it.
    const DC written(dc.GetSurface(), Point{0, 0}, all);
    EXPECT_EQ(written.ReadPixels(all), reference.ReadPixels(all));
    // The fourth rectangle takes colour 3 % 3 = 0, red, and starts at x 52 on the surface. The
    // clip cuts it off after x 59.
    EXPECT_EQ(written.GetPixel(Point{59, 30}), kRed);  // inside the clip, from the wide fill
    EXPECT_EQ(written.GetPixel(Point{60, 30}).a, 0);   // outside it
}

TEST(ZAFDrawing, TextIsMeasuredInFloatsAndDrawnInsideItsRectangle) {
    const ZAF::Font font;
    EXPECT_EQ(font.GetFamily(), "DejaVu Sans");
    const float w1 = font.StringWidth(u"Timeline");
    EXPECT_GT(w1, 20.0f);
    EXPECT_LT(w1, 80.0f);
    // Measuring again must give exactly the same float, so an exact comparison is right here.
    EXPECT_EQ(font.StringWidth(u"Timeline"), w1);
    EXPECT_GT(font.StringWidth(u"Timeline panel"), w1);
    EXPECT_EQ(font.StringWidth(u""), 0.0f);
    const ZAF::Font bold("DejaVu Sans", 11.0f, ZAF::Font::kBold);
    // Same text and family, so the extra width comes from the heavier face.
    EXPECT_GT(bold.StringWidth(u"Timeline"), w1);
    EXPECT_EQ(bold.GetStyle(), ZAF::Font::kBold);
    EXPECT_GT(font.Height(), font.Ascent());

    DC dc(120, 30);
    const Rect box = Rect::FromXYWH(10, 5, 40, 20);
    // The text is too long for the 40 pixel box, so it has to be cut at the end.
    dc.DrawString(font, box, u"A long clip name", Color{255, 255, 255, 255}, ZAF::TextAlign::kLeft,
                  ZAF::TextVAlign::kCenter, ZAF::TextTruncation::kEnd);
    // Counts pixels with any alpha on either side of the box edge. Even a faint antialiased pixel
    // outside it fails the test.
    int inside = 0, outside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) (box.Contains(Point{x, y}) ? inside : outside) += dc.GetPixel(Point{x, y}).a != 0;
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// Size and coordinates are logical while the surface holds device pixels: at scale 2, 10 logical
// pixels become 20.
TEST(ZAFDrawing, AScaledOffscreenDrawsInLogicalPixels) {
    DC hi(10, 10, 2.0);
    ASSERT_TRUE(hi.IsValid());
    EXPECT_EQ(hi.GetSurface()->PixelWidth(), 20);
    hi.FillRect(Rect::FromXYWH(0, 0, 5, 5), kRed);
    // The last filled pixel and the first clear one, both in logical coordinates.
    EXPECT_EQ(hi.GetPixel(Point{4, 4}), kRed);
    EXPECT_EQ(hi.GetPixel(Point{5, 5}).a, 0);
    hi.InvertRect(Rect::FromXYWH(0, 0, 5, 5));
    EXPECT_EQ(hi.ReadPixels(Rect::FromXYWH(4, 4, 1, 1)).size(), 4u);  // one logical pixel, four device ones
    // The second inversion brings the red back, which the copy below relies on.
    hi.InvertRect(Rect::FromXYWH(0, 0, 5, 5));
    DC lo(10, 10);
    // Copying from scale 2 to scale 1 keeps logical positions, so the red square still ends before
    // x 5 and y 5.
    lo.BitBlt(Rect::FromXYWH(0, 0, 10, 10), hi, Point{0, 0});
    EXPECT_EQ(lo.GetPixel(Point{2, 2}), kRed);
    EXPECT_EQ(lo.GetPixel(Point{7, 7}).a, 0);
}
