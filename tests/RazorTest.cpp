// Razor clicks through the real input path (window, row, controller) checked on the model.
#include "InputTestSupport.h"

namespace inputtest {
namespace {

using Spans = std::vector<std::pair<std::int64_t, std::int64_t>>;

std::pair<std::int64_t, std::int64_t> S(double a, double b) { return {Sec(a).GetTicks(), Sec(b).GetTicks()}; }

class Razor : public InputFixture {
protected:
    void Click(const TK::MediaType& type, int track, TickTime t, ZAF::KeyModifiers mods = 0) {
        Vantrel::TrackContentView* view = Content(type, track);
        ASSERT_NE(view, nullptr);
        ZAF::EventInjector::Click(*view, At(view, t), ZAF::kMouseButtonLeft, mods);
    }
    bool CanUndo() { return model.project->GetUndoJournal().CanUndo(); }
};

TEST_F(Razor, AClickSplitsTheClipAndItsLinkedPartnerInOneUndoStep) {
    SetTool(700);
    Click(TK::kMediaType_Video, 0, Sec(5));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 5), S(5, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Audio, 0), (Spans{S(2, 5), S(5, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1), (Spans{S(5, 20)}));
    EXPECT_FALSE(controller().IsLeftButtonDown()) << "a razor click records no press";
    modeltest::ExpectConsistent(model.project);

    ASSERT_TRUE(model.project->GetUndoJournal().Undo());
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Audio, 0), (Spans{S(2, 12)}));
    modeltest::ExpectConsistent(model.project);
}

TEST_F(Razor, AltCutsTheClickedClipAlone) {
    SetTool(700);
    Click(TK::kMediaType_Audio, 0, Sec(8), ZAF::kModifierAlt);
    EXPECT_EQ(Clips(TK::kMediaType_Audio, 0), (Spans{S(2, 8), S(8, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 12)}));
}

TEST_F(Razor, ShiftCutsEveryUnlockedTrackAndALockedTrackStaysWhole) {
    ASSERT_TRUE(QV::SequenceActions::LockTrack(model.sequence->GetTrack(TK::kMediaType_Video, 1), true));
    model.project->GetUndoJournal().Clear();
    SetTool(700);
    // The click lands on a gap of the locked track: the cut is made on the other tracks anyway.
    Click(TK::kMediaType_Video, 2, Sec(7), ZAF::kModifierShift);
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 7), S(7, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Audio, 0), (Spans{S(2, 7), S(7, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1), (Spans{S(5, 20)}));
    ASSERT_TRUE(model.project->GetUndoJournal().Undo());
    EXPECT_FALSE(CanUndo()) << "all tracks split in one step";
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 12)}));
}

TEST_F(Razor, ClicksThatFindNoClipChangeNothing) {
    ASSERT_TRUE(QV::SequenceActions::LockTrack(model.sequence->GetTrack(TK::kMediaType_Video, 1), true));
    model.project->GetUndoJournal().Clear();
    SetTool(700);
    Click(TK::kMediaType_Video, 1, Sec(10));  // a clip on a locked track
    Click(TK::kMediaType_Video, 0, Sec(15));  // a gap
    Click(TK::kMediaType_Video, 2, Sec(5));   // an empty track
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1), (Spans{S(5, 20)}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 12)}));
    EXPECT_FALSE(CanUndo());
}

TEST_F(Razor, TheCutAlignsDownToTheFrame) {
    // 0.0123 seconds per pixel: pixel 400 lies inside frame 147 of 30 frames a second.
    area->SetVisibleTimeRange(TickTime(0), 0.0123, false);
    SetTool(700);
    Vantrel::TrackContentView* view = Content(TK::kMediaType_Video, 0);
    ZAF::EventInjector::Click(*view, ZAF::Point{400, 10});
    const auto clips = Clips(TK::kMediaType_Video, 0);
    ASSERT_EQ(clips.size(), 2u);
    const std::int64_t frame = qormediatypes::kFrameRate_Video30.GetTicksPerFrame();
    EXPECT_EQ(clips[0].second, clips[1].first);
    EXPECT_EQ(clips[0].second % frame, 0);
    EXPECT_EQ(clips[0].second / frame, 147);
}

TEST_F(Razor, SnappingPullsTheCutOntoANearbyEdit) {
    // The cut snaps within 8 pixels (0.8 s here): a click at 5.5 s lands on the edit at 5 s of
    // video track 1.
    area->SetSnapping(true);
    SetTool(700);
    Click(TK::kMediaType_Video, 0, Sec(5.5));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 5), S(5, 12)}));
}

TEST_F(Razor, TheHoverCursorTellsWhetherAClickWouldCut) {
    SetTool(700);
    Vantrel::TrackContentView* view = Content(TK::kMediaType_Video, 0);
    ZAF::EventInjector::MouseMove(*view, At(view, Sec(5)));
    EXPECT_EQ(ZAF::Cursor::Current(), ZAF::Cursor::kTalvenRazor);
    ZAF::EventInjector::MouseMove(*view, At(view, Sec(15)));
    EXPECT_EQ(ZAF::Cursor::Current(), ZAF::Cursor::kRazorNA);
    ZAF::EventInjector::MouseMove(*view, At(view, Sec(16)), ZAF::kModifierShift);
    EXPECT_EQ(ZAF::Cursor::Current(), ZAF::Cursor::kMultiRazor);
}

TEST_F(Razor, SplittingTheSelectionCutsOnlySelectedClipsUnderTheTime) {
    InterfaceRef<TK::ITrackItemSelection> selection = model.sequence->GetSelection();
    selection->AddItem(InterfaceRef<TK::ITrackItem>(single));
    // The end of a selected clip counts as under the time; the unselected linked pair stays.
    EXPECT_TRUE(controller().SplitSelectedClipsAtCTI(Sec(8)));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1), (Spans{S(5, 8), S(8, 20)}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 12)}));
    selection->Clear();
    // Without a selection every clip under the time is cut, in one step.
    EXPECT_TRUE(controller().SplitSelectedClipsAtCTI(Sec(10)));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 10), S(10, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Audio, 0), (Spans{S(2, 10), S(10, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1), (Spans{S(5, 8), S(8, 10), S(10, 20)}));
    ASSERT_TRUE(model.project->GetUndoJournal().Undo());
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1), (Spans{S(5, 8), S(8, 20)}));
    // Nothing under the time: no step.
    EXPECT_FALSE(controller().SplitSelectedClipsAtCTI(Sec(30)));
}

TEST_F(Razor, RazorAtTimeCutsAllTracks) {
    EXPECT_TRUE(controller().RazorAtTime(Sec(9)));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0), (Spans{S(2, 9), S(9, 12)}));
    EXPECT_EQ(Clips(TK::kMediaType_Video, 1), (Spans{S(5, 9), S(9, 20)}));
    EXPECT_FALSE(controller().RazorAtTime(Sec(40)));
}

}  // namespace
}  // namespace inputtest
