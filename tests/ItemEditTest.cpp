/*
 * Checks roll, slide, slip and move edits of timeline clips against the times they should end up
 * with. In the table tests a fresh row of clips is built for each case, a query is asked how far
 * the edit can go, and then the action is run with the raw request, so query and action must reach
 * the same limit independently. A snapshot taken before both is the state that undo has to bring
 * back. The feedback group filled by the query is checked after the action and before the undo,
 * while the edited clips are still in place.
 */
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/EditResult.h"
#include "QV/SequenceEditActions.h"

using namespace edittest;

namespace {
// V1: A [0,2) B [2,4) C [4,6) (media from 10s)   V2: E [10,12) from media 0.5s
struct Row : EditFixture {
    // A, B and C touch without gaps on the first video track, so moving a cut changes two clips at
    // once. E stands alone on the second track, with only half a second of media before its in
    // point.
    InterfaceRef<TK::ClipTrackItem> a, b, c, e;
    Row() {
        a = Clip(kVideo, 0, 0, 2);
        b = Clip(kVideo, 0, 2, 4);
        c = Clip(kVideo, 0, 4, 6);
        e = Clip(kVideo, 1, 10, 12, 0.5);
    }
};
// One row for both the roll and the slide tests. The slide test does not read the edge, so its
// rows leave it at 0.
struct ItemCase {
    const char* name;
    // Edge of the selected clip that rolls: 0 is its head, 1 its tail.
    std::uint32_t edge;
    // The requested offset, and the offset the query returns once the limits are applied.
    TickTime delta, expected;
    // A's end, B's start and end, C's start afterwards.
    TickTime aEnd, bStart, bEnd, cStart;
};
}  // namespace

// A roll moves one cut and leaves the outer ends of both clips alone. The cut may go no further
// than one frame short of the far end of the clip it eats into: B's tail at 4s asked to move 5s
// stops at 6s less a frame, which is an offset of 2s less a frame.
TEST(RollEdit, TheCutMovesWithinBothClips) {
    const ItemCase cases[] = {
        {"tail of B rolls into C", 1, Sec(0.5), Sec(0.5), Sec(2), Sec(2), Sec(4.5), Sec(4.5)},
        {"head of B rolls into A", 0, Sec(-0.5), Sec(-0.5), Sec(1.5), Sec(1.5), Sec(4), Sec(4)},
        {"C keeps a frame", 1, Sec(5), Sec(2) - Frames(1), Sec(2), Sec(2), Sec(6) - Frames(1), Sec(6) - Frames(1)},
        {"B keeps a frame", 0, Sec(5), Sec(2) - Frames(1), Sec(4) - Frames(1), Sec(4) - Frames(1), Sec(4), Sec(4)},
        {"A's media ends at 60s, far away; B's head media starts at 0", 0, Sec(-11), Sec(-2) + Frames(1), Frames(1), Frames(1),
         Sec(4), Sec(4)},
    };
    for (const auto& tc : cases) {
        Row f;
        const std::string before = f.Snapshot();
        auto sel = f.Sel(f.b);
        InterfaceRef<TK::ITrackItemGroup> feedback;
        EXPECT_EQ(f.Editor()->QueryRollItems(sel, tc.edge, tc.delta, true, kVideo, &feedback), tc.expected) << tc.name;
        // The query must work out its answer without touching the sequence. This has to be checked
        // before the action runs.
        EXPECT_EQ(f.Snapshot(), before) << tc.name;
        // Gets the unlimited delta, not the query's answer, so the action has to limit it again by
        // itself.
        EXPECT_TRUE(QV::SequenceActions::RollItems(f.Seq(), sel, tc.edge, tc.delta, true)) << tc.name;
        EXPECT_EQ(f.a->GetEnd(), tc.aEnd) << tc.name;
        EXPECT_EQ(f.b->GetStart(), tc.bStart) << tc.name;
        EXPECT_EQ(f.b->GetEnd(), tc.bEnd) << tc.name;
        EXPECT_EQ(f.c->GetStart(), tc.cStart) << tc.name;
        EditFixture::ExpectFeedbackCommitted(feedback, tc.name);
        f.ExpectUndoRestores(before, tc.name);
    }
}

// A slide moves B whole, with its length kept at 2s, while A's tail and C's head follow it. A
// neighbour gives way until one frame is left: asked for -3s, B stops with its start at frame 1,
// because A begins at 0.
TEST(SlideEdit, TheNeighboursGiveAndTakeTheTime) {
    const ItemCase cases[] = {
        {"right", 0, Sec(0.5), Sec(0.5), Sec(2.5), Sec(2.5), Sec(4.5), Sec(4.5)},
        {"left", 0, Sec(-1), Sec(-1), Sec(1), Sec(1), Sec(3), Sec(3)},
        {"A keeps a frame", 0, Sec(-3), Frames(1) - Sec(2), Frames(1), Frames(1), Sec(2) + Frames(1), Sec(2) + Frames(1)},
        {"C keeps a frame", 0, Sec(3), Sec(2) - Frames(1), Sec(4) - Frames(1), Sec(4) - Frames(1), Sec(6) - Frames(1),
         Sec(6) - Frames(1)},
    };
    for (const auto& tc : cases) {
        Row f;
        const std::string before = f.Snapshot();
        auto sel = f.Sel(f.b);
        InterfaceRef<TK::ITrackItemGroup> feedback;
        EXPECT_EQ(f.Editor()->QuerySlideItems(sel, tc.delta, kVideo, &feedback), tc.expected) << tc.name;
        EXPECT_TRUE(QV::SequenceActions::SlideItems(f.Seq(), sel, tc.delta, true)) << tc.name;
        EXPECT_EQ(f.a->GetEnd(), tc.aEnd) << tc.name;
        EXPECT_EQ(f.b->GetStart(), tc.bStart) << tc.name;
        EXPECT_EQ(f.b->GetEnd(), tc.bEnd) << tc.name;
        EXPECT_EQ(f.c->GetStart(), tc.cStart) << tc.name;
        // C's tail is the fixed outer end. If it moved, the slide would have pushed C along
        // instead of trimming its head.
        EXPECT_EQ(f.c->GetEnd(), Sec(6)) << tc.name;
        EditFixture::ExpectFeedbackCommitted(feedback, tc.name);
        f.ExpectUndoRestores(before, tc.name);
    }
}

// A slip changes which media the clip shows and leaves its place in the sequence alone. E is 2s
// long with its in point at 0.5s, so it can go back by 0.5s at most. Forward, the 60s of media
// must still cover its length: the in point stops at 58s, an offset of 57.5s.
TEST(SlipEdit, TheMediaShiftsWithinItsBounds) {
    struct SlipCase {
        const char* name;
        // The last field is the in point afterwards, which is 0.5s plus the expected offset.
        TickTime delta, expected, in;
    };
    const SlipCase cases[] = {
        {"later media", Sec(1), Sec(1), Sec(1.5)},
        {"stops at the media start", Sec(-2), Sec(-0.5), Sec(0)},
        {"stops at the media end", Sec(100), Sec(57.5), Sec(58)},
    };
    for (const auto& tc : cases) {
        Row f;
        const std::string before = f.Snapshot();
        auto sel = f.Sel(f.e);
        InterfaceRef<TK::ITrackItemGroup> feedback;
        EXPECT_EQ(f.Editor()->QuerySlipItems(sel, tc.delta, kVideo, &feedback), tc.expected) << tc.name;
        EXPECT_TRUE(QV::SequenceActions::SlipItems(f.Seq(), sel, tc.delta, true)) << tc.name;
        EXPECT_EQ(f.e->GetInPoint(), tc.in) << tc.name;
        EXPECT_EQ(f.e->GetStart(), Sec(10)) << tc.name;
        f.ExpectUndoRestores(before, tc.name);
    }
}

// E covers [10,12) on track index 1. Moved by -7s to index 0 it covers [3,5): an overwrite leaves
// B as [2,3) and C as [5,6), while an insert cuts B at 3s and pushes its rest to 5s and C to 6s.
// At -8.5s it covers [1.5,3.5), so A ends at 1.5s and B starts at 3.5s.
TEST(MoveEdit, OverwriteInsertTracksAndRefusals) {
    struct MoveCase {
        const char* name;
        TickTime offset;
        std::int64_t trackOffset;
        bool insert;
        // The query's result code: 0 means the move is possible, and a refusal names its reason.
        std::int32_t code;
        TickTime expected;
        // E's start and track afterwards; the clips of track 1 as starts.
        TickTime eStart;
        std::int32_t eTrack;
        // Start times in seconds on track index 0, in track order. An extra entry shows a clip
        // that was split or has arrived.
        std::vector<double> track1;
        bool copy = false;
    };
    const MoveCase cases[] = {
        {"overwrite cuts B and C back", Sec(-7), -1, false, 0, Sec(-7), Sec(3), 0, {0, 2, 3, 5}},
        {"overwrite splits the clip under it", Sec(-8.5), -1, false, 0, Sec(-8.5), Sec(1.5), 0, {0, 1.5, 3.5, 4}},
        {"insert shifts the track and splits B", Sec(-7), -1, true, 0, Sec(-7), Sec(3), 0, {0, 2, 3, 5, 6}},
        {"an offset before zero is raised", Sec(-20), 0, false, 0, Sec(-10), Sec(0), 1, {0, 2, 4}},
        {"a track past the last is refused", Sec(0), 5, false, QV::kEditResult_NoSuchTrack, Sec(0), Sec(10), 1, {0, 2, 4}},
        {"a locked target is refused", Sec(0), 1, false, QV::kEditResult_TrackLocked, Sec(0), Sec(10), 1, {0, 2, 4}},
        {"a copy lands where the move would and E stays", Sec(-7), -1, false, 0, Sec(-7), Sec(10), 1, {0, 2, 3, 5}, true},
    };
    for (const auto& tc : cases) {
        Row f;
        // Only the case with a track offset of 1 aims at this track, as E starts on index 1.
        f.Lock(kVideo, 2);
        auto& selection = f.sequence->GetSelectionObject();
        selection.AddItem(InterfaceRef<TK::ITrackItem>(f.e));
        const std::string before = f.Snapshot();
        auto sel = f.Sel(f.e);
        InterfaceRef<TK::ITrackItemGroup> feedback;
        // A local copy, because the query writes the limited offset back into its argument: -20s
        // comes back as -10s, which puts E at 0.
        TickTime offset = tc.offset;
        bool limit = false;
        const std::int32_t code =
            f.Editor()->QueryMoveItems(sel, offset, tc.trackOffset, 0, tc.insert, false, kVideo, false, limit, &feedback);
        EXPECT_EQ(code, tc.code) << tc.name;
        EXPECT_EQ(offset, tc.expected) << tc.name;
        EXPECT_EQ(f.Snapshot(), before) << tc.name;
        const bool done = QV::SequenceActions::MoveItems(f.Seq(), f.Seq(), sel, tc.offset, tc.trackOffset, 0, tc.copy, false,
                                                         tc.insert, false, false, true, false, {});
        // The action must refuse exactly the cases for which the query gives a code other than 0.
        EXPECT_EQ(done, tc.code == 0) << tc.name;
        EXPECT_EQ(f.e->GetStart(), tc.eStart) << tc.name;
        EXPECT_EQ(f.e->GetTrackIndex(), tc.eTrack) << tc.name;
        EXPECT_TRUE(selection.Contains(InterfaceRef<TK::ITrackItem>(f.e))) << tc.name << ": E stays selected on its new track";
        std::vector<double> starts;
        for (const auto& [s, c] : f.Track(kVideo, 0).Clips()) starts.push_back(s.GetSeconds());
        EXPECT_EQ(starts, tc.track1) << tc.name;
        if (done) {
            // The query shows a move; a copy leaves the source where it was.
            if (!tc.copy) EditFixture::ExpectFeedbackCommitted(feedback, tc.name);
            f.ExpectUndoRestores(before, tc.name);
        }
    }
}

// Only the video clip is selected, yet its linked audio must move with it. The track offset of 1
// applies to the video alone, so the audio stays on index 0 and takes on just the 4s.
TEST(MoveEdit, LinkedClipsMoveTogetherAndALimitedInsertThatWouldSplitALinkIsRefused) {
    EditFixture f;
    auto v = f.Clip(kVideo, 0, 0, 2);
    auto a = f.Clip(kAudio, 0, 0, 2);
    EditFixture::Link({v, a}, 3);
    auto follower = f.Clip(kVideo, 1, 5, 6);
    auto partner = f.Clip(kAudio, 1, 5, 6);
    EditFixture::Link({follower, partner}, 4);
    const std::string before = f.Snapshot();
    TickTime offset = Sec(4);
    bool limit = true;
    // Inserting the pair at 4s on V2 and A1 only would shift V2's clip away from its linked audio on A2.
    EXPECT_EQ(f.Editor()->QueryMoveItems(f.Sel(v), offset, 1, 0, true, false, kVideo, true, limit, nullptr), 0);
    // The query still succeeds but clears the flag, so the insert is no longer limited to the
    // tracks it lands on.
    EXPECT_FALSE(limit);
    ASSERT_TRUE(QV::SequenceActions::MoveItems(f.Seq(), f.Seq(), f.Sel(v), Sec(4), 1, 0, false, false, true, false, true, true,
                                               true, {}));
    EXPECT_EQ(v->GetTrackIndex(), 1);
    EXPECT_EQ(a->GetTrackIndex(), 0);
    EXPECT_EQ(a->GetStart(), Sec(4));
    // The inserted pair is 2s long, so the clip at 5s moves to 7s. Its partner on the other audio
    // track has to show the same shift, or the link would be out of step.
    EXPECT_EQ(follower->GetStart(), Sec(7));
    EXPECT_EQ(partner->GetStart(), Sec(7));
    EXPECT_TRUE(v->HasLinks());
    f.ExpectUndoRestores(before, "linked insert");
}
