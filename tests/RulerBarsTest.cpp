// The render-status bar and the beat-marker track of a shown timeline view: what they draw
// from the model, and the beat markers dragged.
#include "BeatTrackViewArea.h"
#include "PreviewBarArea.h"
#include "QV/ExecuteAction.h"
#include "ResourceModule.h"
#include "QV/MarkerActions.h"
#include "TK/InsertTransitionAction.h"
#include "TK/TrackGroup.h"
#include "TK/TransitionTrackItem.h"
#include "TimelineColors.h"
#include "TimelineViewTestSupport.h"
#include "ZAF/EventInjector.h"
#include "ZAF/MenuUtils.h"
#include "qorcore/utility/Contract.h"

namespace viewtest {
namespace {

// Gives the timeline colour for an id with alpha forced to 255, so that it can be compared for
// equality with a pixel read back from a drawing context.
ZAF::Color Opaque(std::int32_t id) {
    const auto c = Vantrel::GetTimelineColor(id);
    return ZAF::Color{c.red, c.green, c.blue, 255};
}

// Fixes one scale for the tests below: at 0.1 s per pixel from time zero, pixel n stands for n /
// 10 seconds, so the pixel numbers in the expectations can be read as times.
class BarsTest : public ViewTest {
protected:
    // The scale and the base time are stored before the view is made, so it comes up with them.
    // The idle run lets pending work finish before a test looks at an area. Markers may be added
    // before or after this call, but columns and pixels mean something only after it.
    void Show() {
        Lengthen(60);
        Store<double>("TL.SQTimePerPixel", 0.1);
        Store<TickTime>("TL.SQVisibleBaseTime", TickTime(0));
        MakeShown(900, 400);
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    }
    // Redraws first, so the pixel reflects the bar's current state. Here x counts from time zero
    // with no header offset, unlike the columns of the beat strip.
    ZAF::Color BarPixel(int x) {
        auto bar = view->GetPreviewBarArea();
        bar->Redraw();
        return bar->GetDC().GetPixel(ZAF::Point{x, 0});
    }
    // Undo steps recorded so far. Tests compare it with an earlier reading, because the setup may
    // already have recorded some.
    std::size_t Steps() const { return model.project->GetUndoJournal().GetUndoCount(); }
    InterfaceRef<TK::IMarkers> Markers() const { return InterfaceRef<TK::IMarkers>(&model.sequence->GetMarkersObject()); }
};

TEST_F(BarsTest, TheRenderBarColoursEachStatusFromFrameAlignedEdges) {
    Show();
    auto bar = view->GetPreviewBarArea();
    const auto rate = Sequence()->GetVideoFrameRate();
    // Status 2 unrendered from 1 s, rendered from 3 s (starting inside a frame, it starts at
    // the previous one's end), disabled from 6 s, and a status the bar does not draw.
    auto info = std::make_shared<TK::WrappedPreviewInfoVector>(TK::WrappedPreviewInfoVector{
        {Sec(1), Sec(3), TK::kPreviewStatus_NeedsRender, 0},
        {Sec(3) - rate.FrameDuration() / 2, Sec(5) + rate.FrameDuration() / 3, TK::kPreviewStatus_NeedsRender, 1},
        {Sec(6), Sec(8), TK::kPreviewStatus_Disabled, 0},
        {Sec(9), Sec(12), 1, 0}});
    // The message is handed straight to the bar, without the model, so these entries need not
    // match any real transition and no idle run is needed before reading pixels.
    TK::PreviewStatusChangedMessage changed;
    changed.info = info;
    changed.start = Sec(0);
    changed.end = Sec(20);
    bar->ReceiveMessage(changed);
    EXPECT_EQ(BarPixel(5), Opaque(5029)) << "before 1 s: the background";
    EXPECT_EQ(BarPixel(15), Opaque(5032));
    EXPECT_EQ(BarPixel(29), Opaque(5032)) << "the rendered stretch does not reach back over it";
    EXPECT_EQ(BarPixel(31), Opaque(5031));
    // 4.9 s is still inside the rendered stretch, which ends a third of a frame after 5 s; 5.5 s,
    // checked next, lies in the gap before the disabled stretch begins at 6 s.
    EXPECT_EQ(BarPixel(49), Opaque(5031));
    EXPECT_EQ(BarPixel(55), Opaque(5029));
    EXPECT_EQ(BarPixel(70), Opaque(5045));
    EXPECT_EQ(BarPixel(100), Opaque(5029)) << "other statuses are not drawn";
    // A change entirely out of view is stored, not drawn.
    changed.start = Sec(500);
    changed.end = Sec(600);
    changed.info = std::make_shared<TK::WrappedPreviewInfoVector>();
    // 500 s to 600 s is far past the roughly 90 s that 900 pixels can show. The empty list still
    // replaces the four entries held until now.
    bar->ReceiveMessage(changed);
    EXPECT_TRUE(bar->GetPreviewInfo()->empty());
    // Refresh states: 4 takes only 1, 3 refuses 2.
    bar->SetRefreshState(4);
    bar->SetRefreshState(2);
    EXPECT_EQ(bar->RefreshState(), 4u);
    // State 1 has to come in between: from 4 the bar would refuse 3 as it refused 2.
    bar->SetRefreshState(1);
    bar->SetRefreshState(3);
    bar->SetRefreshState(2);
    EXPECT_EQ(bar->RefreshState(), 3u);
}

TEST_F(BarsTest, TransitionsNeedRenderingUntilMarkedRendered) {
    Show();
    auto transition = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Dissolve", TK::TransitionTiming{Sec(20), Sec(22), Sec(20)});
    // A second clip starting at 60 s gives the transition inserted next a cut to sit on, reaching
    // one second to each side of it.
    model.Place(TK::kMediaType_Video, 0, Sec(60), Sec(70));
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                  TK::InsertTransitionAction::Create(InterfaceRef<TK::Track>(&model.Track(TK::kMediaType_Video, 0)),
                                                                     TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Dissolve",
                                                                                                     TK::TransitionTiming{Sec(59), Sec(61), Sec(60)}))));
    (void)transition;
    // The bar learns of the new status through the loop, so its list is read only after an idle
    // run; the same holds after the SetRendered call below.
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    auto bar = view->GetPreviewBarArea();
    ASSERT_TRUE(bar->GetPreviewInfo());
    ASSERT_EQ(bar->GetPreviewInfo()->size(), 1u) << "the model announced the new status";
    EXPECT_EQ(bar->GetPreviewInfo()->front(), (TK::PreviewInfo{Sec(59), Sec(61), TK::kPreviewStatus_NeedsRender, 0}));
    // The rendered range overlaps the transition only from 60 s to 61 s. That splits the single
    // entry in two at 60 s, the later one carrying 1 as its last field, while 61 s to 70 s gets no
    // entry because no transition lies there.
    model.sequence->GetTrackGroupObject(TK::kMediaType_Video).SetRendered(Sec(60), Sec(70), true);
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    ASSERT_EQ(bar->GetPreviewInfo()->size(), 2u);
    EXPECT_EQ(bar->GetPreviewInfo()->back(), (TK::PreviewInfo{Sec(60), Sec(61), TK::kPreviewStatus_NeedsRender, 1}));
}

TEST_F(BarsTest, BeatMarkersAreDrawnDraggedAsOneStepAndTheirSnapLinesGoAtTheRelease) {
    AddBeatMarker(10);
    AddBeatMarker(20);
    // A marker of another kind, which the strip must leave out of its count of two.
    ASSERT_TRUE(QV::MarkerActions::AddMarker(Markers(), TK::MarkerKind::kSequence, Sec(30)));
    Show();
    view->SetSnappingState(true);
    auto beats = view->GetBeatTrackViewArea();
    ASSERT_TRUE(beats->IsVisible());
    EXPECT_EQ(beats->CountBeatMarkers(), 2);
    const auto first = QV::MarkerActions::GetBeatMarker(Markers(), Sec(10));
    ASSERT_TRUE(first);
    const int x = beats->MarkerColumn(first);
    // The strip's columns start after the track header and one more pixel; 10 s at 0.1 s per pixel
    // adds the 100.
    EXPECT_EQ(x, static_cast<int>(view->GetHeaderWidth()) + 1 + 100);
    beats->Redraw();
    const ZAF::Color drawn = beats->GetDC().GetPixel(ZAF::Point{x + 3, 2});
    EXPECT_NE(drawn, Opaque(5012)) << "the marker's image is drawn at its column";
    // Grabbed 2 pixels into the image and dragged near the clip's end at 60 s: it snaps there
    // and the tracks show the snap line until the release; one step.
    const std::size_t steps = Steps();
    ZAF::EventInjector::MouseDown(*beats, ZAF::Point{x + 2, 3});
    EXPECT_TRUE(beats->IsDragging());
    ZAF::EventInjector::MouseMove(*beats, ZAF::Point{x + 2 + 250, 3});
    // 498 pixels are 49.8 s, which would put the marker at 59.8 s. Snapping pulls it the last two
    // pixels to exactly 60 s, and the model already holds that time before the button is released.
    ZAF::EventInjector::MouseMove(*beats, ZAF::Point{x + 2 + 498, 3});
    EXPECT_EQ(first->GetTime(), Sec(60));
    EXPECT_FALSE(beats->GetSnapFeedback().empty());
    ZAF::EventInjector::MouseUp(*beats, ZAF::Point{x + 2 + 498, 3});
    EXPECT_FALSE(beats->IsDragging());
    EXPECT_TRUE(beats->GetSnapFeedback().empty()) << "the release takes the snap lines away";
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(model.project)));
    // Undo returns to the time before the press, not to the stop near 35 s made by the first move,
    // so all moves of one drag share a step.
    EXPECT_EQ(first->GetTime(), Sec(10));
    ASSERT_TRUE(QV::Redo(InterfaceRef<TK::IProject>(model.project)));
    EXPECT_EQ(first->GetTime(), Sec(60));
    // Dropped onto the other beat marker it stays where its last move left it, still one step.
    const auto second = QV::MarkerActions::GetBeatMarker(Markers(), Sec(20));
    const int x2 = beats->MarkerColumn(second);
    ZAF::EventInjector::MouseDown(*beats, ZAF::Point{x2, 3});
    ZAF::EventInjector::MouseMove(*beats, ZAF::Point{x2 + 50, 3});
    // The first move took the marker 50 pixels, from 20 s to 25 s. This one aims at 60 s, where
    // the redo has put the other marker; that time is taken, so 25 s remains.
    ZAF::EventInjector::MouseMove(*beats, ZAF::Point{beats->MarkerColumn(first), 3});
    ZAF::EventInjector::MouseUp(*beats, ZAF::Point{beats->MarkerColumn(first), 3});
    EXPECT_EQ(second->GetTime(), Sec(25));
    EXPECT_EQ(Steps(), steps + 2);
    modeltest::ExpectConsistent(model.project);
}

TEST_F(BarsTest, ASequenceWithoutBeatMarkersHidesTheStrip) {
    Show();
    auto beats = view->GetBeatTrackViewArea();
    EXPECT_EQ(beats->CountBeatMarkers(), 0);
    EXPECT_FALSE(beats->IsVisible());
    AddBeatMarker(4);
    // The strip's visibility follows the marker count only once the loop has run.
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_TRUE(beats->IsVisible());
    // An empty reference breaks the method's precondition and throws; it is not answered with
    // false.
    EXPECT_THROW(beats->IsBeatMarker({}), qorcore::utility::ContractException);
}


TEST_F(BarsTest, TheStripsMenuActsOnTheBeatMarkerUnderThePressAndTheReleaseDoesNothingMore) {
    AddBeatMarker(10);
    AddBeatMarker(20);
    Show();
    auto beats = view->GetBeatTrackViewArea();
    const auto second = QV::MarkerActions::GetBeatMarker(Markers(), Sec(20));
    const int x = beats->MarkerColumn(second);
    // The queued menu answers are shared by the whole process. Clearing them on entry and again on
    // scope exit keeps them from leaking between tests, even when an assertion leaves early. It
    // must be constructed before the Push below, which it would otherwise wipe.
    struct Answers {
        Answers() { ZAF::MenuAnswers::Clear(); }
        ~Answers() { ZAF::MenuAnswers::Clear(); }
    } answers;
    // The panel's menus, as the module entry provides them.
    if (!Vantrel::GetResourceModule()) {
        ZAF::Module::Ref module;
        ZAF::Module::Create(Vantrel::resources::kEmbeddedFiles, module);
        Vantrel::SetResourceModule(module);
    }
    // Queued ahead of the press, because the menu opens and is answered while MouseDown is still
    // running.
    ZAF::MenuAnswers::Push("Clear Beat Marker");
    const std::size_t steps = Steps();
    ZAF::EventInjector::MouseDown(*beats, ZAF::Point{x + 2, 3}, ZAF::kMouseButtonRight);
    EXPECT_EQ(ZAF::MenuAnswers::ShownMenus().size(), 1u) << "the strip's Beats menu";
    EXPECT_FALSE(ZAF::MenuAnswers::TakeProblem());
    ZAF::EventInjector::MouseUp(*beats, ZAF::Point{x + 2, 3}, ZAF::kMouseButtonRight);
    EXPECT_EQ(beats->CountBeatMarkers(), 1);
    EXPECT_EQ(QV::MarkerActions::GetBeatMarker(Markers(), Sec(20)), InterfaceRef<TK::IMarker>()) << "the one under the press";
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(ZAF::MenuAnswers::ShownMenus().size(), 1u) << "the release opens no second menu";
    // A right release while a marker is held with the left button leaves the drag going.
    const auto first = QV::MarkerActions::GetBeatMarker(Markers(), Sec(10));
    const int x1 = beats->MarkerColumn(first);
    // Pressed and released without a move, so the marker must still be at 10 s at the end. Only
    // the left release, the button that began the drag, finishes it.
    ZAF::EventInjector::MouseDown(*beats, ZAF::Point{x1 + 2, 3});
    ZAF::EventInjector::MouseUp(*beats, ZAF::Point{x1 + 2, 3}, ZAF::kMouseButtonRight);
    EXPECT_TRUE(beats->IsDragging());
    ZAF::EventInjector::MouseUp(*beats, ZAF::Point{x1 + 2, 3});
    EXPECT_FALSE(beats->IsDragging());
    EXPECT_EQ(first->GetTime(), Sec(10));
    modeltest::ExpectConsistent(model.project);
}

}  // namespace
}  // namespace viewtest
