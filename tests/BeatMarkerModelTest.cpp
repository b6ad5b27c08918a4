// The beat markers of a sequence's marker list: added one frame long under their own step id,
// found strictly after or before a time, cleared as one step, and moved as one step.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "QV/ExecuteAction.h"
#include "QV/MarkerActions.h"
#include "TK/Markers.h"
#include "TK/Project.h"

namespace {

namespace MA = QV::MarkerActions;
using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// The marker actions run against one sequence's marker list and are read back through that same
// list, so an expectation covers the model and not just a return value. The undo journal is
// counted before and after an action to tell one step from none, and undo and redo then act on the
// same project. gtest builds a new fixture for each test, so no markers or steps carry over.
class BeatMarkerModel : public ::testing::Test {
protected:
    modeltest::ModelFixture model;
    InterfaceRef<TK::IMarkers> Markers() const { return InterfaceRef<TK::IMarkers>(&model.sequence->GetMarkersObject()); }
    std::vector<TickTime> Beats() const {
        std::vector<TickTime> out;
        for (const auto& m : MA::GetBeatMarkers(Markers())) out.push_back(m->GetTime());
        return out;
    }
    // Compared with an earlier reading, not with a fixed number, so steps made while setting up do
    // not matter.
    std::size_t Steps() const { return model.project->GetUndoJournal().GetUndoCount(); }
    bool Undo() { return QV::Undo(InterfaceRef<TK::IProject>(model.project)); }
    bool Redo() { return QV::Redo(InterfaceRef<TK::IProject>(model.project)); }
};

TEST_F(BeatMarkerModel, AddFindAndClearKeepBeatsApartFromSequenceMarkers) {
    const TickTime frame = model.sequence->GetVideoFrameRate().FrameDuration();
    ASSERT_TRUE(MA::AddBeatMarker(Markers(), Sec(2), frame));
    ASSERT_TRUE(MA::AddBeatMarker(Markers(), Sec(4), frame));
    // Lies between the two beats, so a search or a clear that ignored the kind of marker would be
    // caught below.
    ASSERT_TRUE(MA::AddMarker(Markers(), TK::MarkerKind::kSequence, Sec(3)));
    EXPECT_EQ(Beats(), (std::vector<TickTime>{Sec(2), Sec(4)}));
    EXPECT_EQ(MA::GetBeatMarkers(Markers()).front()->GetDuration(), frame);
    EXPECT_EQ(MA::GetNumberOfBeatMarkers(Markers()), 2u);
    EXPECT_EQ(MA::GetNumberOfMarkers(Markers()), 1u) << "beats are no sequence markers";
    // Next and previous are strict.
    EXPECT_EQ(MA::GetNextBeatMarker(Markers(), Sec(2))->GetTime(), Sec(4));
    EXPECT_EQ(MA::GetPreviousBeatMarker(Markers(), Sec(4))->GetTime(), Sec(2));
    // The beat at 4 s does not count as after 4 s and none follows it, so the result is empty.
    EXPECT_FALSE(MA::GetNextBeatMarker(Markers(), Sec(4)));
    EXPECT_FALSE(MA::GetBeatMarker(Markers(), Sec(3)));
    // Read after the three additions, so only the clear is measured: two beats go, one step is
    // added.
    const std::size_t steps = Steps();
    ASSERT_TRUE(MA::RemoveAllBeatMarkers(Markers()));
    EXPECT_TRUE(Beats().empty());
    EXPECT_EQ(MA::GetNumberOfMarkers(Markers()), 1u);
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Beats(), (std::vector<TickTime>{Sec(2), Sec(4)}));
    modeltest::ExpectConsistent(model.project);
    EXPECT_NE(MA::kAction_AddBeatMarker, MA::kAction_AddMarker);
}

TEST_F(BeatMarkerModel, AMoveIsPreviewedOutsideTheJournalAndCommittedAsOneStepFromTheDragStart) {
    const auto marker = MA::AddMarker(Markers(), TK::MarkerKind::kSequence, Sec(5));
    ASSERT_TRUE(marker);
    const std::size_t steps = Steps();
    // The third argument stays at 5 s, where the drag began, through both previews; the false at
    // the end keeps them out of the journal.
    EXPECT_TRUE(MA::SetMarkerTime(Markers(), marker, Sec(6), Sec(5), false));
    EXPECT_TRUE(MA::SetMarkerTime(Markers(), marker, Sec(7), Sec(5), false));
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(MA::SetMarkerTime(Markers(), marker, Sec(8), Sec(5), true));
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_TRUE(Undo());
    // Back to the start of the drag, not to the last preview at 7 s.
    EXPECT_EQ(marker->GetTime(), Sec(5));
    ASSERT_TRUE(Redo());
    EXPECT_EQ(marker->GetTime(), Sec(8));
    // Refused: before 0, no time, a marker of another list.
    EXPECT_FALSE(MA::SetMarkerTime(Markers(), marker, TickTime(-1), Sec(8), true));
    EXPECT_FALSE(MA::SetMarkerTime(Markers(), marker, qormediatypes::kTime_Invalid, Sec(8), true));
    EXPECT_FALSE(MA::SetMarkerTime(InterfaceRef<TK::IMarkers>(&model.sequence->GetDVDMarkersObject()), marker, Sec(9), Sec(8), true));
    EXPECT_EQ(marker->GetTime(), Sec(8));
    modeltest::ExpectConsistent(model.project);
}

}  // namespace
