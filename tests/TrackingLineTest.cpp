// The tracking line of a header-edge drag, drawn inverted over the track area.
#include "TrackAreaTestSupport.h"

namespace {

using trackareatest::TrackAreaFixture;

class TrackingLine : public TrackAreaFixture {};

}  // namespace

TEST_F(TrackingLine, FollowsItsCoordinateWithinTheLimitsAndReportsTheDistance) {
    OpenArea(400);
    Vantrel::TrackViewArea& a = *area;
    a.StartTrackingLine(ZAF::Point{100, 30}, 0, false, 50, 300);
    // A second start while the line is active is ignored.
    a.StartTrackingLine(ZAF::Point{10, 10}, 0, true, 0, 20);
    EXPECT_EQ(a.TrackingLineRect(), ZAF::Rect::FromXYWH(98, 0, 5, 400));
    a.ContinueTrackingLine(ZAF::Point{400, 90}, 0);
    EXPECT_EQ(a.TrackingLineRect(), ZAF::Rect::FromXYWH(298, 0, 5, 400)) << "held at the upper limit";
    RunLoop();
    ZAF::SubView::UpdateAllWindows();
    ZAF::DC dc = window->GetDC();
    const ZAF::Color inside = dc.GetPixel(ZAF::Point{300, 200}), beside = dc.GetPixel(ZAF::Point{310, 200});
    std::int32_t distance = -1;
    a.EndTrackingLine(ZAF::Point{400, 90}, 0, distance);
    EXPECT_EQ(distance, 200);
    EXPECT_FALSE(a.IsTrackingLineActive());
    RunLoop();
    ZAF::SubView::UpdateAllWindows();
    // Drawn as an inversion: the band's pixels come back when it goes.
    const ZAF::Color after = window->GetDC().GetPixel(ZAF::Point{300, 200});
    EXPECT_EQ(after, beside);
    EXPECT_EQ(inside, (ZAF::Color{static_cast<std::uint8_t>(255 - after.r), static_cast<std::uint8_t>(255 - after.g),
                                   static_cast<std::uint8_t>(255 - after.b), after.a}));
    // Ended again, or never started: no distance.
    a.EndTrackingLine(ZAF::Point{0, 0}, 0, distance);
    EXPECT_EQ(distance, 0);

    // Following y, a line whose band would start above the top is not drawn.
    a.StartTrackingLine(ZAF::Point{10, 100}, 0, true, 0, 350);
    a.ContinueTrackingLine(ZAF::Point{10, 1}, 0);
    EXPECT_TRUE(a.TrackingLineRect().IsEmpty());
    a.ContinueTrackingLine(ZAF::Point{10, 60}, 0);
    EXPECT_EQ(a.TrackingLineRect(), ZAF::Rect::FromXYWH(0, 58, trackareatest::kWidth, 5));
    a.EndTrackingLine(ZAF::Point{10, 500}, 0, distance);
    EXPECT_EQ(distance, 250);
}
