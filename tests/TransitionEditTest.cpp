/*
 * Finds edits and places, replaces, trims and slides transitions through QV::SequenceActions on
 * one short video track. Placement, trim and slide are first asked for as a query and then
 * committed with the same arguments, so the limits the query reports are held against what the
 * commit does. Model state is compared as snapshot strings: a query or a refused edit must leave
 * the string unchanged, and a committed edit must be undone back to it.
 */
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/EditResult.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequenceTransitionActions.h"
#include "YM/TransitionModule.h"

using namespace edittest;

namespace {
// V1: L [0,4) playing media 10..14 (its tail handle is 46s), R [4,8) playing media 0.5..4.5 (its
// head handle is 0.5s); S [20,24) alone.
struct Cut : EditFixture {
    InterfaceRef<TK::ClipTrackItem> l, r, s;
    InterfaceRef<YM::ITransitionModule> module = YM::TransitionModule::Create(u"Cross Dissolve");
    Cut() {
        l = Clip(kVideo, 0, 0, 4, 10);
        r = Clip(kVideo, 0, 4, 8, 0.5);
        s = Clip(kVideo, 0, 20, 24);
    }
    InterfaceRef<TK::ITrack> V1() { return InterfaceRef<TK::ITrack>(&Track(kVideo, 0)); }
};
}  // namespace

TEST(TransitionEdit, FindNearestEditWithinTheWindow) {
    Cut f;
    EXPECT_EQ(QV::SequenceActions::FindNearestEdit(f.V1(), Sec(4.4), Sec(1)), Sec(4));
    // The nearest cuts to 14 are 8 and 20, both 6 s away and so outside the 1 s window; the result
    // is then the invalid time and not the closest cut.
    EXPECT_EQ(QV::SequenceActions::FindNearestEdit(f.V1(), Sec(14), Sec(1)), qormediatypes::kTime_Invalid);
    EXPECT_EQ(QV::SequenceActions::FindNearestEdit(f.V1(), Sec(19.5), Sec(1)), Sec(20));
    EXPECT_EQ(QV::SequenceActions::FindNearestEdit(f.V1(), Sec(6), Sec(2)), Sec(4));  // tie: the earlier cut
}

TEST(TransitionEdit, PlacementFollowsTheAlignmentWithinTheHandles) {
    struct PlaceCase {
        const char* name;
        double cut, duration;
        // The share of the duration that lies before the cut: 0 starts the transition there, 1
        // ends it there, 0.5 centres it.
        float alignment;
        bool force;
        // The result both the query and the commit must return. Only 0 means placed; for the other
        // codes start and end are not read.
        std::int32_t code;
        double start, end;
    };
    // Handles limit each side on its own. Centring 2 s on the cut at 4 wants [3,5), but R has only
    // 0.5 s of media ahead of its head, so the start moves to 3.5 while the end stays at 5. With
    // force set the length may not shrink, so the same shortage is an error.
    const PlaceCase cases[] = {
        {"starting at the cut", 4, 1, 0.0f, false, 0, 4, 5},
        {"ending at the cut shortens to R's head handle", 4, 1, 1.0f, false, 0, 3.5, 4},
        {"centred", 4, 1, 0.5f, false, 0, 3.5, 4.5},
        {"centred and too long shortens the short side", 4, 2, 0.5f, false, 0, 3.5, 5},
        {"forced at full length does not fit", 4, 2, 1.0f, true, QV::kEditResult_TransitionDoesNotFit, 0, 0},
        {"at a clip's head without a clip before", 20, 1, 0.5f, false, 0, 20, 21},
        {"no cut there", 12, 1, 0.5f, false, QV::kEditResult_NoEditPoint, 0, 0},
    };
    for (const auto& tc : cases) {
        // Each row gets its own layout, since a placed transition would change the room for the
        // next row.
        Cut f;
        const std::string before = f.Snapshot();
        InterfaceRef<TK::ITrackItemGroup> feedback;
        const auto code = QV::SequenceActions::QueryApplyTransition(f.Seq(), f.V1(), f.module, Sec(tc.cut), Sec(tc.duration),
                                                                    tc.alignment, tc.force, true, &feedback);
        EXPECT_EQ(code, tc.code) << tc.name;
        EXPECT_EQ(f.Snapshot(), before) << tc.name;
        EXPECT_EQ(QV::SequenceActions::ApplyTransition(f.Seq(), f.V1(), f.module, Sec(tc.cut), Sec(tc.duration), tc.alignment,
                                                       tc.force, true, true),
                  tc.code)
            << tc.name;
        if (tc.code != 0) {
            EXPECT_EQ(f.Snapshot(), before) << tc.name;
            continue;
        }
        auto placed = f.Track(kVideo, 0).GetTransitionAt(Sec(tc.start));
        ASSERT_TRUE(placed) << tc.name;
        EXPECT_EQ(placed->GetStart(), Sec(tc.start)) << tc.name;
        EXPECT_EQ(placed->GetEnd(), Sec(tc.end)) << tc.name;
        ASSERT_TRUE(feedback && feedback->GetItemCount() == 1) << tc.name;
        EXPECT_EQ(feedback->GetItems()[0]->GetStart(), Sec(tc.start)) << tc.name;
        EXPECT_EQ(feedback->GetItems()[0]->GetEnd(), Sec(tc.end)) << tc.name;
        f.ExpectUndoRestores(before, tc.name);
    }
}

TEST(TransitionEdit, ReplacementTrimAndSlideStayInTheRoom) {
    Cut f;
    ASSERT_EQ(QV::SequenceActions::ApplyTransition(f.Seq(), f.V1(), f.module, Sec(4), Sec(1), 0.0f, false, true, true), 0);
    auto first = f.Track(kVideo, 0).GetTransitionAt(Sec(4));
    // The cut at 4 already carries [4,5); applying there again puts a new item [4,4.5) in its
    // place, so the count stays at 1.
    ASSERT_EQ(QV::SequenceActions::ApplyTransition(f.Seq(), f.V1(), f.module, Sec(4), Sec(0.5), 0.0f, false, true, false), 0);
    auto second = f.Track(kVideo, 0).GetTransitionAt(Sec(4));
    EXPECT_NE(first, second);
    EXPECT_EQ(f.Track(kVideo, 0).GetTransitionCount(), 1u);
    InterfaceRef<TK::ITransitionTrackItem> t(second);
    const std::string before = f.Snapshot();
    // The start may go back only as far as R's head handle (0.5s).
    EXPECT_EQ(f.Editor()->QueryTrimTransition(t, 0, Sec(-2), true, kVideo, nullptr), Sec(-0.5));
    ASSERT_TRUE(QV::SequenceActions::TrimTransition(f.Seq(), t, 0, Sec(-2), true));
    EXPECT_EQ(second->GetStart(), Sec(3.5));
    f.ExpectUndoRestores(before, "trim transition");
    // Sliding keeps the cut inside: the end may not pass before it, the start not before the handle.
    EXPECT_EQ(f.Editor()->QuerySlideTransition(t, Sec(-3), true, kVideo, nullptr), Sec(-0.5));
    // Starts from [4,4.5) again, thanks to the undo above. At -0.5 both limits are met together:
    // the end reaches the cut at 4 and the start reaches the end of R's handle at 3.5.
    ASSERT_TRUE(QV::SequenceActions::SlideTransition(f.Seq(), t, Sec(-3), true));
    EXPECT_EQ(second->GetStart(), Sec(3.5));
    EXPECT_EQ(second->GetEnd(), Sec(4));
    f.ExpectUndoRestores(before, "slide transition");
}
