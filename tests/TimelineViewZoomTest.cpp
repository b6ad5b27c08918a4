/*
 * These tests pin down how a timeline view restores, limits, changes and stores its zoom (seconds
 * per pixel) and its base time (the time at the left edge of the time area). Each test builds a
 * sequence and a shown view, drives it through direct calls, wheel, pinch, slider or scroll bar
 * messages, and compares the resulting zoom and base with values worked out in ticks. Stored
 * properties are set before the view is shown, because showing it is what reads and corrects them.
 * The later tests cover the horizontal scroll bar, which counts the same range in pixels and sends
 * thumb moves back to the view.
 */
#include <cmath>
#include <limits>
#include <set>
#include "HorizontalScrollBar.h"
#include "LD/LodestepManager.h"
#include "Notifier.h"
#include "YM/PlaybackEngine.h"
#include "TimelineViewTestSupport.h"
#include "TrackViewArea.h"
#include "ZAF/EventInjector.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/MousePosition.h"
#include "ZAF/ScrollMessages.h"
#include "qorcore/utility/Contract.h"

namespace viewtest {
namespace {

// As a double, so that products with fractional pixels and zooms are formed first and cut to whole
// ticks once, at the end.
constexpr double kTicks = static_cast<double>(TickTime::kTicksPerSecond);
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Keys of the read-only warnings posted while the object lives.
struct ReadOnlyWarnings {
    std::multiset<std::string> keys;
    // The observer captures this, so the object must stay at its address until its destructor has
    // run.
    ReadOnlyWarnings() {
        qorcore::messaging::SetPostObserver([this](const auto&, const qorcore::messaging::Message& m, bool) {
            if (auto* w = qorcore::messaging::MessageCast<TK::OverrideReadOnlyPropertyWarningMessage>(m))
                keys.insert(w->key.str());
        });
    }
    // Clears the observer, which would otherwise be called with a dangling pointer after the test.
    // It does not put back an observer that was set earlier.
    ~ReadOnlyWarnings() { qorcore::messaging::SetPostObserver({}); }
};

// ---------------------------------------------------------------- zoom state restore

TEST_F(ViewTest, AFreshSequenceStartsAtTheDefaultZoomAtTimeZeroAndStoresBoth) {
    auto& v = MakeShown();
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);
    EXPECT_EQ(v.GetVisibleBaseTime(), TickTime(0));
    // -1 is no valid zoom, so it cannot be mistaken for the expected value.
    EXPECT_DOUBLE_EQ(Stored<double>("TL.SQTimePerPixel", -1), 0.25);
    EXPECT_EQ(Stored<TickTime>("TL.SQVisibleBaseTime", TickTime(-1)), TickTime(0));
}

TEST_F(ViewTest, AValidStoredZoomAndBaseAreAdoptedWithoutRewriting) {
    // The padded end becomes 3720 s, which leaves the stored base of 100 s well inside the
    // sequence.
    Lengthen(3600);
    Store<double>("TL.SQTimePerPixel", 0.5);
    Store<TickTime>("TL.SQVisibleBaseTime", Sec(100));
    // Read-only properties turn an attempted write into a warning, so even rewriting the same
    // value would show up in the check at the end.
    Properties()->SetReadOnly("TL.SQTimePerPixel", true);
    Properties()->SetReadOnly("TL.SQVisibleBaseTime", true);
    // The playhead stands inside the stored range, so showing the view does not move it.
    auto engine = YM::PlaybackEngine::ForObject(InterfaceRef<qorcore::classref::Unknown>(Sequence()));
    engine->SetCurrentTime(Sec(150));
    // Created after the properties are set up and before the view is shown, so it records just
    // what the restore posts.
    ReadOnlyWarnings warnings;
    auto& v = MakeShown();
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.5);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(100));
    EXPECT_TRUE(warnings.keys.empty());
}

struct StoredZoomCase {
    const char* name;
    double stored;
    double expected;
};

class StoredZoom : public ViewTest, public ::testing::WithParamInterface<StoredZoomCase> {};

// A stored zoom outside the limiter's range is constrained; one that is no usable zoom at all
// (zero, negative, NaN, infinite) is replaced by the default; both are written back.
TEST_P(StoredZoom, IsConstrainedOrReplacedAndWrittenBack) {
    Store<double>("TL.SQTimePerPixel", GetParam().stored);
    auto& v = MakeShown();
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), GetParam().expected);
    EXPECT_DOUBLE_EQ(Stored<double>("TL.SQTimePerPixel", -1), GetParam().expected);
}

// The limits are 600 s per pixel at the coarse end and 1/1200 s per pixel at the fine end. Zero
// and negative values also lie below the fine limit, yet they must give the default 0.25 and not
// 1/1200.
INSTANTIATE_TEST_SUITE_P(Cases, StoredZoom,
                         ::testing::Values(StoredZoomCase{"TooCoarse", 10000.0, 600.0},
                                           StoredZoomCase{"TooFine", 1e-9, 1.0 / 1200.0},
                                           StoredZoomCase{"Zero", 0.0, 0.25}, StoredZoomCase{"Negative", -1.0, 0.25},
                                           StoredZoomCase{"NaN", kNaN, 0.25}, StoredZoomCase{"Infinite", kInf, 0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, AReadOnlyZoomThatNeedsFixingIsNotWrittenButTheViewUsesTheFixedValue) {
    Store<double>("TL.SQTimePerPixel", 10000.0);
    Properties()->SetReadOnly("TL.SQTimePerPixel", true);
    ReadOnlyWarnings warnings;
    auto& v = MakeShown();
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 600.0);
    // The stored 10000 stays although the view works with 600, so property and view differ here on
    // purpose.
    EXPECT_DOUBLE_EQ(Stored<double>("TL.SQTimePerPixel", -1), 10000.0);
    // At least one, because the number of write attempts is not part of the rule.
    EXPECT_GE(warnings.keys.count("TL.SQTimePerPixel"), 1u);
}

TEST_F(ViewTest, AStoredBaseTimeOutsideTheSequenceIsHeldInsideIt) {
    Lengthen(600);  // padded end 720 s
    // One value before the start, one that is no time at all, and one far past the padded end.
    // Each is stored before a new view is made, so each goes through the restore.
    for (TickTime stored : {Sec(-5), qormediatypes::kTime_Invalid, Sec(1e6)}) {
        Store<TickTime>("TL.SQVisibleBaseTime", stored);
        auto& v = MakeShown();
        EXPECT_GE(v.GetVisibleBaseTime(), TickTime(0));
        EXPECT_LE(v.GetVisibleBaseTime(), Sec(720));
        // The corrected base must also be written back, whatever value inside the range was
        // chosen.
        EXPECT_EQ(Stored<TickTime>("TL.SQVisibleBaseTime", TickTime(-1)), v.GetVisibleBaseTime());
    }
}

// ---------------------------------------------------------------- zoom and scroll arithmetic

class ZoomArithmetic : public ViewTest {
protected:
    // Gives a view with a known zoom and base. The two checks confirm that the requested range was
    // taken unchanged; a base too near the padded end of 3720 s could be moved, and the numbers in
    // the calling test would then be wrong.
    Vantrel::TimelineView& ShowAt(double timePerPixel, double baseSeconds) {
        Lengthen(3600);  // padded end 3720 s
        auto& v = MakeShown();
        v.SetVisibleBaseTime(Sec(baseSeconds), timePerPixel, true, false);
        EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), timePerPixel);
        EXPECT_EQ(v.GetVisibleBaseTime(), Sec(baseSeconds));
        return v;
    }
    // The visible time at zoom t, cut to whole ticks. It reads the content width at the time of
    // the call, so after a resize it gives the new span.
    TickTime Span(const Vantrel::TimelineView& v, double t) const {
        return TickTime(static_cast<std::int64_t>(v.GetContentWidth() * t * kTicks));
    }
};

TEST_F(ZoomArithmetic, AltWheelZoomsTenPercentPerStep) {
    auto& v = ShowAt(0.25, 600);
    v.HorizontalScroll(ZAF::Point{}, ZAF::kModifierAlt, 1);
    EXPECT_NEAR(v.GetCurrentTimePerPixel(), 0.275, 1e-12);
    // Back to 0.25 first, or the step down would start from 0.275 and merely undo the step up.
    v.SetVisibleBaseTime(Sec(600), 0.25, true, false);
    v.HorizontalScroll(ZAF::Point{}, ZAF::kModifierAlt, -1);
    // A step down divides by 1.1 and does not multiply by 0.9, so one step each way cancels out.
    EXPECT_NEAR(v.GetCurrentTimePerPixel(), 0.25 / 1.1, 1e-12);
    EXPECT_DOUBLE_EQ(Stored<double>("TL.SQTimePerPixel", -1), v.GetCurrentTimePerPixel());
}

TEST_F(ZoomArithmetic, AltWheelKeepsTheTimeUnderTheMouse) {
    auto& v = ShowAt(0.25, 600);
    const int p = 200;  // pixels into the time area
    ZAF::SetGlobalMousePosition(v.ClientToScreen(ZAF::Point{v.GetCurrentHeaderWidth() + p, 100}));
    // The time under the mouse in ticks: 600 s + 200 pixels * 0.25 s = 650 s.
    const double before = v.GetVisibleBaseTime().GetTicks() + p * 0.25 * kTicks;
    v.HorizontalScroll(ZAF::Point{}, ZAF::kModifierAlt, 3);
    const double after = v.GetVisibleBaseTime().GetTicks() + p * v.GetCurrentTimePerPixel() * kTicks;
    // The base is held in whole ticks, so the anchor may shift by a tick or so through rounding.
    EXPECT_NEAR(after, before, 2.0);
    // A mouse left of the time area counts as its left edge.
    ZAF::SetGlobalMousePosition(v.ClientToScreen(ZAF::Point{5, 100}));
    // Read again because the first zoom has moved the base. With the anchor at pixel 0, the base
    // itself is the time that must stay.
    const TickTime base = v.GetVisibleBaseTime();
    v.HorizontalScroll(ZAF::Point{}, ZAF::kModifierAlt, -2);
    EXPECT_EQ(v.GetVisibleBaseTime(), base);
}

TEST_F(ZoomArithmetic, PlainWheelScrollsTenPixelsPerStep) {
    auto& v = ShowAt(0.5, 600);
    v.HorizontalScroll(ZAF::Point{}, 0, 3);
    // Three steps are 30 pixels, or 15 s at 0.5 s per pixel, and positive steps go back in time:
    // 600 - 15 = 585. Two negative steps then add 10 s.
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(585));
    v.HorizontalScroll(ZAF::Point{}, 0, -2);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(595));
    v.HorizontalScroll(ZAF::Point{}, 0, 0);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(595));
    // Scrolling stops at the start.
    v.HorizontalScroll(ZAF::Point{}, 0, 100000);
    EXPECT_EQ(v.GetVisibleBaseTime(), TickTime(0));
    EXPECT_EQ(Stored<TickTime>("TL.SQVisibleBaseTime", TickTime(-1)), TickTime(0));
}

TEST_F(ZoomArithmetic, PinchZoomsByFortyPercentOfTheMagnification) {
    auto& v = ShowAt(1.0, 600);
    ZAF::SetGlobalMousePosition(ZAF::Point{});
    ASSERT_TRUE(ZAF::EventInjector::Pinch(*v.GetTrackViewArea(), ZAF::Point{300, 50}, 0.5f));
    // 0.5 * 0.4 = 0.2, so spreading the fingers divides the time per pixel by 1.2. The opposite
    // pinch below multiplies it by 1.2.
    EXPECT_NEAR(v.GetCurrentTimePerPixel(), 1.0 / 1.2, 1e-12);
    v.SetVisibleBaseTime(Sec(600), 1.0, true, false);
    ASSERT_TRUE(ZAF::EventInjector::Pinch(*v.GetTrackViewArea(), ZAF::Point{300, 50}, -0.5f));
    EXPECT_NEAR(v.GetCurrentTimePerPixel(), 1.2, 1e-12);
}

TEST_F(ZoomArithmetic, ZoomingInCentresAVisiblePlayheadElseKeepsTheCentre) {
    auto& v = ShowAt(0.25, 600);
    // Taken once for the old zoom; the centre before each zoom is 600 s plus half of this span.
    const TickTime oldSpan = Span(v, 0.25);
    v.MoveCTI(Sec(650));
    v.ChangeZoom(0.125, false);
    // The playhead lands in the middle, so the new base is 650 s less half the new span.
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(650) - Span(v, 0.125) / 2);

    v.SetVisibleBaseTime(Sec(600), 0.25, true, false);
    // The expectation below counts from 600 s, so it also relies on this move not scrolling the
    // view.
    v.MoveCTI(Sec(100));  // off screen
    v.ChangeZoom(0.125, false);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600) + oldSpan / 2 - Span(v, 0.125) / 2);

    // Zooming out keeps the centre even with the playhead in view.
    v.SetVisibleBaseTime(Sec(600), 0.25, true, false);
    v.MoveCTI(Sec(650));
    v.ChangeZoom(0.5, false);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600) + oldSpan / 2 - Span(v, 0.5) / 2);
}

TEST_F(ZoomArithmetic, ZoomRequestsThatAreNoZoomLeaveTheViewAsItIs) {
    auto& v = ShowAt(0.25, 600);
    for (double bad : {kNaN, kInf, -kInf, 0.0, -3.0}) {
        v.ChangeZoom(bad, false);
        v.ZoomAroundPixel(300, bad);
        EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25) << bad;
        // The base is checked too, because a bad zoom could upset the anchor arithmetic even if
        // the zoom itself were kept.
        EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600)) << bad;
    }
    v.SetVisibleBaseTime(Sec(10), kNaN, true, false);
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);
    // A position of 5 over a travel of 0 has no usable ratio, so the call must change nothing.
    v.OnZoomSliderChanged(5, 0);  // a slider without travel
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);
}

TEST_F(ViewTest, AViewWithNoTimeAreaKeepsItsZoomAndBase) {
    Lengthen(3600);
    auto& v = MakeShown(100, 300);  // narrower than the header column
    ASSERT_EQ(v.GetContentWidth(), 0);
    v.SetVisibleBaseTime(Sec(600), 0.25, true, false);
    // 0.0 / 0 is NaN in floating point, which is what a fit to this view would ask for.
    v.ChangeZoom(0.0 / v.GetContentWidth(), false);  // a fit to a zero width
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);
    ZAF::SetGlobalMousePosition(v.ClientToScreen(ZAF::Point{90, 50}));
    v.HorizontalScroll(ZAF::Point{}, ZAF::kModifierAlt, 1);  // anchored at the left edge
    EXPECT_NEAR(v.GetCurrentTimePerPixel(), 0.275, 1e-12);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600));
    v.ShowNextScreen(Vantrel::kShowNextScreenDirection_NextPage, 0);  // a page of no width
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600));
}

TEST_F(ZoomArithmetic, TheZoomSliderMapsItsEndsToTheLimiterBounds) {
    auto& v = ShowAt(0.25, 0);
    v.OnZoomSliderChanged(100, 100);
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 1.0 / 1200.0);
    v.OnZoomSliderChanged(0, 100);
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 600.0);
    v.OnZoomSliderChanged(50, 100);
    double zmin, zmax;
    v.GetZoomLimiter()->CalculateZoomFactors(zmin, zmax);
    // The slider is cubic in pixels per second, the inverse of the time per pixel. With ends of
    // 1/600 and 1200, the middle gives about 1200 * 0.125 = 150 pixels per second, or roughly
    // 0.00667 s per pixel.
    EXPECT_NEAR(v.GetCurrentTimePerPixel(), 1.0 / ((zmax - zmin) * std::pow(0.5, 3.0) + zmin), 1e-12);
}

TEST_F(ZoomArithmetic, ShowNextScreenPagesByTheVisibleSpan) {
    auto& v = ShowAt(0.25, 600);
    const TickTime span = Span(v, 0.25);
    v.ShowNextScreen(Vantrel::kShowNextScreenDirection_NextPage, Vantrel::kShowNextScreenMode_NormalScrolling);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600) + span);
    v.ShowNextScreen(Vantrel::kShowNextScreenDirection_NextPage, 1);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600) + span + span);
    v.ShowNextScreen(Vantrel::kShowNextScreenDirection_PreviousPage, Vantrel::kShowNextScreenMode_NormalScrolling);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600) + span);
}

TEST_F(ZoomArithmetic, ShowNextScreenWithAnInvalidDirectionOrModeIsAContractViolation) {
    auto& v = ShowAt(0.25, 600);
    // Mode 1 is accepted with NextPage in the paging test but refused with direction 1 here, so
    // the pair is checked together and not just each value alone.
    for (auto [direction, mode] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}}) {
        // Cleared in each round, so that the record found below belongs to this call and not to
        // the previous one.
        qorcore::utility::ClearLastContractViolation();
        EXPECT_THROW(v.ShowNextScreen(direction, mode), qorcore::utility::ContractException) << direction << "," << mode;
        ASSERT_TRUE(qorcore::utility::LastContractViolation().has_value());
        // The arguments are refused before the view moves.
        EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600));
    }
}

TEST_F(ZoomArithmetic, FollowingThePlayheadPagesAtNinetyFivePercentOrKeepsItCentred) {
    auto& v = ShowAt(0.25, 600);
    const double w = v.GetContentWidth();
    // Turns a share of the content width into ticks. The zoom of 0.25 is fixed in it, so it holds
    // only while the view keeps that zoom.
    auto pixels = [&](double factor) { return TickTime(static_cast<std::int64_t>(factor * w * 0.25 * kTicks)); };
    TickTime base;
    // Starts as true, so the false expected after the first call proves that the call wrote it.
    bool centred = true;
    v.SetPlayScrollMode(1);
    v.FollowPlayhead(Sec(600) + pixels(0.5), base, centred);
    EXPECT_EQ(base, Sec(600));
    EXPECT_FALSE(centred);
    const TickTime past = Sec(600) + pixels(0.96);
    v.FollowPlayhead(past, base, centred);
    // Past 95 percent the view pages on and the playhead lands 5 percent in. The factor is written
    // 1 - 0.95 because it differs slightly from 0.05 as a double, and the comparison is exact to
    // the tick.
    EXPECT_EQ(base, past - pixels(1 - 0.95));
    const TickTime before = Sec(600) + pixels(0.01);
    v.FollowPlayhead(before, base, centred);
    // Below 5 percent the view pages back, and the playhead lands 90 percent in from the left.
    EXPECT_EQ(base, before - pixels(0.95 - 0.05));

    v.SetPlayScrollMode(2);
    v.FollowPlayhead(Sec(1000), base, centred);
    EXPECT_EQ(base, Sec(1000) - pixels(1.0) / 2);
    EXPECT_TRUE(centred);
    v.FollowPlayhead(Sec(1), base, centred);  // the start holds it
    // Centring on 1 s would need a negative base. The base stops at 0, so the playhead is not in
    // the middle and the flag must say so.
    EXPECT_EQ(base, TickTime(0));
    EXPECT_FALSE(centred);
}

TEST_F(ZoomArithmetic, AGrowingViewPullsEmptySpaceAfterTheEndBackIntoView) {
    auto& v = ShowAt(0.25, 0);
    const TickTime end = Sec(3720);
    // The view ends exactly at the padded end, so any extra width would show time after it.
    v.SetVisibleBaseTime(end - Span(v, 0.25), 0.25, true, false);
    v.SetBounds(ZAF::Rect::FromXYWH(0, 0, 1200, 400));
    EXPECT_EQ(v.GetContentWidth(), 1184 - 146);
    // At 1038 pixels the span is 259.5 s, so the base moves back to 3460.5 s.
    EXPECT_EQ(v.GetVisibleBaseTime(), end - Span(v, 0.25));
}

TEST_F(ZoomArithmetic, AZoomOrScrollEndsTheWorkflowHighlightOfTheStepsThatWaitForIt) {
    auto& v = ShowAt(0.25, 600);
    auto* workflow = LD::LodestepManager::Instance();
    ASSERT_NE(workflow, nullptr);
    workflow->SetActive(true);
    workflow->SetWorkflowStepID(1302);
    v.SetPaintHighlight(true);
    v.GetTrackViewArea()->SetPaintHighlight(true);
    v.ChangeZoom(0.5, false);
    // At this step a zoom clears the view's own highlight and leaves that of the track area, which
    // the scroll at the next step clears.
    EXPECT_FALSE(v.GetPaintHighlight());
    EXPECT_TRUE(v.GetTrackViewArea()->GetPaintHighlight());
    workflow->SetWorkflowStepID(1156);
    ZAF::ScrollHorizontalMessage ignored;  // even an ignored scroll ends it
    qorcore::messaging::BroadcastMessage(v.GetHorizontalScrollBar()->GetStationID(), ignored);
    EXPECT_FALSE(v.GetTrackViewArea()->GetPaintHighlight());
    // The manager is a shared instance, so its step and active state are reset for the tests that
    // follow.
    workflow->SetWorkflowStepID(0);
    workflow->SetActive(false);
}

// ---------------------------------------------------------------- the horizontal scroll bar

TEST_F(ZoomArithmetic, TheScrollBarCountsThePaddedEndAndTheBaseInPixels) {
    auto& v = ShowAt(0.25, 600);
    auto bar = v.GetHorizontalScrollBar();
    // Ticks in one pixel: a quarter of a second at this zoom. The padded end is then 3720 * 4 =
    // 14880 pixels and the base 600 * 4 = 2400.
    const std::int64_t q = static_cast<std::int64_t>(kTicks / (1 / 0.25));
    EXPECT_EQ(bar->GetPixelTicks(), q);
    EXPECT_EQ(bar->GetScrollMaximum(), Sec(3720).GetTicks() / q);
    EXPECT_EQ(bar->GetScrollPage(), v.GetContentWidth());
    EXPECT_EQ(bar->GetScrollLine(), v.GetContentWidth() / 10);
    EXPECT_EQ(bar->GetScrollBarPosition(), Sec(600).GetTicks() / q);
    // Zero means that positions are plain pixels and need no scaling.
    EXPECT_EQ(bar->GetRangeDivisor(), 0.0);
    // Setting the same range again does not re-send the parameters.
    const auto sent = bar->GetScrollParametersCount();
    // Only the base moves by a second, while zoom, end and page size stay the same.
    v.SetVisibleBaseTime(Sec(601), 0.25, true, false);
    EXPECT_EQ(bar->GetScrollParametersCount(), sent);
}

TEST_F(ZoomArithmetic, MovingTheThumbScrollsTheViewAndIgnoresEmptyMoves) {
    auto& v = ShowAt(0.25, 600);
    auto bar = v.GetHorizontalScrollBar();
    ZAF::ScrollHorizontalMessage m;
    m.event = ZAF::kScrollEvent_ThumbTrack;
    m.position = 1200;
    qorcore::messaging::BroadcastMessage(bar->GetStationID(), m);
    // Position 1200 at 0.25 s per pixel is 300 s.
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(300));
    // Position 40 would be 10 s, so the base would visibly change if this event were not ignored.
    // The negative position that follows must be ignored as well.
    m.event = ZAF::kScrollEvent_None;
    m.position = 40;
    qorcore::messaging::BroadcastMessage(bar->GetStationID(), m);
    m.event = ZAF::kScrollEvent_ThumbTrack;
    m.position = -4;
    qorcore::messaging::BroadcastMessage(bar->GetStationID(), m);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(300));
    // A real drag of the thumb goes the same way.
    const ZAF::Rect thumb = bar->GetThumbRect();
    ASSERT_FALSE(thumb.IsEmpty());
    const ZAF::Point grab{thumb.left + 2, 8};
    ZAF::EventInjector::MouseDown(*bar, grab);
    ZAF::EventInjector::MouseMove(*bar, ZAF::Point{grab.x + 100, 8});
    ZAF::EventInjector::MouseUp(*bar, ZAF::Point{grab.x + 100, 8});
    // Only the direction is checked, as the distance depends on how the thumb's travel scales to
    // the range. The next check makes sure that bar and view still agree.
    EXPECT_GT(v.GetVisibleBaseTime(), Sec(300));
    EXPECT_EQ(bar->GetScrollBarPosition(), v.GetVisibleBaseTime().GetTicks() / bar->GetPixelTicks());
}

TEST_F(ZoomArithmetic, ALongSequenceAtAFineZoomUsesARangeDivisor) {
    auto& v = ShowAt(0.25, 600);
    auto bar = v.GetHorizontalScrollBar();
    const double t = 1e-6;  // 254016 ticks a pixel: the padded end is 3.72e9 pixels
    // Set on the bar directly, because this zoom is finer than the 1/1200 that the view's limiter
    // allows.
    bar->SetVisibleRange(Sec(600), t, true);
    const double n = static_cast<double>(Sec(3720).GetTicks() / 254016);
    // 3.72e9 pixels do not fit a 32-bit position, so they are divided by about 1.732 to end at
    // 2147483646, one below the 32-bit maximum.
    const double r = n / 2147483646.0;
    EXPECT_DOUBLE_EQ(bar->GetRangeDivisor(), r);
    EXPECT_LE(bar->GetScrollMaximum(), 2147483646);
    EXPECT_EQ(bar->GetScrollMaximum(), static_cast<std::int32_t>(n / r + 0.5));
    // 600 s is 6e8 pixels, which scales to about 346368330. Adding 0.5 before the cast rounds to
    // the nearest position.
    EXPECT_EQ(bar->GetScrollBarPosition(), static_cast<std::int32_t>((Sec(600).GetTicks() / 254016) / r + 0.5));
    // Back to a coarse zoom, no divisor.
    bar->SetVisibleRange(Sec(600), 0.25, true);
    EXPECT_EQ(bar->GetRangeDivisor(), 0.0);
}

TEST_F(ZoomArithmetic, AScrollBarWithoutAUsableZoomNeverDividesByZero) {
    auto& v = ShowAt(0.25, 600);
    auto bar = v.GetHorizontalScrollBar();
    // 1e-300 is positive, but its ticks per pixel would be cut to 0, so a test for the sign alone
    // is not enough.
    for (double t : {0.0, -1.0, kNaN, 1e-300}) {
        bar->SetVisibleRange(Sec(600), t, true);
        // The changed width makes the bar work with the bad zoom a second time, through another
        // entry point.
        bar->SetContentWidth(bar->GetContentWidth() + 1);
        EXPECT_GE(bar->GetPixelTicks(), 1) << t;
        EXPECT_GE(bar->GetScrollMaximum(), 0) << t;
        EXPECT_LE(bar->GetScrollMaximum(), 2147483646) << t;
    }
}

}  // namespace
}  // namespace viewtest
