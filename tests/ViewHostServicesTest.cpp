/*
 * Checks the services and controls a host view relies on: zoom and scroll limits, end-of-sequence
 * padding, a scroll bar, a theme button and a time ruler. The limit tests call plain functions and
 * objects and compare results with the policy constants. The control tests place each control in a
 * real window, drive it with injected mouse events or direct calls, and watch what it announces
 * through a listener on its station or a parent that records commands.
 */
#include <cmath>
#include <limits>
#include <vector>
#include "HostPolicy.h"
#include "RUV/SequenceTimeLimits.h"
#include "ZAF/EventInjector.h"
#include "ZAF/ScrollBar.h"
#include "ZAF/ScrollMessages.h"
#include "ZAF/ThemeButton.h"
#include "ZAF/TimeBarControl.h"
#include "ZAF/TimeBarMessages.h"
#include "ZAF/WindowImpl.h"
#include "ZAF/ZoomLimiter.h"
#include "gtest/gtest.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

namespace {

using qormediatypes::TickTime;
constexpr std::int64_t kSecond = TickTime::kTicksPerSecond;

TEST(ZoomLimiter, AlwaysAnswersAPositiveFiniteZoomWithinItsBounds) {
    ZAF::ZoomLimiter limiter;
    struct Case {
        double requested;
        double expected;
    };
    // NaN compares false with both bounds, so clamping alone could not place it; it gets the
    // default zoom, while the infinities go to the nearer bound.
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.25, 0.25},
        {0.0, host::policy::kMinSecondsPerPixel},
        {-4.0, host::policy::kMinSecondsPerPixel},
        {1e9, host::policy::kMaxSecondsPerPixel},
        {inf, host::policy::kMaxSecondsPerPixel},
        {-inf, host::policy::kMinSecondsPerPixel},
        {std::numeric_limits<double>::quiet_NaN(), host::policy::kDefaultSecondsPerPixel},
    };
    for (const auto& c : cases) {
        // Starts below the valid range, so a call that left it untouched would fail the check.
        double out = -1;
        limiter.ConstrainTimePerPixel(c.requested, out);
        EXPECT_DOUBLE_EQ(out, c.expected) << c.requested;
    }
    // Edits aligned to audio units allow a finer zoom.
    limiter.SetAudioFrameAlignment(1);
    double out = -1;
    limiter.ConstrainTimePerPixel(0.0, out);
    EXPECT_DOUBLE_EQ(out, host::policy::kMinSecondsPerPixelAudio);
    double zmin, zmax;
    limiter.CalculateZoomFactors(zmin, zmax);
    // Zoom factors are reciprocals of seconds per pixel, so the smallest factor comes from the
    // largest time per pixel.
    EXPECT_DOUBLE_EQ(zmin, 1.0 / host::policy::kMaxSecondsPerPixel);
    EXPECT_DOUBLE_EQ(zmax, 1.0 / host::policy::kMinSecondsPerPixelAudio);
}

TEST(ZoomLimiter, KeepsTheBaseBetweenZeroAndTheLastFullScreen) {
    ZAF::ZoomLimiter limiter;
    limiter.SetScrollWidthInPixels(100);
    limiter.SetTimeMax(TickTime(200 * kSecond));
    TickTime out;
    limiter.ConstrainVisibleBaseTime(TickTime(-5 * kSecond), 1.0, out);
    EXPECT_EQ(out, TickTime(0));
    limiter.ConstrainVisibleBaseTime(TickTime(50 * kSecond), 1.0, out);
    EXPECT_EQ(out, TickTime(50 * kSecond));
    // 100 pixels at 1 s each show 100 s, so in a 200 s sequence the last full screen starts at 100
    // s and a request for 150 s is pulled back to it.
    limiter.ConstrainVisibleBaseTime(TickTime(150 * kSecond), 1.0, out);
    EXPECT_EQ(out, TickTime(100 * kSecond));
    // Here the screen spans 1000 s against 200 s of content, which would put the last base below
    // zero; zero wins.
    limiter.ConstrainVisibleBaseTime(TickTime(150 * kSecond), 10.0, out);  // the screen holds it all
    EXPECT_EQ(out, TickTime(0));
    limiter.ConstrainVisibleBaseTime(qormediatypes::kTime_Invalid, 1.0, out);
    EXPECT_EQ(out, TickTime(0));
}

TEST(SequenceTimeLimits, PaddingStopsAtTheMaximumTimecode) {
    const TickTime pad = TickTime::FromSeconds(RUV::kTimePaddingAtEndOfSequence);
    const TickTime limit = TickTime::FromSeconds(RUV::kMaximumTimecodeValue);
    EXPECT_EQ(RUV::PaddedEndTime(TickTime(0)), pad);
    // One second short of the limit, the end gains only that second instead of the whole padding.
    EXPECT_EQ(RUV::PaddedEndTime(limit - TickTime(kSecond)), limit);
    // An end already past the limit comes back unchanged: the limit stops the padding but never
    // shortens the sequence.
    EXPECT_EQ(RUV::PaddedEndTime(limit + TickTime(kSecond)), limit + TickTime(kSecond));
}

// Listener for both scroll and work area messages. The cast gives null for other message types, so
// one catcher can serve either station.
struct Catcher : qorcore::messaging::Listener {
    std::vector<ZAF::ScrollHorizontalMessage> scrolls;
    int workArea = 0;
    void ReceiveMessage(const qorcore::messaging::Message& m) override {
        if (auto* s = qorcore::messaging::MessageCast<ZAF::ScrollHorizontalMessage>(m)) scrolls.push_back(*s);
        if (ZAF::IsWorkAreaMessage(m)) ++workArea;
    }
};

class HostControls : public ::testing::Test {
protected:
    ZAF::WindowImpl window;
    void SetUp() override { window.Create(ZAF::Rect::FromXYWH(0, 0, 400, 200)); }
    // The loop is shared by the whole process, so whatever the controls left in it is dropped
    // before the next test.
    void TearDown() override { qorcore::loop::UILoop::Instance().Reset(); }
};

TEST_F(HostControls, AScrollBarMovesSilentlyForTheProgramAndAnnouncesUserMoves) {
    ZAF::ScrollBar bar(&window, true);
    bar.Create(ZAF::Rect::FromXYWH(0, 184, 400, ZAF::ScrollBar::GetDefaultSize()));
    Catcher catcher;
    qorcore::messaging::AddListener(bar.GetStationID(), &catcher);
    bar.SetScrollParameters(0, 1000, 100, 10);
    bar.SetScrollBarPosition(5000, true);
    // The range ends at 1000 and a page is 100, so 5000 is held to 1000 - 100 = 900.
    EXPECT_EQ(bar.GetScrollBarPosition(), 900);  // the last position shows the last page
    bar.SetScrollBarPosition(200, true);
    EXPECT_TRUE(catcher.scrolls.empty());
    // A click after the thumb pages forward.
    const ZAF::Rect thumb = bar.GetThumbRect();
    // Aims 5 pixels to the right of the thumb, on the track. One page forward takes the position
    // from 200 to 300.
    ZAF::EventInjector::Click(bar, ZAF::Point{thumb.right + 5, 8});
    ASSERT_EQ(catcher.scrolls.size(), 1u);
    EXPECT_EQ(catcher.scrolls[0].event, ZAF::kScrollEvent_PageForward);
    EXPECT_EQ(catcher.scrolls[0].position, 300);
    // A disabled bar ignores the mouse.
    bar.Enable(false);
    ZAF::EventInjector::Click(bar, ZAF::Point{390, 8});
    EXPECT_EQ(catcher.scrolls.size(), 1u);
}

TEST_F(HostControls, AThemeButtonSendsItsCommandToItsParent) {
    // Records the commands that reach it and returns true, so they count as handled and go no
    // further.
    struct Parent : ZAF::WindowImpl {
        using WindowImpl::WindowImpl;
        std::vector<ZAF::CommandID> got;
        bool ObeyCommand(const ZAF::Command& c) override {
            got.push_back(c.GetID());
            return true;
        }
    } parent(&window);
    parent.Create(ZAF::Rect::FromXYWH(0, 0, 200, 40));
    ZAF::ThemeButton button(&parent, 1005, false, -1);
    ZAF::ThemeButton::Info info;
    info.normalImage = "E_AudioTab_N.png";
    info.toggles = true;
    // With this set, the click itself turns the button on, which IsOn confirms below.
    info.turnsOnWhenClicked = true;
    ASSERT_TRUE(button.CreateThemeButton(info, ZAF::Rect::FromXYWH(0, 0, 60, 30)));
    button.SetToggle(true);
    ZAF::EventInjector::Click(button, ZAF::Point{10, 10});
    EXPECT_EQ(parent.got, (std::vector<ZAF::CommandID>{1005}));
    EXPECT_TRUE(button.IsOn());
    // A press released outside the button sends nothing.
    ZAF::EventInjector::MouseDown(button, ZAF::Point{10, 10});
    // x = 100 lies beyond the button's 60 pixel width, so the release cancels the press.
    ZAF::EventInjector::MouseUp(button, ZAF::Point{100, 10});
    EXPECT_EQ(parent.got.size(), 1u);
}

TEST_F(HostControls, ATimeRulerMapsTimesToPixelsAndAnnouncesWorkAreaChanges) {
    ZAF::TimeBarControl ruler;
    ASSERT_TRUE(ruler.Create(&window, ZAF::Point{10, 0}, 300, false, true));
    // The caller gives position and width only; the height is the ruler's own.
    EXPECT_EQ(ruler.GetBounds(), ZAF::Rect::FromXYWH(10, 0, 300, ruler.Height()));
    ruler.SetTimePerPixel(0.5);
    ruler.SlideZoom(TickTime(100 * kSecond));
    // At 0.5 s per pixel, 110 s lies (110 - 100) / 0.5 = 20 pixels after the left inset, where the
    // base time of 100 s is drawn. XToTime must undo this exactly.
    EXPECT_DOUBLE_EQ(ruler.TimeToX(TickTime(110 * kSecond)), ruler.GetLeftInset() + 20.0);
    EXPECT_EQ(ruler.XToTime(ruler.GetLeftInset() + 20), TickTime(110 * kSecond));
    Catcher catcher;
    qorcore::messaging::AddListener(ruler.GetValueChangeStationID(), &catcher);
    ruler.SetWorkInOut(TickTime(0), TickTime(5 * kSecond));
    EXPECT_EQ(catcher.workArea, 0);
    // The third argument asks for the announcement; without it, as above, the change is silent.
    ruler.SetWorkInOut(TickTime(kSecond), TickTime(5 * kSecond), true);
    EXPECT_EQ(catcher.workArea, 1);
    EXPECT_EQ(ruler.GetWorkIn(), TickTime(kSecond));
    // Painting with no zoom, or a zoom that is no number, draws the background only.
    ruler.SetTimePerPixel(std::numeric_limits<double>::quiet_NaN());
    // Nothing is compared after these redraws; the test passes if both return.
    ruler.Redraw();
    ruler.SetTimePerPixel(1e-7);
    ruler.Redraw();
}

}  // namespace
