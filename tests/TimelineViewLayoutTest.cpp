/*
 * Checks where the timeline view puts its buttons, bars and track area, and how the header width
 * is bounded, stored and restored. A test sets the scale, language, markers or stored properties
 * it needs, lets the ViewTest fixture build the view, then compares bounds and widths with values
 * worked out from the design sizes. Markers and stored values that the first layout must see go in
 * before MakeShown; other tests change a view already shown and expect it laid out again. Two
 * parameterised suites run one body each over a table of cases.
 */
#include <cmath>
#include <limits>
#include <algorithm>
#include "BeatTrackViewArea.h"
#include "MarkerButton.h"
#include "HorizontalScrollBar.h"
#include "PreviewBarArea.h"
#include "TimeBarArea.h"
#include "TimelineViewTestSupport.h"
#include "TrackViewArea.h"
#include "ZoomSliderArea.h"

namespace viewtest {
namespace {

using ZAF::Rect;

// The name becomes part of the generated test name, so it must be unique in its table and hold
// only letters, digits and underscores.
struct LayoutCase {
    const char* name;
    int width;
    bool beatMarkers;
};

class TimelineViewLayout : public ViewTest, public ::testing::WithParamInterface<LayoutCase> {};

// The bottom row left to right: the marker button (20), the zoom slider (140) and the scroll
// bar, each cut back when the view is too narrow.
Rect BottomRowScrollBar(int w, int top) {
    // Room is what the 16 pixels at the right leave over. Width 800 gives 784, so 20 + 140 leave a
    // scroll bar 624 wide at x 160; width 100 gives 84, so the zoom slider shrinks to 64 and the
    // scroll bar to zero width at x 84.
    const int room = std::max(0, w - 16), marker = std::min(20, room), zoom = std::min(140, room - marker);
    return Rect::FromXYWH(marker + zoom, top, room - marker - zoom, 16);
}

// At scale 1: header 146, scroll bar 16, ruler 30, render-status bar 2, beat track 24.
TEST_P(TimelineViewLayout, StacksRulerBarsTrackAreaAndScrollBar) {
    const LayoutCase& c = GetParam();
    if (c.beatMarkers) AddBeatMarker(2.0);
    auto& v = MakeShown(c.width, 400);
    const int w = c.width;
    // Ruler and status bar give 30 + 2 = 32; a shown beat track adds its 24.
    const int top = c.beatMarkers ? 56 : 32;

    EXPECT_EQ(v.GetClassicViewButton().GetBounds(), Rect::FromXYWH(0, 0, 71, 30));
    EXPECT_EQ(v.GetAudioViewButton().GetBounds(), Rect::FromXYWH(71, 0, 71, 30));
    // The time bar reaches 3 pixels past the content on both sides: at width 800 it runs from 143
    // to 787 while the content runs from 146 to 784. A negative width, as at 100, is held at 0.
    EXPECT_EQ(v.GetTimeBarArea()->GetBounds(), Rect::FromXYWH(143, 0, std::max(0, w - 16 + 3 - 143), 30));
    EXPECT_EQ(v.GetPreviewBarArea()->GetBounds(), Rect::FromXYWH(146, 30, std::max(0, w - 16 - 146), 2));
    // The beat track keeps the same bounds while hidden, so its visibility has to be checked
    // separately.
    EXPECT_EQ(v.GetBeatTrackViewArea()->GetBounds(), Rect::FromXYWH(0, 32, w, 24));
    EXPECT_EQ(v.GetBeatTrackViewArea()->IsVisible(), c.beatMarkers);
    EXPECT_EQ(v.IsBeatTrackShown(), c.beatMarkers);
    EXPECT_EQ(v.GetTrackViewArea()->GetBounds(), Rect::FromXYWH(0, top, w, 400 - 16 - top));
    EXPECT_EQ(v.GetHorizontalScrollBar()->GetBounds(), BottomRowScrollBar(w, 384));
    EXPECT_EQ(v.GetMarkerButton()->GetBounds(), Rect::FromXYWH(0, 384, std::min(20, w - 16), 16));
    EXPECT_EQ(v.GetZoomSliderArea()->GetBounds(), Rect::FromXYWH(20, 384, std::min(140, w - 16 - 20), 16));

    // The content width handed on is the true one (never negative); the limiter has it too.
    const int content = std::max(0, w - 16 - 146);
    // Width 800 gives 638, 300 gives 138, and 100 would give -62, which becomes 0.
    EXPECT_EQ(v.GetContentWidth(), content);
    EXPECT_EQ(v.GetZoomLimiter()->GetScrollWidthInPixels(), content);
    EXPECT_EQ(v.GetHorizontalScrollBar()->GetContentWidth(), content);
    EXPECT_TRUE(v.IsSequenceInitialized());
}

INSTANTIATE_TEST_SUITE_P(Widths, TimelineViewLayout,
                         ::testing::Values(LayoutCase{"Wide", 800, false}, LayoutCase{"WideWithBeats", 800, true},
                                           LayoutCase{"Narrow", 300, false}, LayoutCase{"NarrowerThanHeader", 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, AddingAndRemovingTheLastBeatMarkerShowsAndHidesTheBeatTrack) {
    auto& v = MakeShown();
    EXPECT_EQ(v.GetTrackViewArea()->GetBounds().top, 32);
    AddBeatMarker(1.0);
    EXPECT_TRUE(v.IsBeatTrackShown());
    EXPECT_EQ(v.GetTrackViewArea()->GetBounds().top, 56);
    // The marker was added through a project action, so one undo removes it; the view has to
    // follow without being resized.
    ASSERT_TRUE(model.project->GetUndoJournal().Undo());
    EXPECT_FALSE(v.IsBeatTrackShown());
    EXPECT_EQ(v.GetTrackViewArea()->GetBounds().top, 32);
}

TEST_F(ViewTest, TheMinimumContentWidthIs370DesignPixelsSummedAfterScaling) {
    EXPECT_EQ(Vantrel::TimelineView::MinimumContentWidth(), 370);
    ZAF::SetViewScaleFactor(1.5f);
    EXPECT_EQ(Vantrel::TimelineView::MinimumContentWidth(), 255 + 180 + 120);
    ZAF::SetViewScaleFactor(1.33f);
    // The parts are 170, 120 and 80, each cut to whole pixels on its own. At 1.33 that makes 491,
    // while scaling the sum of 370 would make 492.
    EXPECT_EQ(Vantrel::TimelineView::MinimumContentWidth(), 226 + 159 + 106);
}

TEST_F(ViewTest, SizeBeforeTheFirstShowIsOnlyRecordedAndShowLaysOutFromTheClientRect) {
    auto& v = Make(800, 400);
    v.SetSize(ZAF::Size{640, 300});
    EXPECT_FALSE(v.AreSubViewsCreated());
    EXPECT_EQ(v.GetSize(), (ZAF::Size{640, 300}));
    v.Show(true);
    // The bar sits 16 above the recorded height, 300 - 16 = 284; the 800 by 400 passed to Make no
    // longer counts.
    EXPECT_EQ(v.GetHorizontalScrollBar()->GetBounds(), BottomRowScrollBar(640, 284));
    // Resizing the shown view lays it out again.
    v.SetBounds(Rect::FromXYWH(0, 0, 900, 500));
    EXPECT_EQ(v.GetHorizontalScrollBar()->GetBounds(), BottomRowScrollBar(900, 484));
    EXPECT_EQ(v.GetContentWidth(), 884 - 146);
}

TEST_F(ViewTest, GetSizeLimitsFollowsTheHeaderWidth) {
    auto& v = MakeShown();
    ZAF::Size minimum, maximum;
    v.GetSizeLimits(minimum, maximum);
    // The least width is the header plus 64, so it moves with the header: 146 gives 210 and 200
    // gives 264.
    EXPECT_EQ(minimum, (ZAF::Size{146 + 64, 174}));
    EXPECT_EQ(maximum, (ZAF::Size{0x7FFFFFFF, 0x7FFFFFFF}));
    v.AdjustHeaderWidth(200);
    v.GetSizeLimits(minimum, maximum);
    EXPECT_EQ(minimum.width, 264);
}

TEST_F(ViewTest, HideDestroysTheSubViewsAndTheNextShowRebuildsThem) {
    auto& v = MakeShown();
    v.Hide();
    EXPECT_FALSE(v.AreSubViewsCreated());
    EXPECT_FALSE(v.IsSequenceInitialized());
    // -1.0 is what the view reports while no sequence is initialised; the next show has to arrive
    // at 0.25 again.
    EXPECT_EQ(v.GetCurrentTimePerPixel(), -1.0);
    v.Show(true);
    EXPECT_TRUE(v.AreSubViewsCreated());
    EXPECT_EQ(v.GetTimeBarArea()->GetBounds(), Rect::FromXYWH(143, 0, 644, 30));
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);
}

TEST_F(ViewTest, AViewWithoutASequenceLaysOutEmptyWithADisabledScrollBar) {
    auto& v = Make(800, 400, false);
    v.Show(true);
    EXPECT_TRUE(v.AreSubViewsCreated());
    EXPECT_FALSE(v.GetHorizontalScrollBar()->IsEnabled());
    EXPECT_EQ(v.GetHorizontalScrollBar()->GetScrollMaximum(), 1);
    EXPECT_EQ(v.GetCurrentTimePerPixel(), -1.0);
    EXPECT_EQ(v.GetTrackViewArea()->GetBounds(), Rect::FromXYWH(0, 32, 800, 352));
}

// ---------------------------------------------------------------- header width restore

struct HeaderCase {
    const char* name;
    // An empty optional leaves the property unset, which is a different case from a stored zero.
    std::optional<int> storedWidth;
    std::optional<float> storedDpi;
    float scale;
    std::uint16_t language;
    int expected;
    std::optional<float> dpiAfter;  // the stored monitor scale afterwards
};

class HeaderWidthRestore : public ViewTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderWidthRestore, RescalesClampsAndWritesBackWhatWasMissing) {
    const HeaderCase& c = GetParam();
    // Scale, language and stored values must be in place before MakeShown, because the header
    // width is restored on the way to the first show.
    ZAF::SetViewScaleFactor(c.scale);
    KEL::SetPrimaryLanguageID(c.language);
    if (c.storedWidth) Store<std::int32_t>("TL.SQHeaderWidth", *c.storedWidth);
    if (c.storedDpi) Store<float>("TL.MonitorDPI", *c.storedDpi);
    auto& v = MakeShown();
    EXPECT_EQ(v.GetCurrentHeaderWidth(), c.expected);
    EXPECT_EQ(v.GetTrackViewArea()->GetHeaderWidth(), static_cast<std::uint32_t>(c.expected));
    if (c.dpiAfter) {
        EXPECT_FLOAT_EQ(Stored<float>("TL.MonitorDPI", -1.0f), *c.dpiAfter);
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A stored width is multiplied by the current scale over the stored one: 146 saved at 1.0 and
// opened at 1.5 gives 219, while a difference of 0.04 is ignored. The result is then held between
// 50 and 246 at scale 1. A usable stored scale stays as it was; a missing, zero or NaN one is
// replaced by the current scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderWidthRestore,
    ::testing::Values(
        HeaderCase{"FreshSequence", {}, {}, 1.0f, KEL::kLanguage_English, 146, 1.0f},
        HeaderCase{"FreshNonEnglish", {}, {}, 1.0f, KEL::kLanguage_German, 176, 1.0f},
        HeaderCase{"SavedAtOneOpenedAtOneAndAHalf", 146, 1.0f, 1.5f, KEL::kLanguage_English, 219, 1.0f},
        HeaderCase{"ScaleDifferenceBelowTheThreshold", 146, 1.0f, 1.04f, KEL::kLanguage_English, 146, 1.0f},
        HeaderCase{"NoMonitorScaleMeansDesignPixels", 100, {}, 1.5f, KEL::kLanguage_English, 150, 1.5f},
        HeaderCase{"TooNarrowIsRaised", 20, 1.0f, 1.0f, KEL::kLanguage_English, 50, {}},
        HeaderCase{"TooWideIsLowered", 400, 1.0f, 1.0f, KEL::kLanguage_English, 246, {}},
        HeaderCase{"NonEnglishKeepsTheUpperBound", 400, 1.0f, 1.0f, KEL::kLanguage_German, 246, {}},
        // A stored monitor scale of zero or NaN is not divided by: the width counts as design pixels.
        HeaderCase{"ZeroMonitorScale", 146, 0.0f, 1.5f, KEL::kLanguage_English, 219, 1.5f},
        HeaderCase{"NaNMonitorScale", 146, kNaN, 1.0f, KEL::kLanguage_English, 146, 1.0f},
        HeaderCase{"HugeWidth", 2000000000, 0.001f, 2.0f, KEL::kLanguage_English, 491, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, AdjustHeaderWidthClampsStoresAndLaysOutAgain) {
    auto& v = MakeShown();
    v.AdjustHeaderWidth(180);
    EXPECT_EQ(v.GetCurrentHeaderWidth(), 180);
    EXPECT_EQ(Stored<std::int32_t>("TL.SQHeaderWidth", 0), 180);
    // The ruler keeps its 3-pixel overlap, 180 - 3 = 177, and the button takes half of the header
    // less 4, (180 - 4) / 2 = 88.
    EXPECT_EQ(v.GetTimeBarArea()->GetBounds().left, 177);
    EXPECT_EQ(v.GetClassicViewButton().GetBounds().Width(), 88);
    v.AdjustHeaderWidth(10);
    EXPECT_EQ(v.GetCurrentHeaderWidth(), 50);
    // What is stored is the clamped 50, not the 10 asked for.
    EXPECT_EQ(Stored<std::int32_t>("TL.SQHeaderWidth", 0), 50);
    v.AdjustHeaderWidth(1000);
    EXPECT_EQ(v.GetCurrentHeaderWidth(), 246);
}

}  // namespace
}  // namespace viewtest
