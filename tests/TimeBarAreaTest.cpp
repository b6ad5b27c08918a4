// The time ruler bound to a sequence: what binding sets on the control, and the gestures the
// control reports turned into edits of the model (playhead, in/out, work area, markers), with
// their snapping and undo.
#include <cmath>
#include "BeatTrackViewArea.h"
#include "RUV/SequenceTimeLimits.h"
#include "QV/ExecuteAction.h"
#include "QV/MarkerActions.h"
#include "QV/SequenceAlignment.h"
#include "QV/SequencePointActions.h"
#include "RUV/SequencePlayer.h"
#include "TimeBarArea.h"
#include "TimelineViewTestSupport.h"
#include "TrackViewArea.h"
#include "YM/PlaybackEngine.h"
#include "ZAF/EventInjector.h"
#include "ZAF/TimeBarMessages.h"

namespace viewtest {
namespace {

namespace SA = QV::SequenceActions;
using MarkerRef = InterfaceRef<TK::IMarker>;


class RulerTest : public ViewTest {
protected:
    Vantrel::TimeBarArea* ruler = nullptr;
    qormediatypes::FrameRate kRate;

    void Show(double secondsPerPixel = 0.1) {
        Lengthen(60);
        Store<double>("TL.SQTimePerPixel", secondsPerPixel);
        Store<TickTime>("TL.SQVisibleBaseTime", TickTime(0));
        auto& v = MakeShown(900, 400);
        ruler = v.GetTimeBarArea().get();
        ASSERT_TRUE(ruler);
        kRate = Sequence()->GetVideoFrameRate();
    }
    void SetSnapping(bool on) { view->SetSnappingState(on); }
    // A point on one of the ruler's rows at a time.
    ZAF::Point At(TickTime t, int row) const {
        const auto rows = ruler->GetRows();
        const int ys[] = {rows.markerTop + 2, (rows.markerBottom + rows.labelBottom) / 2, (rows.labelBottom + rows.inOutBottom) / 2,
                          (rows.inOutBottom + rows.workBottom) / 2};
        return ZAF::Point{static_cast<int>(std::lround(ruler->TimeToX(t))), ys[row]};
    }
    // The frame-aligned time the ruler takes from the point of a time.
    TickTime Taken(TickTime t) const { return kRate.AlignToFrame(ruler->XToTime(At(t, 0).x)); }
    void Drag(TickTime from, TickTime to, int row, ZAF::KeyModifiers mods = 0) {
        ZAF::EventInjector::MouseDown(*ruler, At(from, row), ZAF::kMouseButtonLeft, mods);
        ZAF::EventInjector::MouseMove(*ruler, At((from + to) / 2, row), mods);
        ZAF::EventInjector::MouseMove(*ruler, At(to, row), mods);
        ZAF::EventInjector::MouseUp(*ruler, At(to, row), ZAF::kMouseButtonLeft, mods);
        qorcore::loop::UILoop::Instance().RunUntilIdle();
    }
    std::size_t Steps() const { return model.project->GetUndoJournal().GetUndoCount(); }
    bool Undo() { return QV::Undo(InterfaceRef<TK::IProject>(model.project)); }
    bool Redo() { return QV::Redo(InterfaceRef<TK::IProject>(model.project)); }
    InterfaceRef<TK::IMarkers> Markers() const { return InterfaceRef<TK::IMarkers>(&model.sequence->GetMarkersObject()); }
};

constexpr int kMarkerRow = 0, kLabelRow = 1, kInOutRow = 2, kWorkRow = 3;

TEST_F(RulerTest, BindingSetsLimitsMarksWorkAreaAndTheProjectsDisplays) {
    ASSERT_TRUE(SA::SetInOutPoint(Sequence(), Sec(2), Sec(9)));
    Show();
    EXPECT_EQ(ruler->GetTimeMin(), TickTime(0));
    EXPECT_EQ(ruler->GetTimeMax(), Vantrel::TimeBarArea::ComputeTimeMax(Sequence()));
    EXPECT_EQ(ruler->GetMarkIn(), Sec(2));
    EXPECT_EQ(ruler->GetMarkOut(), Sec(9));
    EXPECT_EQ(ruler->GetWorkIn(), SA::GetWorkInPoint(Sequence()));
    EXPECT_TRUE(ruler->GetMarkers() == Markers());
    EXPECT_TRUE(ruler->GetPlayer());
    // Time max: end plus padding, capped at the largest timecode unless the end lies beyond it.
    const auto padding = TickTime::FromSeconds(RUV::kTimePaddingAtEndOfSequence);
    const auto limit = TickTime::FromSeconds(RUV::kMaximumTimecodeValue);
    EXPECT_EQ(Vantrel::TimeBarArea::ComputeTimeMax({}), padding);
    // Never lowered by an update.
    ruler->SetTimeMax(limit);
    ruler->UpdateTimeMax();
    EXPECT_EQ(ruler->GetTimeMax(), limit);
    // Unbinding keeps what is shown and lets go of the player.
    ruler->SetSequence({});
    EXPECT_FALSE(ruler->GetPlayer());
    EXPECT_EQ(ruler->GetMarkIn(), Sec(2));
    // The audio display follows a non-zero frame alignment.
    ruler->SetTimecodeDisplayMode(1);
    EXPECT_TRUE(ruler->IsAudioTimecodeDisplayUsed());
    ruler->SetTimecodeDisplayMode(0);
    EXPECT_FALSE(ruler->IsAudioTimecodeDisplayUsed());
}

TEST_F(RulerTest, APlayheadDragScrubsTheFrameAlignedPlayerAndSnapsOnlyWithShift) {
    Show();
    SetSnapping(true);
    ASSERT_TRUE(QV::MarkerActions::AddMarker(Markers(), TK::MarkerKind::kSequence, Sec(10)));
    const std::size_t steps = Steps();
    // 10.3 s without Shift: no snap to the marker 3 pixels away; the frame's start.
    ZAF::EventInjector::MouseDown(*ruler, At(Sec(5), kLabelRow));
    EXPECT_TRUE(ruler->IsScrubbing());
    ZAF::EventInjector::MouseUp(*ruler, At(TickTime::FromSeconds(10.3), kLabelRow));
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_FALSE(ruler->IsScrubbing());
    const TickTime unsnapped = view->GetSequencePlayer()->GetCurrentPosition();
    EXPECT_TRUE(kRate.IsAligned(unsnapped));
    EXPECT_NEAR(unsnapped.GetSeconds(), 10.3, 0.05);
    EXPECT_EQ(ruler->GetTime(), unsnapped);
    EXPECT_EQ(view->GetCurrentTime(), unsnapped);
    // With Shift it snaps to the marker within 12 pixels.
    Drag(Sec(5), TickTime::FromSeconds(10.5), kLabelRow, ZAF::kModifierShift);
    EXPECT_EQ(view->GetSequencePlayer()->GetCurrentPosition(), Sec(10));
    EXPECT_TRUE(ruler->GetSnapFeedback().empty()) << "the release clears the feedback";
    EXPECT_EQ(Steps(), steps) << "the playhead is no step of the journal";
}

TEST_F(RulerTest, InAndOutDragsAreOneStepEachFrameAlignedAndNeverInverted) {
    Show();
    ASSERT_TRUE(SA::SetInOutPoint(Sequence(), Sec(10), Sec(20)));
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    const std::size_t steps = Steps();
    // The out thumb to 25.04 s: the frame's start, one step.
    Drag(Sec(20), TickTime::FromSeconds(25.04), kInOutRow);
    EXPECT_EQ(SA::GetOutPoint(Sequence()), Taken(TickTime::FromSeconds(25.04)));
    EXPECT_EQ(Steps(), steps + 1);
    modeltest::ExpectConsistent(model.project);
    // The in thumb dragged past the out point stops at it.
    const TickTime out = SA::GetOutPoint(Sequence());
    Drag(Sec(10), Sec(40), kInOutRow);
    EXPECT_EQ(SA::GetInPoint(Sequence()), out);
    EXPECT_EQ(ruler->GetMarkIn(), out);
    EXPECT_FALSE(ruler->HasInOutActor());
    // Undo takes each drag back whole; redo repeats it.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(SA::GetInPoint(Sequence()), Sec(10));
    EXPECT_EQ(ruler->GetMarkIn(), Sec(10));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(SA::GetOutPoint(Sequence()), Sec(20));
    ASSERT_TRUE(Redo());
    EXPECT_EQ(SA::GetOutPoint(Sequence()), out);
    modeltest::ExpectConsistent(model.project);
    // The bar moves both, keeping the length.
    Drag(Sec(15), Sec(17), kInOutRow);
    EXPECT_EQ(SA::GetInPoint(Sequence()), Sec(10) + Taken(Sec(17)) - Taken(Sec(15)));
    EXPECT_EQ(SA::GetOutPoint(Sequence()) - SA::GetInPoint(Sequence()), out - Sec(10));
}

TEST_F(RulerTest, ARulerDestroyedInAnInOutDragPutsThePointsBack) {
    Show();
    ASSERT_TRUE(SA::SetInOutPoint(Sequence(), Sec(10), Sec(20)));
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    ZAF::EventInjector::MouseDown(*ruler, At(Sec(20), kInOutRow));
    ZAF::EventInjector::MouseMove(*ruler, At(Sec(30), kInOutRow));
    EXPECT_EQ(SA::GetOutPoint(Sequence()), Taken(Sec(30))) << "the drag is previewed in the model";
    const std::size_t steps = Steps();
    view.reset();
    EXPECT_EQ(SA::GetOutPoint(Sequence()), Sec(20));
    EXPECT_EQ(Steps(), steps);
}

// Each drag snaps its own kind and shows the edges of the other kinds (its mask).
TEST_F(RulerTest, EachDragSnapsItsKindAndShowsTheOtherKinds) {
    Show();
    SetSnapping(true);
    ASSERT_TRUE(SA::SetInOutPoint(Sequence(), Sec(10), Sec(20)));
    ASSERT_TRUE(QV::MarkerActions::AddMarker(Markers(), TK::MarkerKind::kSequence, Sec(30)));
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    auto kindsShown = [&] {
        std::uint32_t kinds = 0;
        for (const auto& e : ruler->GetSnapFeedback()) kinds |= e.GetKind();
        return kinds;
    };
    // The out thumb moving near the marker snaps to it and shows it.
    ZAF::EventInjector::MouseDown(*ruler, At(Sec(20), kInOutRow));
    ZAF::EventInjector::MouseMove(*ruler, At(TickTime::FromSeconds(30.3), kInOutRow));
    EXPECT_EQ(ruler->GetMarkOut(), Sec(30));
    EXPECT_EQ(kindsShown() & ~151u, 0u);
    EXPECT_NE(kindsShown() & 2u, 0u);
    ZAF::EventInjector::MouseUp(*ruler, At(TickTime::FromSeconds(30.3), kInOutRow));
    EXPECT_TRUE(ruler->GetSnapFeedback().empty());
    EXPECT_EQ(SA::GetOutPoint(Sequence()), Sec(30));
    // The marker dragged near the in point snaps there; its feedback leaves markers out.
    const MarkerRef marker = QV::MarkerActions::GetMarker(Markers(), Sec(30));
    ZAF::EventInjector::MouseDown(*ruler, At(Sec(30), kMarkerRow));
    ZAF::EventInjector::MouseMove(*ruler, At(TickTime::FromSeconds(10.2), kMarkerRow));
    EXPECT_EQ(marker->GetTime(), Sec(10));
    EXPECT_EQ(kindsShown() & ~213u, 0u);
    ZAF::EventInjector::MouseUp(*ruler, At(TickTime::FromSeconds(10.2), kMarkerRow));
    EXPECT_EQ(marker->GetTime(), Sec(10));
    // With snapping off nothing snaps: the work area's end goes where it is dropped.
    SetSnapping(false);
    Drag(SA::GetWorkOutPoint(Sequence()), TickTime::FromSeconds(10.2), kWorkRow);
    EXPECT_EQ(SA::GetWorkOutPoint(Sequence()), Taken(TickTime::FromSeconds(10.2)));
    EXPECT_TRUE(QV::SequenceActions::GetWorkBarAdjustedValue(Sequence()));
}

TEST_F(RulerTest, AMarkerIsNeverDroppedOntoAnotherAndItsDragIsOneStep) {
    Show();
    ASSERT_TRUE(QV::MarkerActions::AddMarker(Markers(), TK::MarkerKind::kSequence, Sec(10)));
    ASSERT_TRUE(QV::MarkerActions::AddMarker(Markers(), TK::MarkerKind::kSequence, Sec(20)));
    const MarkerRef first = QV::MarkerActions::GetMarker(Markers(), Sec(10));
    const std::size_t steps = Steps();
    Drag(Sec(10), Sec(20), kMarkerRow);
    // The drag passes 15 s and ends on the other marker: it stays where its last step left it.
    const TickTime passed = first->GetTime();
    EXPECT_EQ(passed, kRate.AlignToFrame(Sec(10) + Taken(Sec(15)) - Taken(Sec(10))));
    Drag(first->GetTime(), Sec(33), kMarkerRow);
    EXPECT_EQ(first->GetTime(), kRate.AlignToFrame(passed + Taken(Sec(33)) - Taken(passed)));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(first->GetTime(), passed);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(first->GetTime(), Sec(10));
    EXPECT_EQ(Steps(), steps);
    modeltest::ExpectConsistent(model.project);
}

TEST_F(RulerTest, AWorkBarDoubleClickTakesTheViewOrTheSequenceAndNeverInverts) {
    Show(0.05);  // 0 to about 42 s in view, the sequence 60 s long
    const ZAF::Point bar = At(Sec(5), kWorkRow);
    ZAF::EventInjector::DoubleClick(*ruler, bar, ZAF::kMouseButtonLeft, ZAF::kModifierControl);
    EXPECT_EQ(SA::GetWorkInPoint(Sequence()), TickTime(0));
    EXPECT_EQ(SA::GetWorkOutPoint(Sequence()), Sequence()->GetEndTime());
    // Scrolled to 30 s: from one frame after the view's start to its right edge.
    view->SetVisibleBaseTime(Sec(30), 0.05, true, false);
    ZAF::EventInjector::DoubleClick(*ruler, bar);
    EXPECT_EQ(SA::GetWorkInPoint(Sequence()), kRate.AlignToFrame(Sec(30) + kRate.FrameDuration()));
    EXPECT_EQ(SA::GetWorkOutPoint(Sequence()), Sequence()->GetEndTime()) << "the sequence ends inside the scrolled view";
    // A view that starts after the sequence's end leaves the work area alone.
    const TickTime in = SA::GetWorkInPoint(Sequence()), out = SA::GetWorkOutPoint(Sequence());
    view->SetVisibleBaseTime(Sec(70), 0.05, true, false);
    ZAF::EventInjector::DoubleClick(*ruler, bar);
    EXPECT_EQ(SA::GetWorkInPoint(Sequence()), in);
    EXPECT_EQ(SA::GetWorkOutPoint(Sequence()), out);
}

}  // namespace
}  // namespace viewtest
