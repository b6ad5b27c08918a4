// The zoom slider's power curve between the limiter's zoom factors, its inverse, and the
// slider's and the marker button's mouse states.
#include <cmath>

#include "MarkerButton.h"
#include "QV/MarkerActions.h"
#include "TK/IMarkers.h"
#include "TimelineViewTestSupport.h"
#include "ZAF/EventInjector.h"
#include "ZoomSliderArea.h"

namespace viewtest {
namespace {

// Checks that slider positions, the view's zoom and the thumb agree in both directions, and that
// presses, drags and releases leave the slider and the marker button in the right state. Some
// tests go through Make, which puts a separate slider area on a shown view; others use the area or
// the marker button that the view itself owns. Mouse input comes from the injector, and results
// are read back as time per pixel, thumb position or marker count. A zoom factor is the reciprocal
// of time per pixel, so the larger factor is the finer zoom.
class ZoomSliderTest : public ViewTest {
protected:
    std::unique_ptr<Vantrel::ZoomSliderArea> area;
    // An area 23 + 213 + 23 pixels wide: the slider's range is 200.
    Vantrel::ZoomSliderArea& Make() {
        Lengthen(60);
        auto& v = MakeShown(900, 400);
        // The area gets the view's own limiter, so the factors and exponent that a test asks of
        // that limiter are the ones the slider should follow.
        area = std::make_unique<Vantrel::ZoomSliderArea>(&v, v.GetZoomLimiter());
        area->Create(ZAF::Rect::FromXYWH(0, 300, 23 + 213 + 23, 20));
        area->SetNotifier(v.GetNotifier());
        area->SetSequence(InterfaceRef<qorcore::classref::Unknown>(Sequence()));
        return *area;
    }
    void TearDown() override {
        // The area was built on a raw pointer to the view, so it goes before the base fixture
        // tears down.
        area.reset();
        ViewTest::TearDown();
    }
};

TEST_F(ZoomSliderTest, TheCurveRunsFromTheFirstFactorToTheSecondAndBack) {
    auto& a = Make();
    double first = 0, second = 0;
    view->GetZoomLimiter()->CalculateZoomFactors(first, second);
    // Asked for with the same range that ZoomAt gets below, so that both describe one curve.
    const double k = view->GetZoomLimiter()->GetSliderExponent(200);
    struct Case {
        std::int32_t position;
        double zoom;
    };
    // A position p should give (second - first) * (p / 200)^k + first. The ends give the two
    // factors themselves; 100 is half the range, hence 0.5, and 20 is a tenth of it, hence 0.1.
    const Case cases[] = {{0, first}, {200, second}, {100, (second - first) * std::pow(0.5, k) + first},
                          {20, (second - first) * std::pow(0.1, k) + first}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(a.ZoomAt(c.position, 200), c.zoom) << c.position;
        // The inverse: the zoom set elsewhere puts the thumb back.
        a.SetVisibleRange(TickTime(0), 1.0 / c.zoom);
        std::int32_t p = 0, r = 0;
        // The thumb must return to the very position the zoom came from, so the inverse has to
        // round: a computed 19.9999 still has to give 20.
        a.GetSlider().GetPositionAndRange(p, r);
        EXPECT_EQ(r, 200);
        EXPECT_EQ(p, c.position) << c.position;
    }
}

TEST_F(ZoomSliderTest, DraggingTheThumbZoomsTheViewAndSamePositionsSendNothing) {
    auto& a = Make();
    auto& slider = a.GetSlider();
    int changes = 0;
    // Counts the messages of the slider's station, so a position sent twice would show in the
    // number.
    struct Counter : qorcore::messaging::Listener {
        int* n;
        void ReceiveMessage(const qorcore::messaging::Message&) override { ++*n; }
    } counter;
    counter.n = &changes;
    qorcore::messaging::AddListener(slider.GetStationID(), &counter);
    // A press at the far left: the thumb at 0, the coarsest zoom.
    ZAF::EventInjector::MouseDown(slider, ZAF::Point{0, 5});
    EXPECT_TRUE(slider.IsDragging());
    double first = 0, second = 0;
    view->GetZoomLimiter()->CalculateZoomFactors(first, second);
    EXPECT_NEAR(view->GetTimePerPixel(), 1.0 / first, 1e-9);
    EXPECT_EQ(changes, 1);
    ZAF::EventInjector::MouseMove(slider, ZAF::Point{3, 5});  // still clamped to 0
    EXPECT_EQ(changes, 1);
    ZAF::EventInjector::MouseMove(slider, ZAF::Point{206 + 50, 5});  // beyond the right end
    std::int32_t p = 0, r = 0;
    slider.GetPositionAndRange(p, r);
    EXPECT_EQ(p, r);
    EXPECT_NEAR(view->GetTimePerPixel(), 1.0 / second, 1e-12);
    ZAF::EventInjector::MouseUp(slider, ZAF::Point{206 + 50, 5});
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_TRUE(slider.IsRolledOver());
    // One message for the press and one for the jump to the right end; the release adds none.
    EXPECT_EQ(changes, 2);
}

TEST_F(ZoomSliderTest, TheMarkerButtonKnowsAPressAndADragOnlyWhilePressed) {
    Make();
    Vantrel::MarkerButton button(view.get(), 1234);
    ZAF::ThemeButton::Info info;
    ASSERT_TRUE(button.CreateThemeButton(info, ZAF::Rect::FromXYWH(0, 340, 30, 20)));
    ZAF::EventInjector::MouseMove(button, ZAF::Point{5, 5});
    EXPECT_FALSE(button.IsDragged()) << "a move with the button up";
    ZAF::EventInjector::MouseDown(button, ZAF::Point{5, 5});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(button.HasMouseCapture());
    // The button is 30 pixels wide, so x = 40 lies outside it; with the button still held this
    // counts as a drag.
    ZAF::EventInjector::MouseMove(button, ZAF::Point{40, 5});
    EXPECT_TRUE(button.IsDragged());
    ZAF::EventInjector::MouseUp(button, ZAF::Point{40, 5});
    EXPECT_FALSE(button.IsDragged());
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FALSE(button.HasMouseCapture());
}


// The view's own bottom row: its slider zooms the view, a zoom from anywhere else moves the
// thumb, and the buttons around it zoom by one step.
TEST_F(ZoomSliderTest, TheViewsSliderZoomsTheViewAndFollowsAZoomSetElsewhere) {
    Lengthen(60);
    auto& v = MakeShown(900, 400);
    // The null test comes first, and a failed assertion leaves the test before the area is used.
    ASSERT_TRUE(v.GetZoomSliderArea() && v.GetZoomSliderArea()->IsEnabled());
    auto& slider = v.GetZoomSliderArea()->GetSlider();
    std::int32_t p = 0, r = 0;
    slider.GetPositionAndRange(p, r);
    // 140 - 46 - 13 = 81, the same deductions that turn 23 + 213 + 23 into 200 in Make.
    ASSERT_EQ(r, 140 - 2 * 23 - 13);
    double first = 0, second = 0;
    v.GetZoomLimiter()->CalculateZoomFactors(first, second);
    const double k = v.GetZoomLimiter()->GetSliderExponent(r);
    // Solves the power curve for the position. Adding 0.5 before the cast rounds to the nearest
    // pixel: half of a range of 81 is 40.5 and becomes 41. The clamp keeps the result between 0
    // and the range.
    auto thumbFor = [&](double timePerPixel) {
        const double f = std::pow((1.0 / timePerPixel - first) / (second - first), 1.0 / k) * r + 0.5;
        return std::clamp(static_cast<std::int32_t>(f), 0, r);
    };
    EXPECT_EQ(p, thumbFor(v.GetTimePerPixel())) << "the thumb starts at the view's zoom";

    // The x of an event is the wanted position plus 6: with a range of 81 the press at 46 aims at
    // 40, and the move to 87 at the end, 81.
    ZAF::EventInjector::MouseDown(slider, ZAF::Point{6 + r / 2, 5});
    ZAF::EventInjector::MouseMove(slider, ZAF::Point{6 + r, 5});
    ZAF::EventInjector::MouseUp(slider, ZAF::Point{6 + r, 5});
    EXPECT_NEAR(v.GetTimePerPixel(), 1.0 / second, 1e-12) << "the far right is the finest zoom";
    slider.GetPositionAndRange(p, r);
    EXPECT_EQ(p, r);

    // A zoom out by command puts the thumb where that zoom lies on the curve.
    ASSERT_TRUE(v.ObeyCommand(ZAF::Command(ZAF::FourCC("ZmOt"))));
    slider.GetPositionAndRange(p, r);
    EXPECT_LT(p, r);
    EXPECT_EQ(p, thumbFor(v.GetTimePerPixel()));

    // The buttons send the zoom commands up the view's chain.
    const double before = v.GetTimePerPixel();
    auto& in = v.GetZoomSliderArea()->GetZoomInButton();
    ZAF::EventInjector::MouseDown(in, ZAF::Point{5, 5});
    ZAF::EventInjector::MouseUp(in, ZAF::Point{5, 5});
    EXPECT_LT(v.GetTimePerPixel(), before);
    auto& out = v.GetZoomSliderArea()->GetZoomOutButton();
    ZAF::EventInjector::MouseDown(out, ZAF::Point{5, 5});
    ZAF::EventInjector::MouseUp(out, ZAF::Point{5, 5});
    // One step out must undo one step in, back to the same time per pixel.
    EXPECT_DOUBLE_EQ(v.GetTimePerPixel(), before);
}

TEST_F(ZoomSliderTest, TheViewsMarkerButtonSetsASequenceMarkerAtThePlayheadAsOneStep) {
    Lengthen(60);
    auto& v = MakeShown(900, 400);
    v.SetPlayerPosition(Sec(7));
    auto& button = *v.GetMarkerButton();
    // Taken once, before the first click; the counts after each click and after the undo all read
    // this same object.
    const auto markers = InterfaceRef<TK::IMarkerOwner>(Sequence())->GetMarkers();
    ZAF::EventInjector::MouseDown(button, ZAF::Point{5, 5});
    ZAF::EventInjector::MouseUp(button, ZAF::Point{5, 5});
    // An assertion, because front() on an empty list is undefined.
    ASSERT_EQ(QV::MarkerActions::GetNumberOfMarkers(markers), 1u);
    EXPECT_EQ(QV::MarkerActions::GetMarkers(markers).front()->GetTime(), Sec(7));
    // A release away from the button is no click.
    v.SetPlayerPosition(Sec(9));
    ZAF::EventInjector::MouseDown(button, ZAF::Point{5, 5});
    ZAF::EventInjector::MouseMove(button, ZAF::Point{300, -200});
    ZAF::EventInjector::MouseUp(button, ZAF::Point{300, -200});
    EXPECT_EQ(QV::MarkerActions::GetNumberOfMarkers(markers), 1u);
    // A single undo has to bring the count from 1 to 0. That also shows that the abandoned press
    // left no step of its own on top of the journal.
    ASSERT_TRUE(model.project->GetUndoJournal().Undo());
    EXPECT_EQ(QV::MarkerActions::GetNumberOfMarkers(markers), 0u);
}

TEST_F(ZoomSliderTest, WithoutASequenceTheSliderTakesNoInput) {
    // Qualified because the fixture's own Make hides the base one; the false asks for a view
    // without a sequence.
    auto& v = ViewTest::Make(800, 400, false);
    v.Show(true);
    ASSERT_TRUE(v.GetZoomSliderArea());
    EXPECT_FALSE(v.GetZoomSliderArea()->IsEnabled());
    EXPECT_FALSE(v.GetZoomSliderArea()->GetZoomInButton().IsVisible());
}

}  // namespace
}  // namespace viewtest
