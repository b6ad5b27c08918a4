// Cut, copy, paste, paste insert, clear and the ripple deletes of the track area, checked from
// the model after each step and after undo and redo.
#include "CommandTestSupport.h"
#include "QV/ActiveProject.h"
#include "TK/IClipTrackItem.h"
#include "ZAF/Cursor.h"

namespace commandtest {
namespace {

using TK::kMediaType_Audio;
using TK::kMediaType_Video;

// Fixture with two clips that touch at 2 s, a gap from 5 to 7 s and free track behind 8 s; the
// expected positions in the tests are all worked out from this layout. Each placement is an undo
// step, so a test starts with three.
class Clipboard : public CommandTest {
protected:
    InterfaceRef<TK::ClipTrackItem> a, b, c;
    // Video track 1: a [0, 2) s, b [2, 5) s, c [7, 8) s.
    void SetUp() override {
        CommandTest::SetUp();
        a = model.Place(kMediaType_Video, 0, Sec(0), Sec(2));
        b = model.Place(kMediaType_Video, 0, Sec(2), Sec(5));
        c = model.Place(kMediaType_Video, 0, Sec(7), Sec(8));
        MakeShown();
    }
};

TEST_F(Clipboard, CopyThenPasteOverwritesAtThePlayheadAndMovesItPastThePaste) {
    Select({b});
    ASSERT_TRUE(Enabled(FourCC("copy")));
    // Has to be asked before the copy. The clipboard is a single shared instance, so this check
    // also relies on the test starting with it empty.
    EXPECT_FALSE(Enabled(57637)) << "nothing to paste yet";
    ASSERT_TRUE(Obey(FourCC("copy")));
    const auto before = Clips(kMediaType_Video, 0);
    // The three steps are the fixture's placements; another clip placed in SetUp would change this
    // number.
    EXPECT_EQ(Steps(), 3u) << "a copy changes nothing";

    SetPlayhead(Sec(6));
    ASSERT_TRUE(Enabled(57637));
    ASSERT_TRUE(Obey(57637));
    // The 3 s copy lands at 6 s over the gap and the head of c, which keeps its tail.
    EXPECT_EQ(Clips(kMediaType_Video, 0),
              (std::vector{Span(Sec(0), Sec(2)), Span(Sec(2), Sec(5)), Span(Sec(6), Sec(9))}));
    // The playhead moves by the length of the copy: 6 + 3 = 9 s.
    EXPECT_EQ(Playhead(), Sec(9));
    // One undo brings back the whole track, the overwritten part included, because the paste and
    // what it clears form one step.
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Clips(kMediaType_Video, 0), before);
    EXPECT_TRUE(Redo());
    EXPECT_EQ(Clips(kMediaType_Video, 0).back(), Span(Sec(6), Sec(9)));
}

TEST_F(Clipboard, CutThenPasteBringsTheClipBackAndMovesThePlayheadByItsLength) {
    Select({a});
    ASSERT_TRUE(Obey(FourCC("cut ")));
    // Cut leaves a gap from 0 to 2 s; the clips behind it do not move up.
    EXPECT_EQ(Clips(kMediaType_Video, 0), (std::vector{Span(Sec(2), Sec(5)), Span(Sec(7), Sec(8))}));
    SetPlayhead(Sec(10));
    ASSERT_TRUE(Obey(57637));
    EXPECT_EQ(Clips(kMediaType_Video, 0).back(), Span(Sec(10), Sec(12)));
    EXPECT_EQ(Playhead(), Sec(12)) << "a paste after a cut moves the playhead past what it pasted";
    // A second paste is a second copy.
    ASSERT_TRUE(Obey(57637));
    // The playhead was not set again: the first paste left it at 12 s, so the second copy follows
    // directly and ends at 14 s.
    EXPECT_EQ(Clips(kMediaType_Video, 0).back(), Span(Sec(12), Sec(14)));
    // Three undos for three steps: second paste, first paste, cut. Moving the playhead adds no
    // step, or the cut clip would not be back after the third.
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Clips(kMediaType_Video, 0).front(), Span(Sec(0), Sec(2)));
}

TEST_F(Clipboard, PasteInsertShiftsWhatFollowsThePlayhead) {
    Select({c});
    ASSERT_TRUE(Obey(FourCC("copy")));
    // The playhead stands on the cut between a and b, so no clip is split. The 1 s copy fills 2 to
    // 3 s and everything behind moves by 1 s: b to 3 to 6 s, c to 8 to 9 s, with the gap between
    // them still 2 s long.
    SetPlayhead(Sec(2));
    ASSERT_TRUE(Enabled(FourCC("PstI")));
    ASSERT_TRUE(Obey(FourCC("PstI")));
    EXPECT_EQ(Clips(kMediaType_Video, 0), (std::vector{Span(Sec(0), Sec(2)), Span(Sec(2), Sec(3)), Span(Sec(3), Sec(6)),
                                                       Span(Sec(8), Sec(9))}));
    EXPECT_EQ(Playhead(), Sec(3));
}

TEST_F(Clipboard, LinkedClipsArePastedOnTheirTracksAndLinkedAgain) {
    auto audio = model.Place(kMediaType_Audio, 0, Sec(2), Sec(5));
    Select({b, audio});
    ASSERT_EQ(Ask(FourCC("Link")).text, L"Link Audio and Video");
    ASSERT_TRUE(Obey(FourCC("Link")));
    // Two clips without a link could also compare equal, so the ID is first checked to be set.
    EXPECT_NE(b->GetLinkID(), 0u);
    EXPECT_EQ(b->GetLinkID(), audio->GetLinkID());
    ASSERT_TRUE(Obey(FourCC("copy")));
    // The 3 s copies land at 9 to 12 s, behind all other clips, so looking up both tracks at 10 s
    // finds the pasted items and not the originals.
    SetPlayhead(Sec(9));
    ASSERT_TRUE(Obey(57637));
    auto pastedVideo = InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(kMediaType_Video, 0))->GetItemAt(Sec(10));
    auto pastedAudio = InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(kMediaType_Audio, 0))->GetItemAt(Sec(10));
    // Stops the test here if either lookup found nothing, before the items are used.
    ASSERT_TRUE(pastedVideo && pastedAudio);
    const auto videoLink = InterfaceRef<TK::IClipTrackItem>(pastedVideo)->GetLinkID();
    EXPECT_NE(videoLink, 0u);
    EXPECT_EQ(videoLink, InterfaceRef<TK::IClipTrackItem>(pastedAudio)->GetLinkID());
    EXPECT_NE(videoLink, b->GetLinkID()) << "the copies form a link of their own";
}

TEST_F(Clipboard, ATransitionOnTheClipboardIsPastedOnlyWhereATransitionFits) {
    // Without a clip selected, copying a selected gap or nothing leaves the clipboard empty.
    EXPECT_FALSE(Enabled(FourCC("copy")));
    EXPECT_FALSE(Enabled(FourCC("cut ")));
    Select({a});
    ASSERT_TRUE(Obey(FourCC("copy")));
    // Putting a transition on the clipboard replaces the clip copied before, which is why paste
    // insert is refused below although a copy was made.
    QV::SequenceClipboard::Instance().SetTransition({kMediaType_Video, u"Cross Dissolve", Sec(1), 0.5, {}});
    SetPlayhead(Sec(6));
    EXPECT_FALSE(Enabled(57637)) << "no cut near the playhead";
    EXPECT_FALSE(Enabled(FourCC("PstI"))) << "no clips to paste";
    // A transition needs a place where two clips meet: 2 s is such a cut, while 6 s lies in the
    // gap.
    SetPlayhead(Sec(2));
    EXPECT_TRUE(Enabled(57637)) << "the cut of a and b";
}

TEST_F(Clipboard, ClearLeavesTheGapAndRippleDeleteClosesIt) {
    struct Case {
        const char* name;
        ZAF::CommandID id;
        std::vector<std::pair<std::int64_t, std::int64_t>> after;
    };
    // Clear keeps c at 7 s; the two ripple commands move it up by the 3 s length of b, to 4 s.
    const Case cases[] = {
        {"clear", FourCC("clea"), {Span(Sec(0), Sec(2)), Span(Sec(7), Sec(8))}},
        {"ripple delete", FourCC("RplD"), {Span(Sec(0), Sec(2)), Span(Sec(4), Sec(5))}},
        {"delete and close gap", 5186, {Span(Sec(0), Sec(2)), Span(Sec(4), Sec(5))}},
    };
    const auto before = Clips(kMediaType_Video, 0);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Selected anew in each round, since the command before removed the clip and the undo put
        // it back.
        Select({b});
        const auto steps = Steps();
        ASSERT_TRUE(Enabled(k.id));
        // With the cursor reset, its state afterwards shows what this command did: clear never
        // touches it, while a ripple ends by setting the arrow.
        ZAF::Cursor::Reset();
        ASSERT_TRUE(Obey(k.id));
        EXPECT_EQ(Clips(kMediaType_Video, 0), k.after);
        EXPECT_EQ(ZAF::Cursor::Current(), k.id == FourCC("clea") ? ZAF::Cursor::kInvalid : ZAF::Cursor::kArrow)
            << "the wait cursor of a ripple is taken back";
        EXPECT_EQ(Steps(), steps + 1);
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Clips(kMediaType_Video, 0), before);
    }
}

TEST_F(Clipboard, RippleDeleteClosesGapsOnlyBehindClipsOfTheFirstTrack) {
    // The same command that closes the gap on the first video track only clears here: the clip at
    // 4 s stays, although the 2 s before it have become free.
    auto upper = model.Place(kMediaType_Video, 1, Sec(1), Sec(3));
    auto later = model.Place(kMediaType_Video, 1, Sec(4), Sec(6));
    Select({upper});
    ASSERT_TRUE(Obey(5186));
    EXPECT_EQ(Clips(kMediaType_Video, 1), (std::vector{Span(Sec(4), Sec(6))})) << "cleared, the gap stays";
    (void)later;
}

TEST_F(Clipboard, ASelectedGapIsRippleDeletedByClearAndRippleDelete) {
    // The gap [5, 7) s between b and c.
    auto gap = InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(kMediaType_Video, 0))->GetItems(Sec(5), Sec(7), true, false);
    ASSERT_EQ(gap.size(), 1u);
    // A gap is an item of the track with a type of its own, so it can be looked up and selected
    // like a clip.
    ASSERT_EQ(gap.front()->GetType(), TK::kTrackItemType_Empty);
    for (ZAF::CommandID id : {FourCC("clea"), FourCC("RplD")}) {
        SCOPED_TRACE(id);
        model.sequence->GetSelection()->Clear();
        // Gaps are selected through the area's selection editor, not with the Select helper used
        // for clips.
        Area().GetEditorController()->GetSelectionEditor().SelectEmptyItem(gap.front(), false);
        ASSERT_TRUE(Enabled(FourCC("RplD")));
        ASSERT_TRUE(Obey(id));
        // Closing the 2 s gap moves c from 7 to 5 s. Clear, which leaves a gap when a clip is
        // selected, closes the one selected here.
        EXPECT_EQ(Clips(kMediaType_Video, 0).back(), Span(Sec(5), Sec(6)));
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Clips(kMediaType_Video, 0).back(), Span(Sec(7), Sec(8)));
    }
    // The trailing gap is no gap to close.
    auto tail = InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(kMediaType_Video, 0))->GetItemAt(Sec(20));
    model.sequence->GetSelection()->Clear();
    // At 20 s the track is empty behind the last clip, and with nothing following there is nothing
    // to move up.
    Area().GetEditorController()->GetSelectionEditor().SelectEmptyItem(tail, false);
    EXPECT_FALSE(Enabled(FourCC("RplD")));
}

TEST_F(Clipboard, DeleteAudioOfALinkedPairRemovesTheAudioAndKeepsTheVideoSelected) {
    auto audio = model.Place(kMediaType_Audio, 0, Sec(2), Sec(5));
    Select({b, audio});
    ASSERT_TRUE(Obey(FourCC("Link")));
    ASSERT_TRUE(Enabled(5188));
    // The link does not carry the removal over to the video: all three video clips remain, and b
    // stays selected.
    ASSERT_TRUE(Obey(5188));
    EXPECT_TRUE(Clips(kMediaType_Audio, 0).empty());
    EXPECT_EQ(Clips(kMediaType_Video, 0).size(), 3u);
    InterfaceRef<TK::ITrackItemGroup> selection(model.sequence->GetSelection());
    EXPECT_TRUE(selection->Contains(InterfaceRef<TK::ITrackItem>(b)));
}

TEST_F(Clipboard, CommandsActOnTheBoundSequenceNotTheActiveOne) {
    auto other = model.project->AddSequence(TK::SequenceLayout{u"Sequence 2"});
    // Makes the new sequence the active one while the track area stays bound to the first. The
    // delete must still move c from 7 to 4 s in the bound sequence.
    QV::SetActiveSequence(InterfaceRef<TK::ISequence>(other));
    Select({b});
    ASSERT_TRUE(Obey(5186));
    EXPECT_EQ(Clips(kMediaType_Video, 0), (std::vector{Span(Sec(0), Sec(2)), Span(Sec(4), Sec(5))}));
}

}  // namespace
}  // namespace commandtest
