/*
 * Checks the base rules of tracks and the undo journal: gaps fill whatever clips leave open, an
 * overlap is refused without a trace, and steps undo and redo in order. The tests change the model
 * through actions or the fixture's Place, each success of which adds a step to the project's
 * journal, and then compare clip lookups and step counts.
 */
#include <gtest/gtest.h>
#include "ModelTestSupport.h"
#include "TK/EmptyTrackItem.h"
#include "TK/RemoveClipAction.h"

using namespace modeltest;

TEST(ModelCore, GapsFillTheTrackAndTheLastEndsAtMax) {
    ModelFixture f;
    f.Place(TK::kMediaType_Video, 0, Sec(2), Sec(5));
    f.Place(TK::kMediaType_Video, 0, Sec(5), Sec(7));
    // Expected are the gap 0-2, the clips 2-5 and 5-7, and the gap from 7 to the maximum time. The
    // clips touch at 5, so no empty item lies between them.
    auto items = f.Track(TK::kMediaType_Video, 0).GetItems(TickTime(0), qormediatypes::kTime_Max, true, true);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->GetType(), TK::kTrackItemType_Empty);
    EXPECT_EQ(items[0]->GetEnd(), Sec(2));
    EXPECT_EQ(items[1]->GetType(), TK::kTrackItemType_Clip);
    EXPECT_EQ(items[2]->GetStart(), Sec(5));
    EXPECT_EQ(items[3]->GetType(), TK::kTrackItemType_Empty);
    EXPECT_EQ(items[3]->GetEnd(), qormediatypes::kTime_Max);
    ExpectConsistent(f.project);
}

TEST(ModelCore, OverlappingInsertIsRefusedAndUndoRestores) {
    ModelFixture f;
    auto a = f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(4));
    // Covers 3-6 and so shares 3-4 with the first clip.
    auto b = TK::ClipTrackItem::Create(f.media, TK::kMediaType_Video, TK::ClipTiming{Sec(3), Sec(6), Sec(0), Sec(3)});
    EXPECT_FALSE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project),
                                   TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&f.Track(TK::kMediaType_Video, 0)), b)));
    // The one step is the placing of a; the refused insert added none.
    EXPECT_EQ(f.project->GetUndoJournal().GetUndoCount(), 1u);
    EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project), TK::RemoveClipAction::Create(a)));
    EXPECT_EQ(f.Track(TK::kMediaType_Video, 0).GetClipCount(), 0u);
    EXPECT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(f.project)));
    // Compares pointers: undo puts the same clip object back, not an equal copy.
    EXPECT_EQ(f.Track(TK::kMediaType_Video, 0).FindClipAt(Sec(1)), a.Get());
    ExpectConsistent(f.project);
}

// Undo, redo and a new step after an undo: the new step replaces the undone ones, so the
// journal reads as the user made the steps, and undo then walks back through exactly those.
TEST(ModelCore, ANewStepAfterAnUndoDropsTheRedoSteps) {
    ModelFixture f;
    auto& journal = f.project->GetUndoJournal();
    const auto project = InterfaceRef<TK::IProject>(f.project);
    auto& v1 = f.Track(TK::kMediaType_Video, 0);
    auto a = f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(1));
    auto b = f.Place(TK::kMediaType_Video, 0, Sec(1), Sec(2));
    ASSERT_TRUE(QV::Undo(project));
    ASSERT_TRUE(QV::Undo(project));
    EXPECT_EQ(journal.GetRedoCount(), 2u);
    ASSERT_TRUE(QV::Redo(project));
    EXPECT_EQ(v1.FindClipAt(Sec(0.5)), a.Get()) << "redo puts back the oldest undone step first";
    EXPECT_EQ(v1.GetClipCount(), 1u);

    // Undone so far is only the step of b. Placing c discards it, which leaves the steps of a and
    // c.
    auto c = f.Place(TK::kMediaType_Video, 0, Sec(5), Sec(6));
    EXPECT_EQ(journal.GetUndoCount(), 2u);
    EXPECT_EQ(journal.GetRedoCount(), 0u);
    EXPECT_FALSE(QV::Redo(project)) << "the undone step of b is gone";
    EXPECT_EQ(v1.FindClipAt(Sec(1.5)), nullptr);
    ASSERT_TRUE(QV::Undo(project));
    EXPECT_EQ(v1.FindClipAt(Sec(5.5)), nullptr);
    EXPECT_EQ(v1.FindClipAt(Sec(0.5)), a.Get());
    ASSERT_TRUE(QV::Undo(project));
    EXPECT_EQ(v1.GetClipCount(), 0u);
    // Both steps are used up, and undo on an empty journal reports false instead of failing.
    EXPECT_FALSE(QV::Undo(project));
    ExpectConsistent(f.project);
}

// A late part joins the step it belongs to only while that step is the newest: one undo then
// takes back both; otherwise it is a step of its own, and a refused part changes nothing.
TEST(ModelCore, ALatePartJoinsItsStepOnlyWhileThatStepIsTheNewest) {
    ModelFixture f;
    auto& journal = f.project->GetUndoJournal();
    const auto project = InterfaceRef<TK::IProject>(f.project);
    const auto track = InterfaceRef<TK::Track>(&f.Track(TK::kMediaType_Video, 0));
    const auto clip = [&](double from, double to) {
        // The media runs from 0 to the clip's own length, so the timing is valid for any span: 1.5
        // to 3 gives an out point of 1.5.
        return TK::ClipTrackItem::Create(f.media, TK::kMediaType_Video, TK::ClipTiming{Sec(from), Sec(to), Sec(0), Sec(to - from)});
    };
    auto& v1 = f.Track(TK::kMediaType_Video, 0);
    const auto first = TK::InsertClipAction::Create(track, clip(0, 1));
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project), first));
    ASSERT_TRUE(journal.ExecuteWithinStep(first, TK::InsertClipAction::Create(track, clip(1, 2))));
    EXPECT_EQ(journal.GetUndoCount(), 1u);
    // 1.5-3 runs into the clip at 1-2. The refusal must leave the two parts already in the step as
    // they are.
    EXPECT_FALSE(journal.ExecuteWithinStep(first, TK::InsertClipAction::Create(track, clip(1.5, 3))));
    EXPECT_EQ(v1.GetClipCount(), 2u);
    ASSERT_TRUE(QV::Undo(project));
    EXPECT_EQ(v1.GetClipCount(), 0u);
    ASSERT_TRUE(QV::Redo(project));
    EXPECT_EQ(v1.GetClipCount(), 2u);
    ExpectConsistent(f.project);

    // A newer step now stands on top of the first one, so the next late part can no longer join
    // it.
    f.Place(TK::kMediaType_Video, 0, Sec(5), Sec(6));
    ASSERT_TRUE(journal.ExecuteWithinStep(first, TK::InsertClipAction::Create(track, clip(8, 9))));
    EXPECT_EQ(journal.GetUndoCount(), 3u);
    // Takes back only the clip at 8-9; the clips at 0, 1 and 5 stay.
    ASSERT_TRUE(QV::Undo(project));
    EXPECT_EQ(v1.GetClipCount(), 3u);
    ExpectConsistent(f.project);
}
