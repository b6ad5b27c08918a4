/*
 * Checks the sequence edits that place, trim, move and remove clips, through the direct AddItems
 * call and through actions made by the editor object. The tests share one pattern: build a small
 * sequence, take a snapshot, run the edit, compare clip times and tracks, then undo and compare
 * with the snapshot. The snapshot has to be taken after the starting clips are placed, or the undo
 * check would compare against the wrong state. Refused edits are checked too, by a false result or
 * an empty action.
 */
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/SequenceEditActions.h"
#include "TK/CompoundAction.h"

using namespace edittest;

namespace {
// Dropped clips: a video clip and its audio from media time 20s, made on no track at time 0.
struct Drop : EditFixture {
    InterfaceRef<TK::ClipTrackItem> video, audio;
    InterfaceRef<TK::ITrackItemSelection> dropped;
    Drop() {
        video = TK::ClipTrackItem::Create(media, kVideo, TK::ClipTiming{Sec(0), Sec(3), Sec(20), Sec(23)});
        audio = TK::ClipTrackItem::Create(media, kAudio, TK::ClipTiming{Sec(0), Sec(3), Sec(20), Sec(23)});
        dropped = Sel(video, audio);
    }
};
}  // namespace

TEST(AddItemsEdit, DroppedClipsLandOnTheirTargetsByInsertOrOverwrite) {
    struct AddCase {
        const char* name;
        bool insert;
        // Media ranges for the dropped clips. An empty list keeps their own 3 s; a range of 30 s
        // to 31 s makes the placed clip 1 s long, so it ends at 5 s instead of 7 s.
        QV::SequenceActions::TimeRanges ranges;
        // The dropped video clip's start and end, the start of the clip that was at 4s.
        double vStart, vEnd, laterStart;
    };
    // The clip already on the track runs from 4 s to 8 s. Overwriting with 3 s cuts its head,
    // leaving 7 s to 8 s; inserting pushes it whole to 7 s to 11 s. Both start at 7 s, so the end
    // checked below is what tells them apart.
    const AddCase cases[] = {
        {"overwrite", false, {}, 4, 7, 7},
        {"insert", true, {}, 4, 7, 7},
        {"ranges set the media", false, {{Sec(30), Sec(31)}, {Sec(30), Sec(31)}}, 4, 5, 5},
    };
    for (const auto& tc : cases) {
        Drop f;
        auto later = f.Clip(kVideo, 1, 4, 8);
        const std::string before = f.Snapshot();
        ASSERT_TRUE(QV::SequenceActions::AddItems(f.Seq(), f.dropped, Sec(4), 1, 2, tc.insert, false, false, true, false, tc.ranges,
                                                  false, false, {}, false, false))
            << tc.name;
        EXPECT_EQ(f.video->GetTrackIndex(), 1) << tc.name;
        EXPECT_EQ(f.audio->GetTrackIndex(), 2) << tc.name;
        EXPECT_EQ(f.video->GetStart(), Sec(tc.vStart)) << tc.name;
        EXPECT_EQ(f.video->GetEnd(), Sec(tc.vEnd)) << tc.name;
        EXPECT_EQ(later->GetStart(), Sec(tc.laterStart)) << tc.name;
        EXPECT_EQ(later->GetEnd(), tc.insert ? Sec(11) : Sec(8)) << tc.name;
        f.ExpectUndoRestores(before, tc.name);
        // Undo takes the dropped clip off its track again, back to index -1.
        EXPECT_EQ(f.video->GetTrackIndex(), -1) << tc.name;
    }
}

TEST(AddItemsEdit, TheDropsCompoundUndoesAsOneStepAndAMissingTrackRefuses) {
    Drop f;
    const std::string before = f.Snapshot();
    const std::size_t steps = f.project->GetUndoJournal().GetUndoCount();
    auto compound = TK::CompoundAction::Create();
    // Video and audio are both placed, yet with the caller's compound the journal grows by a
    // single step, and one undo removes the two together.
    ASSERT_TRUE(QV::SequenceActions::AddItems(f.Seq(), f.dropped, Sec(1), 0, 0, false, false, false, true, false, {}, false, false,
                                              compound, false, false));
    EXPECT_EQ(f.project->GetUndoJournal().GetUndoCount(), steps + 1);
    f.ExpectUndoRestores(before, "compound");
    // A fresh fixture, so the refusal is judged on clips that were never placed. Video track 9
    // does not exist here, and the clip must stay on no track.
    Drop g;
    EXPECT_FALSE(QV::SequenceActions::AddItems(g.Seq(), g.dropped, Sec(1), 9, 0, false, false, false, true, false, {}, false,
                                               false, {}, false, false));
    EXPECT_EQ(g.video->GetTrackIndex(), -1);
}

TEST(SequenceEditorActions, TheRoleActionsExecuteWhatTheQueriesReport) {
    EditFixture f;
    auto a = f.Clip(kVideo, 0, 0, 2);
    auto b = f.Clip(kVideo, 0, 2, 4);
    auto editor = f.Editor();
    const std::string before = f.Snapshot();
    // Trimming by 1 s moves the end of the second clip from 4 s to 5 s.
    auto trim = editor->CreateTrimItemsAction(f.Sel(b), 1, Sec(1), false, false, false, false, true, kVideo);
    ASSERT_TRUE(trim);
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project), trim));
    EXPECT_EQ(b->GetEnd(), Sec(5));
    f.ExpectUndoRestores(before, "trim action");
    bool limit = false;
    // Time and track are offsets from the clip's present place: 2 s + 3 s = 5 s, and track 0 + 1 =
    // 1. This relies on the undo above having put the clip back.
    auto move = editor->CreateMoveItemsAction(f.Sel(b), Sec(3), 1, 0, true, true, limit, kVideo, nullptr);
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project), move));
    EXPECT_EQ(b->GetTrackIndex(), 1);
    EXPECT_EQ(b->GetStart(), Sec(5));
    f.ExpectUndoRestores(before, "move action");
    // The query answers 0 for a removal that can go ahead. Removing the first clip also closes its
    // 2 s, so the second one slides from 2 s to 0.
    EXPECT_EQ(editor->QueryRemoveItems(f.Sel(a), 1, kVideo, false), 0);
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project), editor->CreateRemoveItemsAction(f.Sel(a), 1, kVideo, false)));
    EXPECT_EQ(b->GetStart(), Sec(0));
    f.ExpectUndoRestores(before, "removal action");
    // A refused move gives no action.
    limit = false;
    EXPECT_FALSE(editor->CreateMoveItemsAction(f.Sel(b), Sec(0), 7, 0, false, false, limit, kVideo, nullptr));
}
