// The tool manager: tool variants, cursors, and the zoom and hand gestures' arithmetic.
#include "InputTestSupport.h"
#include "TrackScrollBar.h"

namespace inputtest {
namespace {

using Vantrel::TimelineToolManager;
namespace Cursor = ZAF::Cursor;

TEST(ToolVariants, OnlyShiftAndAltMakeVariantsOfTheirTools) {
    constexpr ZAF::KeyModifiers kShift = ZAF::kModifierShift, kCtrl = ZAF::kModifierControl, kAlt = ZAF::kModifierAlt;
    struct Case {
        std::uint32_t tool;
        ZAF::KeyModifiers mods;
        std::uint32_t variant;
    };
    const Case cases[] = {
        {200, kShift, 201}, {202, kShift, 203}, {700, kShift, 701}, {800, kAlt, 801},
        {200, kAlt, 200},   {202, kCtrl, 202},  {700, kAlt, 700},   {700, kCtrl, 700},
        {800, kShift, 800}, {800, kCtrl, 800},  {800, kShift | kAlt, 801}, {700, kShift | kAlt, 701},
        {100, kShift, 100}, {100, kAlt, 100},   {900, kShift | kCtrl | kAlt, 900},
        {400, kShift, 400}, {1100, kAlt, 1100}, {140, kShift, 140},
    };
    TimelineToolManager tools(nullptr);
    for (const Case& c : cases) {
        tools.SetTool(c.tool);
        EXPECT_EQ(tools.GetToolVariant(c.mods), c.variant) << c.tool << " with " << int(c.mods);
        EXPECT_EQ(tools.GetToolVariant(0), c.tool);
    }
}

// What each tool shows over clips, edges and gaps is checked by hovering (DragTools); here only
// what a tool manager keeps of its own.
TEST(ToolCursors, TheSetCursorIsShownAndTheRefusedCursorIsNo) {
    TimelineToolManager tools(nullptr);
    EXPECT_EQ(tools.GetNotAllowedCursor(), Cursor::kNo);
    EXPECT_EQ(tools.GetCurrentCursor(), Cursor::kInvalid);
    tools.SetCursor(Cursor::kHand);
    EXPECT_EQ(tools.GetCurrentCursor(), Cursor::kHand);
    EXPECT_EQ(Cursor::Current(), Cursor::kHand);
}

// The area is 800 wide with a 100-pixel header: the time area is 800 - 100 - scroll bar wide.
class ZoomAndScroll : public InputFixture {
protected:
    TimelineToolManager& tools() { return controller().GetToolManager(); }
    int Width() const { return 800 - kHeaderWidth - Vantrel::TrackScrollBar::GetDefaultSize(); }
    // The time at the middle of the time area after the last range change.
    TickTime Middle() const {
        return range.lastStart + TickTime(static_cast<std::int64_t>(Width() * 0.5 * range.lastTimePerPixel *
                                                                    static_cast<double>(TickTime::kTicksPerSecond)));
    }
    static void ExpectNear(TickTime a, TickTime b) { EXPECT_LE(std::llabs((a - b).GetTicks()), 2) << a.GetTicks() << " vs " << b.GetTicks(); }
};

TEST_F(ZoomAndScroll, AZoomClickHalvesOrDoublesTheScaleAndCentresTheClickedTime) {
    area->SetVisibleTimeRange(Sec(10), kSecondsPerPixel, false);
    // Area x 300 is 200 pixels into the time area: 30 s.
    tools().ZoomAtPoint(ZAF::Point{300, 50}, 0, 800);
    ASSERT_EQ(range.calls, 1);
    EXPECT_DOUBLE_EQ(range.lastTimePerPixel, 0.05);
    EXPECT_TRUE(range.lastRedraw);
    ExpectNear(Middle(), Sec(30));
    // Any other code zooms out; the zoom limiter has the last word on the scale.
    range.maxTimePerPixel = 0.15;
    tools().ZoomAtPoint(ZAF::Point{300, 50}, 0, 801);
    EXPECT_DOUBLE_EQ(range.lastTimePerPixel, 0.15);
    ExpectNear(Middle(), Sec(30));
    tools().ZoomAtPoint(ZAF::Point{300, 50}, 0, 100);
    EXPECT_DOUBLE_EQ(range.lastTimePerPixel, 0.15);
    EXPECT_EQ(range.calls, 3);
}

TEST_F(ZoomAndScroll, TheZoomLimiterConstrainsTheNewStart) {
    range.minStart = TickTime(0);
    tools().ZoomAtPoint(ZAF::Point{kHeaderWidth, 50}, 0, 801);  // zooming out around 0 s
    EXPECT_EQ(range.lastStart, TickTime(0));
}

TEST_F(ZoomAndScroll, TheRubberBandFillsTheVisibleWidthWithTheDraggedRange) {
    for (bool backwards : {false, true}) {
        range = RecordingRangeControl{};
        // From 5 s to 25 s, in either direction.
        const ZAF::Point a{150, 40}, b{350, 90};
        tools().StartZoomMarquee(backwards ? b : a, 0);
        EXPECT_TRUE(area->IsMarqueeActive());
        tools().StartZoomMarquee(ZAF::Point{600, 10}, 0);  // a second start keeps the first
        tools().ContinueZoomMarquee(backwards ? a : b, 0);
        EXPECT_EQ(area->GetMarqueeCurrent(), backwards ? a : b);
        tools().EndZoomMarquee(backwards ? a : b, 0);
        EXPECT_FALSE(area->IsMarqueeActive());
        ASSERT_EQ(range.calls, 1);
        EXPECT_EQ(range.lastStart, Sec(5));
        EXPECT_DOUBLE_EQ(range.lastTimePerPixel, 20.0 / Width());
    }
}

TEST_F(ZoomAndScroll, ARubberBandWithoutExtentOrCancelledZoomsNothing) {
    tools().StartZoomMarquee(ZAF::Point{150, 40}, 0);
    tools().EndZoomMarquee(ZAF::Point{150, 90}, 0);  // the same time
    tools().StartZoomMarquee(ZAF::Point{150, 40}, 0);
    tools().CancelZoomMarquee();
    EXPECT_FALSE(area->IsMarqueeActive());
    tools().EndZoomMarquee(ZAF::Point{400, 90}, 0);  // no band running
    EXPECT_EQ(range.calls, 0);
}

TEST_F(ZoomAndScroll, TheHandKeepsThePressedTimeUnderThePointer) {
    area->SetVisibleTimeRange(Sec(10), kSecondsPerPixel, false);
    tools().ContinueHandDrag(ZAF::Point{250, 50}, 0);  // not started
    EXPECT_EQ(range.calls, 0);
    tools().StartHandDrag(ZAF::Point{200, 50}, 0);
    tools().ContinueHandDrag(ZAF::Point{230, 80}, 0);
    EXPECT_EQ(range.lastStart, Sec(7));
    EXPECT_DOUBLE_EQ(range.lastTimePerPixel, kSecondsPerPixel);
    // The view moved, but the drag measures from its start.
    area->SetVisibleTimeRange(Sec(7), kSecondsPerPixel, false);
    tools().StartHandDrag(ZAF::Point{0, 0}, 0);  // ignored while dragging
    tools().ContinueHandDrag(ZAF::Point{150, 80}, 0);
    EXPECT_EQ(range.lastStart, Sec(15));
    tools().EndHandDrag();
    tools().ContinueHandDrag(ZAF::Point{100, 80}, 0);
    EXPECT_EQ(range.calls, 2);
}

TEST_F(ZoomAndScroll, ThePointerTimeIsMeasuredFromTheHeader) {
    area->SetVisibleTimeRange(Sec(3), kSecondsPerPixel, false);
    TickTime t;
    tools().PointToTime(ZAF::Point{kHeaderWidth + 45, 0}, t);
    EXPECT_EQ(t, Sec(7.5));
}

}  // namespace
}  // namespace inputtest
