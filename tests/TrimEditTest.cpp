/*
 * Trims clip heads and tails on small multi-track layouts and checks where neighbours, media ends,
 * transitions, locked tracks and speed bounds stop the edge. Each limit is read from the editor's
 * query, and the commit is then given the same unlimited delta, so both must arrive at the same
 * limit by themselves. The later tests add what a single clip cannot show: sync shifts on other
 * tracks, linked clips, and several clips sharing one limit.
 */
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/SequenceEditActions.h"

using namespace edittest;

namespace {

struct TrimCase {
    const char* name;
    char clip;  // which clip of the layout is selected
    // 0 trims the head, 1 the tail.
    std::uint32_t edge;
    TickTime delta;
    bool ripple, stop, rate;
    // The delta left after limiting. Zero means that nothing moves, and the commit must then
    // return false.
    TickTime expected;
    // The selected clip's start and end afterwards, and the start of clip C.
    TickTime start, end, cStart;
};

// V1: A [0,2)  B [3,5)  C [5,7)  D [9,10) (its media ends at 10)   V2: E [3,5) from media 0.5s
//     G [6,8) H [8,10) with a transition over their cut (7.5..8.5)   V3 (locked): F [3,5)
struct TrimLayout : EditFixture {
    InterfaceRef<TK::ClipTrackItem> a, b, c, d, e, f, g, h;
    TrimLayout() {
        a = Clip(kVideo, 0, 0, 2);
        b = Clip(kVideo, 0, 3, 5);
        c = Clip(kVideo, 0, 5, 7);
        d = Clip(kVideo, 0, 9, 10, 59);
        e = Clip(kVideo, 1, 3, 5, 0.5);
        f = Clip(kVideo, 2, 3, 5);
        g = Clip(kVideo, 1, 6, 8);
        h = Clip(kVideo, 1, 8, 10);
        Transition(kVideo, 1, 7.5, 8, 8.5);
        // Locked last, after F has been placed on that track.
        Lock(kVideo, 2);
    }
    InterfaceRef<TK::ClipTrackItem> Pick(char which) const {
        // Only letters used by the table have a case. Any other letter, C and H included, picks B,
        // so a new row for another clip needs its own case here.
        switch (which) {
            case 'A': return a;
            case 'D': return d;
            case 'E': return e;
            case 'F': return f;
            case 'G': return g;
            default: return b;
        }
    }
};

}  // namespace

TEST(TrimEdit, QueryAndCommitAgreeOnEveryLimit) {
    // Times are sequence seconds and a negative delta moves the edge earlier. B's head at 3 can go
    // back 1 s, because A ends at 2; E stops after 0.5 s, where its media begins. A rate stretch
    // is bound by speed and not by media: A may shrink from 2 s to 0.2 s, ten times as fast, so
    // -1.9 becomes -1.8.
    const TrimCase cases[] = {
        {"head shortens", 'B', 0, Sec(0.5), false, true, false, Sec(0.5), Sec(3.5), Sec(5), Sec(5)},
        {"head stops at the clip before", 'B', 0, Sec(-2), false, true, false, Sec(-1), Sec(2), Sec(5), Sec(5)},
        {"head stops at the media start", 'E', 0, Sec(-2), false, true, false, Sec(-0.5), Sec(2.5), Sec(5), Sec(5)},
        {"tail stops at the adjacent clip", 'B', 1, Sec(1), false, true, false, Sec(0), Sec(3), Sec(5), Sec(5)},
        {"tail keeps a frame", 'B', 1, Sec(-5), false, true, false, Frames(1) - Sec(2), Sec(3), Sec(3) + Frames(1), Sec(5)},
        {"tail stops at the media end", 'D', 1, Sec(1), false, true, false, Sec(0), Sec(9), Sec(10), Sec(5)},
        {"delta aligns down to a frame", 'B', 0, Frames(1) + Frames(1) / 2, false, true, false, Frames(1), Sec(3) + Frames(1),
         Sec(5), Sec(5)},
        {"ripple tail shifts what follows", 'B', 1, Sec(1), true, false, false, Sec(1), Sec(3), Sec(6), Sec(6)},
        {"ripple head keeps the start", 'B', 0, Sec(0.5), true, false, false, Sec(0.5), Sec(3), Sec(4.5), Sec(4.5)},
        {"overwrite trims the next clip back", 'B', 1, Sec(1), false, false, false, Sec(1), Sec(3), Sec(6), Sec(6)},
        {"rate stretch ignores the media end", 'D', 1, Sec(2), false, true, true, Sec(2), Sec(9), Sec(12), Sec(5)},
        {"rate stretch keeps the speed bounds", 'A', 1, Sec(-1.9), false, true, true, Sec(-1.8), Sec(0), Sec(0.2), Sec(5)},
        {"a locked track does not change", 'F', 0, Sec(1), false, true, false, Sec(0), Sec(3), Sec(5), Sec(5)},
        {"head stops where the tail transition begins", 'G', 0, Sec(2), false, true, false, Sec(1.5), Sec(7.5), Sec(8), Sec(5)},
    };
    for (const auto& tc : cases) {
        TrimLayout f;
        const std::string before = f.Snapshot();
        auto selected = f.Pick(tc.clip);
        auto sel = f.Sel(selected);
        InterfaceRef<TK::ITrackItemGroup> feedback;
        const TickTime value = f.Editor()->QueryTrimItems(sel, tc.edge, tc.delta, tc.ripple, false, tc.stop, true, false, tc.rate,
                                                          kVideo, &feedback);
        EXPECT_EQ(value, tc.expected) << tc.name;
        EXPECT_EQ(f.Snapshot(), before) << tc.name << ": the query changed the model";
        // The flag order differs from the query's: here the rate flag comes straight after stop,
        // while the query has two more flags between them.
        const bool done = QV::SequenceActions::TrimItems(f.Seq(), sel, tc.edge, tc.delta, tc.ripple, false, tc.stop, tc.rate, true,
                                                         false, {});
        EXPECT_EQ(done, tc.expected != TickTime(0)) << tc.name;
        EXPECT_EQ(selected->GetStart(), tc.start) << tc.name;
        EXPECT_EQ(selected->GetEnd(), tc.end) << tc.name;
        EXPECT_EQ(f.c->GetStart(), tc.cStart) << tc.name;
        // Compares the query's preview with the committed clips, so it has to run before the undo
        // check takes the edit back.
        EditFixture::ExpectFeedbackCommitted(feedback, tc.name);
        if (done) f.ExpectUndoRestores(before, tc.name);
        else EXPECT_EQ(f.Snapshot(), before) << tc.name;
    }
}

TEST(TrimEdit, RippleWithSyncShiftsOtherTracksWithinTheirRoom) {
    EditFixture f;
    auto b = f.Clip(kVideo, 0, 3, 5);
    auto c = f.Clip(kVideo, 0, 5, 7);
    auto music = f.Clip(kAudio, 0, 0, 4.7);
    auto later = f.Clip(kAudio, 0, 5.5, 8);
    const std::string before = f.Snapshot();
    auto sel = f.Sel(b);
    // Shortening the tail by 1s would pull the audio after 5s into the clip that ends at 4.7.
    const TickTime value = f.Editor()->QueryTrimItems(sel, 1, Sec(-1), true, true, false, true, false, false, kVideo, nullptr);
    EXPECT_EQ(value, Sec(-0.8));
    ASSERT_TRUE(QV::SequenceActions::TrimItems(f.Seq(), sel, 1, Sec(-1), true, true, false, false, true, false, {}));
    EXPECT_EQ(b->GetEnd(), Sec(4.2));
    EXPECT_EQ(c->GetStart(), Sec(4.2));
    EXPECT_EQ(later->GetStart(), Sec(4.7));
    EXPECT_EQ(music->GetEnd(), Sec(4.7));
    f.ExpectUndoRestores(before, "sync ripple");
}

TEST(TrimEdit, AnEdgeUnderATransitionStaysAndLinkedClipsFollowOnRequest) {
    EditFixture f;
    auto b = f.Clip(kVideo, 0, 3, 5);
    auto c = f.Clip(kVideo, 0, 5, 7);
    f.Transition(kVideo, 0, 4.5, 5, 5.5);
    // C's head at 5 lies under the transition [4.5,5.5), so it does not move at all, whatever the
    // delta.
    EXPECT_EQ(f.Editor()->QueryTrimItems(f.Sel(c), 0, Sec(0.5), false, false, true, true, false, false, kVideo, nullptr), Sec(0));
    auto va = f.Clip(kVideo, 1, 10, 12);
    auto aa = f.Clip(kAudio, 0, 10, 12);
    EditFixture::Link({va, aa}, 7);
    // Only the video clip is selected; the last flag set to true is what takes its linked audio
    // tail to 11 as well.
    ASSERT_TRUE(QV::SequenceActions::TrimItems(f.Seq(), f.Sel(va), 1, Sec(-1), false, false, true, false, true, true, {}));
    EXPECT_EQ(aa->GetEnd(), Sec(11));
    ExpectConsistent(f.project);
}

TEST(TrimEdit, SeveralClipsTakeTheMostRestrictiveLimit) {
    TrimLayout f;
    const std::string before = f.Snapshot();
    // B could open 1s before it, E only 0.5s of media: both move by -0.5s; F's track is locked.
    auto sel = f.Sel(f.b, f.e, f.f);
    InterfaceRef<TK::ITrackItemGroup> feedback;
    EXPECT_EQ(f.Editor()->QueryTrimItems(sel, 0, Sec(-2), false, false, true, true, false, false, kVideo, &feedback), Sec(-0.5));
    ASSERT_TRUE(QV::SequenceActions::TrimItems(f.Seq(), sel, 0, Sec(-2), false, false, true, false, true, false, {}));
    EXPECT_EQ(f.b->GetStart(), Sec(2.5));
    EXPECT_EQ(f.e->GetStart(), Sec(2.5));
    EXPECT_EQ(f.f->GetStart(), Sec(3));
    // Two feedback items for three selected clips: F is on the locked track and is left out,
    // without blocking B and E.
    ASSERT_EQ(feedback->GetItemCount(), 2u);
    EditFixture::ExpectFeedbackCommitted(feedback, "several");
    f.ExpectUndoRestores(before, "several");
}
