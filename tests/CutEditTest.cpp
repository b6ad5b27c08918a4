/*
 * Cuts, lifts and extracts clips on a small sequence, then compares the clip counts, times, media
 * ranges and links that remain. Edits change the sequence in place, so each table row builds a
 * fixture of its own. Where undo is checked, the snapshot is taken after the setup and just before
 * the edit, and ExpectUndoRestores gets it once the edit is done. The last test also sets the
 * active sequence, which is shared state, and clears it at the end.
 */
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/EditResult.h"
#include "QV/ActiveProject.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequenceEditLocks.h"
#include "TK/CompoundAction.h"

using namespace edittest;

namespace {
// V1: A [0,4) linked with audio A1 [0,4); V2: B [1,5) under a transition at 3 (2.5..3.5) with C
// [3,5) ... kept simple: V2 holds B [1,3) and C [3,5) with a transition over their cut.
struct Cuts : EditFixture {
    InterfaceRef<TK::ClipTrackItem> a, aAudio, b, c, locked;
    Cuts() {
        a = Clip(kVideo, 0, 0, 4);
        aAudio = Clip(kAudio, 0, 0, 4);
        Link({a, aAudio}, 9);
        b = Clip(kVideo, 1, 1, 3);
        c = Clip(kVideo, 1, 3, 5);
        Transition(kVideo, 1, 2.5, 3, 3.5);
        locked = Clip(kVideo, 2, 0, 4);
        // The lock comes after the clip is placed, because a locked track is expected to refuse
        // edits.
        Lock(kVideo, 2);
    }
    // Counts clips alone: V2 gives 2 at the start although it holds a transition as well.
    std::size_t Clips(const TK::MediaType& type, int track) { return Track(type, track).GetClipCount(); }
};
}  // namespace

// A cut needs a clip that starts before the time and ends after it. At 4 the clip [0,4) has
// already ended, so Razor returns false. At 3.2 the clip C [3,5) qualifies by its times, but the
// transition from 2.5 to 3.5 covers that point, so V2 keeps its two clips while V1 and A1 go from
// one to two.
TEST(RazorEdit, CutsWhatLiesStrictlyUnderTheTime) {
    struct RazorCase {
        const char* name;
        double time;
        TK::MediaType type;
        bool all;
        int track;
        bool linked;
        bool done;
        // Clip counts of V1, A1, V2, V3 afterwards.
        std::size_t v1, a1, v2, v3;
    };
    const RazorCase cases[] = {
        {"one clip", 2, kVideo, false, 0, false, true, 2, 1, 2, 1},
        {"one clip with its link", 2, kVideo, false, 0, true, true, 2, 2, 2, 1},
        {"all tracks skip the locked one and the transition", 3.2, TK::kMediaType_Any, true, 0, false, true, 2, 2, 2, 1},
        {"all tracks of one type", 2, kAudio, true, 0, false, true, 1, 2, 2, 1},
        {"at an existing cut nothing happens", 4, kVideo, false, 0, true, false, 1, 1, 2, 1},
        {"a locked track refuses", 2, kVideo, false, 2, false, false, 1, 1, 2, 1},
    };
    for (const auto& tc : cases) {
        Cuts f;
        const std::string before = f.Snapshot();
        const bool done = QV::SequenceActions::Razor(f.Seq(), Sec(tc.time), tc.type, tc.all, tc.track, tc.linked, true);
        EXPECT_EQ(done, tc.done) << tc.name;
        EXPECT_EQ(f.Clips(kVideo, 0), tc.v1) << tc.name;
        EXPECT_EQ(f.Clips(kAudio, 0), tc.a1) << tc.name;
        EXPECT_EQ(f.Clips(kVideo, 1), tc.v2) << tc.name;
        EXPECT_EQ(f.Clips(kVideo, 2), tc.v3) << tc.name;
        // A refused cut has no step of its own to undo, so the undo check runs only after a
        // change.
        if (done) f.ExpectUndoRestores(before, tc.name);
    }
}

TEST(RazorEdit, TheNewPartsOfLinkedClipsAreLinkedAgainAndPlayOnwards) {
    Cuts f;
    ASSERT_TRUE(QV::SequenceActions::Razor(f.Seq(), Sec(1.5), kVideo, false, 0, true, true));
    TK::ClipTrackItem* right = f.Track(kVideo, 0).FindClipAt(Sec(2));
    TK::ClipTrackItem* rightAudio = f.Track(kAudio, 0).FindClipAt(Sec(2));
    ASSERT_TRUE(right && rightAudio);
    // The original object stays on as the left part, and the part after the cut is a new clip.
    EXPECT_NE(right, f.a.Get());
    EXPECT_EQ(right->GetInPoint(), f.a->GetOutPoint());
    EXPECT_NE(right->GetLinkID(), 0u);
    // The right parts share a fresh link ID of their own. If they kept the old one, all four parts
    // would count as linked together.
    EXPECT_NE(right->GetLinkID(), f.a->GetLinkID());
    EXPECT_EQ(right->GetLinkID(), rightAudio->GetLinkID());
    EXPECT_EQ(f.a->GetLinkID(), f.aAudio->GetLinkID());
    ExpectConsistent(f.project);
}

TEST(RazorEdit, SplitActionsOfLinkedClipsRunAsOneStep) {
    Cuts f;
    const std::string before = f.Snapshot();
    // Both splits sit in one compound, so a single undo has to bring back the video and the audio
    // clip together.
    auto compound = TK::CompoundAction::Create();
    // The second cut finds its clip already cut by the first and succeeds without a change.
    compound->AddAction(QV::SequenceActions::SplitClipAction(f.Seq(), Sec(2), kVideo, 0, true, true));
    compound->AddAction(QV::SequenceActions::SplitClipAction(f.Seq(), Sec(2), kAudio, 0, true, true));
    ASSERT_TRUE(QV::SequenceActions::ExecuteSplitClipActions(f.Seq(), compound, Sec(2), f.Sel(f.a, f.aAudio)));
    EXPECT_EQ(f.Clips(kVideo, 0), 2u);
    EXPECT_EQ(f.Clips(kAudio, 0), 2u);
    // The journal belongs to the project, so the total also takes in steps recorded while Cuts was
    // built; another recorded edit in that constructor would raise it.
    EXPECT_EQ(f.project->GetUndoJournal().GetUndoCount(), 6u);
    f.ExpectUndoRestores(before, "split");
}

TEST(RemoveEdit, LiftLeavesTheGapExtractClosesItLockedItemsStay) {
    struct RemoveCase {
        const char* name;
        bool closeGap;
        bool withLocked;
        std::int32_t code;
        TickTime cStart;
    };
    // B covers [1,3), two seconds. Lift leaves C at 3, while extract pulls it back by B's length,
    // 3 - 2 = 1. With the locked clip also selected, the code is PartlyLocked, yet B still goes.
    const RemoveCase cases[] = {
        {"lift", false, false, QV::kEditResult_OK, Sec(3)},
        {"extract", true, false, QV::kEditResult_OK, Sec(1)},
        {"a locked item stays", false, true, QV::kEditResult_PartlyLocked, Sec(3)},
    };
    for (const auto& tc : cases) {
        Cuts f;
        const std::string before = f.Snapshot();
        auto sel = tc.withLocked ? f.Sel(f.b, f.locked) : f.Sel(f.b);
        // The query is a dry run: it gives the result code for the removal, and the snapshot
        // compared next must not have changed.
        EXPECT_EQ(f.Editor()->QueryRemoveItems(sel, tc.closeGap ? 1 : 0, kVideo, false), tc.code) << tc.name;
        EXPECT_EQ(f.Snapshot(), before) << tc.name;
        ASSERT_TRUE(QV::SequenceActions::RemoveItems(f.Seq(), sel, tc.closeGap, true, false, f.Project())) << tc.name;
        // A track index of -1 marks a clip that is no longer on a track; the object itself lives
        // on through the fixture's reference.
        EXPECT_EQ(f.b->GetTrackIndex(), -1) << tc.name;
        EXPECT_EQ(f.c->GetStart(), tc.cStart) << tc.name;
        EXPECT_EQ(f.Track(kVideo, 1).GetTransitionCount(), 0u) << tc.name << ": the transition goes with B";
        EXPECT_EQ(f.locked->GetTrackIndex(), 2) << tc.name;
        f.ExpectUndoRestores(before, tc.name);
    }
    // With or without the clips linked to the selection.
    for (const bool removeLinked : {false, true}) {
        Cuts f;
        const std::string before = f.Snapshot();
        ASSERT_TRUE(QV::SequenceActions::RemoveItems(f.Seq(), f.Sel(f.a), false, true, removeLinked, f.Project()));
        EXPECT_EQ(f.a->GetTrackIndex(), -1);
        EXPECT_EQ(f.aAudio->GetTrackIndex(), removeLinked ? -1 : 0) << "linked audio removed too: " << removeLinked;
        f.ExpectUndoRestores(before, removeLinked ? "remove with links" : "remove alone");
    }
    Cuts f;
    // Lift is given no list of items, so the clip has to be in the sequence's own selection first.
    f.sequence->GetSelectionObject().AddItem(InterfaceRef<TK::ITrackItem>(f.a));
    ASSERT_TRUE(QV::SequenceActions::Lift(f.Seq(), true));
    EXPECT_EQ(f.Clips(kVideo, 0), 0u);
    EXPECT_EQ(f.Clips(kAudio, 0), 1u);
}

// A reversed clip plays its media backwards: the part left of the cut holds the media's end.
TEST(RazorEdit, EachPartKeepsTheMediaItPlayedInEitherDirection) {
    struct Case {
        bool reversed;
        // Media in and out of the left and right parts.
        double leftIn, leftOut, rightIn, rightOut;
    };
    // The clip plays media 10 to 14 over [0,4) and is cut at 1. Forward, the first second uses 10
    // to 11. Reversed, playback starts at 14 and runs down, so the left part holds 13 to 14 and
    // the right part 10 to 13. The in point stays below the out point in both directions.
    for (const Case& tc : {Case{false, 10, 11, 11, 14}, Case{true, 13, 14, 10, 13}}) {
        EditFixture f;
        TK::ClipTiming timing{Sec(0), Sec(4), Sec(10), Sec(14)};
        timing.reversed = tc.reversed;
        auto clip = TK::ClipTrackItem::Create(f.media, kVideo, timing);
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&f.Track(kVideo, 0)), clip)));
        const std::string before = f.Snapshot();
        ASSERT_TRUE(QV::SequenceActions::Razor(f.Seq(), Sec(1), kVideo, false, 0, false, true));
        const TK::ClipTrackItem* right = f.Track(kVideo, 0).FindClipAt(Sec(2));
        ASSERT_TRUE(right && right != clip.Get());
        EXPECT_EQ(clip->GetEnd(), Sec(1));
        EXPECT_EQ(clip->GetInPoint(), Sec(tc.leftIn)) << "reversed " << tc.reversed;
        EXPECT_EQ(clip->GetOutPoint(), Sec(tc.leftOut)) << "reversed " << tc.reversed;
        EXPECT_EQ(right->GetInPoint(), Sec(tc.rightIn)) << "reversed " << tc.reversed;
        EXPECT_EQ(right->GetOutPoint(), Sec(tc.rightOut)) << "reversed " << tc.reversed;
        EXPECT_EQ(right->IsReversed(), tc.reversed);
        f.ExpectUndoRestores(before, tc.reversed ? "reversed" : "forward");
    }
}

TEST(RazorEdit, EditLocksKeepTheNarrationOutOfASplitAndLeaveTheUserLock) {
    Cuts f;
    // The lock calls below take no sequence, so they depend on the active one set here.
    QV::SetActiveSequence(f.Seq());
    const int narration = f.sequence->GetNarrationTrack()->GetIndex();
    auto voice = f.Clip(kAudio, narration, 1, 3);
    ASSERT_TRUE(QV::SequenceActions::LockNarrationTrack(true));
    ASSERT_TRUE(QV::SequenceActions::LockBackgroundTrack(true));
    EXPECT_FALSE(QV::SequenceActions::LockAdjustmentLayer(true, {}, {}));
    auto compound = TK::CompoundAction::Create();
    compound->AddAction(QV::SequenceActions::SplitClipAction(f.Seq(), Sec(2), kAudio, narration, true, false));
    compound->AddAction(QV::SequenceActions::SplitClipAction(f.Seq(), Sec(2), kVideo, 0, true, false));
    // The call still reports success with one of its two splits held back: V1 is cut, while the
    // voice clip [1,3) stays whole although 2 lies inside it.
    EXPECT_TRUE(QV::SequenceActions::ExecuteSplitClipActions(f.Seq(), compound, Sec(2), {}));
    EXPECT_EQ(f.Clips(kVideo, 0), 2u);
    EXPECT_EQ(f.Clips(kAudio, narration), 1u);
    QV::SequenceActions::LockNarrationTrack(false);
    QV::SequenceActions::LockBackgroundTrack(false);
    EXPECT_FALSE(f.Track(kAudio, narration).IsLocked());
    // The same cut on the narration track goes through once the edit locks are released, so it was
    // the lock that stopped it and not the clip's position.
    EXPECT_TRUE(QV::SequenceActions::Razor(f.Seq(), Sec(2), kAudio, false, narration, false, true));
    // The active sequence is shared beyond this test, so it must not go on pointing at the
    // fixture's sequence.
    QV::SetActiveSequence({});
}
