// The playhead's frame steps and jumps, page moves and the zoom commands of the timeline view.
#include "CommandTestSupport.h"
#include <cmath>
#include "QV/SequenceTrackActions.h"
#include "TimelineViewCommander.h"

namespace commandtest {
namespace {

using TK::kMediaType_Video;

// Together the clip edges fall on every whole second from 0 to 5: 0, 2, 3 and 5 on the first
// track, 1 and 4 on the second. The edit point tests count on this.
class Navigation : public CommandTest {
protected:
    // Video track 1: [0, 2) s and [3, 5) s; video track 2: [1, 4) s.
    void SetUp() override {
        CommandTest::SetUp();
        model.Place(kMediaType_Video, 0, Sec(0), Sec(2));
        model.Place(kMediaType_Video, 0, Sec(3), Sec(5));
        model.Place(kMediaType_Video, 1, Sec(1), Sec(4));
        MakeShown();
    }
    bool ViewObey(ZAF::CommandID id) { return view->ObeyCommand(ZAF::Command(id)); }
};

TEST_F(Navigation, FrameStepsLandOnFramesFromAnywhere) {
    const TickTime frame = Frames(1);
    const TickTime onFrame = Frames(30);
    // A third of a frame past frame 30, a time that lies on no frame.
    const TickTime between = onFrame + frame / 3;
    struct Case {
        ZAF::CommandID id;
        TickTime from;
        TickTime to;
    };
    // From between frames, a step back first falls to frame 30 and that counts as one, so five
    // back end at 26. Forward steps count from frame 30, giving 31 and 35. From frame 30 itself
    // the results are 29, 25, 31 and 35.
    const Case cases[] = {
        {FourCC("StpB"), between, onFrame},           {FourCC("StB5"), between, onFrame - Frames(4)},
        {FourCC("StpF"), between, onFrame + frame},   {FourCC("StF5"), between, onFrame + Frames(5)},
        {FourCC("StpB"), onFrame, onFrame - frame},   {FourCC("StB5"), onFrame, onFrame - Frames(5)},
        {FourCC("StpF"), onFrame, onFrame + frame},   {FourCC("StF5"), onFrame, onFrame + Frames(5)},
        {FourCC("StB5"), Frames(2), TickTime(0)},  // never before zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.from.GetTicks());
        SetPlayhead(c.from);
        ASSERT_TRUE(Obey(c.id));
        EXPECT_EQ(Playhead(), c.to);
    }
}

TEST_F(Navigation, EditPointsAndTheSequenceEnds) {
    SetPlayhead(TickTime(0));
    std::vector<TickTime> forward;
    // Six uses for five edits ahead: the sixth finds nothing after 5 s and must leave the playhead
    // there.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Obey(FourCC("NxEd")));
        forward.push_back(Playhead());
    }
    EXPECT_EQ(forward, (std::vector{Sec(1), Sec(2), Sec(3), Sec(4), Sec(5), Sec(5)})) << "edits on every track, then it stays";
    ASSERT_TRUE(Obey(FourCC("PvEd")));
    EXPECT_EQ(Playhead(), Sec(4));
    ASSERT_TRUE(Obey(FourCC("GoSS")));
    EXPECT_EQ(Playhead(), TickTime(0));
    ASSERT_TRUE(Obey(FourCC("GoSE")));
    EXPECT_EQ(Playhead(), Sec(5));
    // Only targeted tracks count for the target variants.
    QV::SequenceActions::SetTargeted(model.sequence->GetTrack(kMediaType_Video, 1), true);
    SetPlayhead(TickTime(0));
    // Index 1 is the second video track with its clip at [1, 4) s, so the jumps go to 1 and 4 and
    // pass over the edits at 2 and 3 s on the other track.
    ASSERT_TRUE(Obey(FourCC("NeTE")));
    EXPECT_EQ(Playhead(), Sec(1));
    ASSERT_TRUE(Obey(FourCC("NeTE")));
    EXPECT_EQ(Playhead(), Sec(4));
}

TEST_F(Navigation, InAndOutJumpsUseTheFrameBeforeTheOutPoint) {
    ASSERT_TRUE(Obey(FourCC("GoIn")));
    EXPECT_EQ(view->GetCurrentTime(), TickTime(0)) << "no in point: the start";
    ASSERT_TRUE(Obey(FourCC("GoOt")));
    EXPECT_EQ(view->GetCurrentTime(), Sec(5) - Frames(1)) << "no out point: the last frame before the end";
    // The out point is exclusive: with 10 and 40 set, the last frame inside is 39, while the in
    // point is itself the first frame.
    ASSERT_TRUE(QV::SequenceActions::SetInOutPoint(Sequence(), Frames(10), Frames(40)));
    ASSERT_TRUE(Obey(FourCC("GoOt")));
    EXPECT_EQ(view->GetCurrentTime(), Frames(39));
    ASSERT_TRUE(Obey(FourCC("GoIn")));
    EXPECT_EQ(view->GetCurrentTime(), Frames(10));
}

TEST_F(Navigation, PageMovesShowTheNextAndPreviousScreen) {
    // At 0.001 s per pixel the five seconds take 5000 pixels, which leaves a further page to move
    // to.
    view->ChangeZoom(0.001, false);
    const TickTime base = view->GetVisibleBaseTime();
    ASSERT_TRUE(Obey(5167));
    const TickTime next = view->GetVisibleBaseTime();
    EXPECT_GT(next, base);
    ASSERT_TRUE(Obey(5168));
    EXPECT_EQ(view->GetVisibleBaseTime(), base);
}

TEST_F(Navigation, ZoomInOutAndToTheSequenceWhichTogglesBack) {
    const double start = view->GetCurrentTimePerPixel();
    ASSERT_TRUE(Obey(FourCC("ZmIn")));
    // Zooming in halves the time per pixel and zooming out doubles it, so the pair returns to the
    // start value.
    EXPECT_DOUBLE_EQ(view->GetCurrentTimePerPixel(), start * 0.5);
    ASSERT_TRUE(Obey(FourCC("ZmOt")));
    EXPECT_DOUBLE_EQ(view->GetCurrentTimePerPixel(), start);

    // The fit spreads the 5 s over 80% of the content width: at 1000 pixels that is 5 / 800 =
    // 0.00625 s per pixel. ConstrainTimePerPixel then gives the value the view would really take,
    // so the test holds at its zoom limits too.
    const int width = static_cast<int>(view->GetContentWidth() * 0.8);
    ASSERT_GT(width, 0);
    double fit = 0;
    view->ConstrainTimePerPixel(5.0 / width, fit);
    ASSERT_TRUE(Obey(FourCC("ZmSq")));
    EXPECT_DOUBLE_EQ(view->GetCurrentTimePerPixel(), fit);
    EXPECT_EQ(view->GetVisibleBaseTime(), TickTime(0));
    ASSERT_TRUE(Obey(FourCC("ZmSq")));
    EXPECT_DOUBLE_EQ(view->GetCurrentTimePerPixel(), start) << "a second use restores the zoom it replaced";
    ASSERT_TRUE(Obey(FourCC("ZmSq")));
    EXPECT_DOUBLE_EQ(view->GetCurrentTimePerPixel(), fit) << "a third fits again";

    // A zoom a hair away from the fit (the same first six decimals) is another zoom: the next
    // use fits instead of taking it for the fit.
    view->ChangeZoom(fit * (1 + 1e-7), false);
    // Makes sure the view kept the tiny difference; if it had rounded it away, the check that
    // follows would prove nothing.
    ASSERT_NE(view->GetCurrentTimePerPixel(), fit);
    ASSERT_TRUE(Obey(FourCC("ZmSq")));
    // Had the command taken this zoom for the fit, it would have gone back to the earlier zoom
    // instead.
    EXPECT_EQ(view->GetCurrentTimePerPixel(), fit);
}

TEST_F(Navigation, ZoomToTheSequenceOnAViewWithoutWidthKeepsANumber) {
    // The fixture's own view and window are dropped first, so that Make can build a pair of
    // another size.
    view.reset();
    window.reset();
    // By the sum used above, a content width of 1 gives 0.8, cut to 0, and 5 s over 0 pixels would
    // be infinite. The zoom has to stay finite and above zero all the same.
    Make(1, 400).Show(true);
    ASSERT_TRUE(Obey(FourCC("ZmSq")));
    const double zoom = view->GetCurrentTimePerPixel();
    EXPECT_TRUE(std::isfinite(zoom));
    EXPECT_GT(zoom, 0.0);
}

}  // namespace
}  // namespace commandtest
