// Drawing at once in a content view: inverting items (a shared edge once, far items clamped, a
// frame, twice restores) and the row animation's blit.
#include <gtest/gtest.h>

#include "ContentViewTestSupport.h"
#include "TimelineColors.h"

namespace {

using namespace contenttest;
using Vantrel::TrackContentView;

struct ContentInversion : AreaFixture, testing::Test {
    ContentInversion() {
        // 0.01 s per pixel: clips of 1 s are 100 pixels wide.
        first = Place(TK::kMediaType_Video, 0, Sec(1), Sec(2));
        second = Place(TK::kMediaType_Video, 0, Sec(2), Sec(3));
        Show(800, 300, 0.01);
        view = Content(TK::kMediaType_Video, 0);
    }
    // The view's row of pixels at y.
    std::vector<ZAF::Color> Row(int y) const {
        std::vector<ZAF::Color> out;
        for (int x = 0; x < view->ClientRect().Width(); ++x) out.push_back(PixelAt(view, ZAF::Point{x, y}));
        return out;
    }
    static int Differing(const std::vector<ZAF::Color>& a, const std::vector<ZAF::Color>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) ++n;
        return n;
    }
    InterfaceRef<TK::ClipTrackItem> first, second;
    TrackContentView* view = nullptr;
};

TEST_F(ContentInversion, AdjacentItemsShareTheirEdgeOnceAndTwiceRestores) {
    ASSERT_NE(view, nullptr);
    const int y = 30;
    const auto before = Row(y);
    const std::vector<TrackContentView::ItemRef> items{InterfaceRef<TK::ITrackItem>(first), InterfaceRef<TK::ITrackItem>(second)};
    view->InvertItemsNow(items, false, false);
    const auto inverted = Row(y);
    // 100 + 100 pixels from x 100, each column once, the one where they meet too.
    EXPECT_EQ(Differing(before, inverted), 200);
    const ZAF::Color b = before[200], i = inverted[200];
    EXPECT_EQ(i.r, 255 - b.r);
    view->InvertItemsNow(items, false, false);
    EXPECT_EQ(Differing(before, Row(y)), 0);
    // An item overlapping the one before (a sub-pixel neighbour) does not invert those columns twice.
    auto tiny = Place(TK::kMediaType_Video, 0, Sec(3), Sec(3) + TickTime(1000));
    view->InvertItemsNow({InterfaceRef<TK::ITrackItem>(second), InterfaceRef<TK::ITrackItem>(tiny)}, false, false);
    EXPECT_EQ(Differing(before, Row(y)), 100);
}

TEST_F(ContentInversion, FramesAndFarItems) {
    ZAF::DC image(400, 40);
    image.FillRect(ZAF::Rect::FromXYWH(0, 0, 400, 40), ZAF::Color{0, 0, 0, 255});
    // A 6-pixel high frame: top and bottom strips, no side strips left between them.
    view->InvertFrame(image, ZAF::Rect::FromXYWH(10, 10, 20, 6), true);
    int white = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 400; ++x) white += image.GetPixel(ZAF::Point{x, y}).r == 255 ? 1 : 0;
    EXPECT_EQ(white, 20 * 6);
    view->InvertFrame(image, ZAF::Rect::FromXYWH(10, 10, 20, 6), true);
    EXPECT_EQ(image.GetPixel(ZAF::Point{12, 12}).r, 0);
    // An item from far left is cut at -32000 and still reaches the view.
    auto far = Place(TK::kMediaType_Video, 1, Sec(0), Sec(5));
    view->SetVisibleTimeRange(Sec(500), 0.01, false, false);
    ZAF::DC wide(800, 40);
    wide.FillRect(ZAF::Rect::FromXYWH(0, 0, 800, 40), ZAF::Color{0, 0, 0, 255});
    view->InvertItems(wide, ZAF::Rect::FromXYWH(0, 0, 800, 40), {InterfaceRef<TK::ITrackItem>(far)}, false, false);
    EXPECT_EQ(wide.GetPixel(ZAF::Point{0, 5}).r, 0) << "the item ends long before the view";
}

TEST_F(ContentInversion, TheAnimationBlitShiftsByItsStepAndFillsTheStrip) {
    view->RenderAnimationImage(0);
    ASSERT_TRUE(view->GetAnimationImage().IsValid());
    struct Case {
        int steps, step, distance, perStep, shift;
    };
    for (const Case& c : {Case{10, 3, 100, 10, 30}, Case{3, 1, 10, 3, 3}, Case{0, 1, 100, 0, 0}}) {
        SCOPED_TRACE(c.steps);
        window->Redraw();
        EXPECT_EQ(view->BlitAnimationFrame(c.steps, c.step, 0, c.distance, -1, false), c.perStep);
        if (c.shift > 0) {
            const auto back = Vantrel::GetTimelineColor(5012);
            const ZAF::Color p = PixelAt(view, ZAF::Point{c.shift - 1, 30});
            EXPECT_EQ(p.r, back.red);
            EXPECT_EQ(p.g, back.green);
        }
    }
    view->ReleaseAnimationImage();
    EXPECT_FALSE(view->GetAnimationImage().IsValid());
    view->ReleaseAnimationImage();
}

}  // namespace
