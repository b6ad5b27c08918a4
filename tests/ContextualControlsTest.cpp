// The transitions, score and remix panels: views over the window that hold what they show until Done
// saves it as one undo step; the close box leaves the item as it was.
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/ClipKinds.h"
#include "QV/ExecuteAction.h"
#include "QV/SequenceTransitionActions.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/ContextualControlsView.h"
#include "TK/InsertClipAction.h"
#include "TK/UndoJournal.h"
#include "ZAF/ActiveView.h"
#include "ZAF/EventInjector.h"
#include "ZAF/SubView.h"

using namespace edittest;
using Button = RUV::ContextualControlsView::Button;

namespace {

// Two clips on V1 meeting at 10 s with two seconds of media beyond the cut on each side, and a
// transition of one second centred on the cut; a window that shows the panels.
struct PopUpControls : EditFixture, ::testing::Test {
    InterfaceRef<TK::ClipTrackItem> left = Clip(kVideo, 0, 0, 10, 48);
    InterfaceRef<TK::ClipTrackItem> right = Clip(kVideo, 0, 10, 20, 2);
    InterfaceRef<TK::TransitionTrackItem> transition = Transition(kVideo, 0, 9.5, 10, 10.5);
    ZAF::SubView window{nullptr};

    PopUpControls() {
        project->GetUndoJournal().Clear();
        window.Create(ZAF::Rect::FromXYWH(0, 0, 800, 400));
    }
    ~PopUpControls() override {
        RUV::ContextualControlLauncher::Reset();
        window.Destroy();
    }
    bool OpenTransitions(ZAF::Point at = {300, 100}) {
        return RUV::ContextualControlLauncher::LaunchTransitionsContextualControl(nullptr, window.ClientToScreen(at),
                                                                                  InterfaceRef<TK::ITransitionTrackItem>(transition));
    }
    static RUV::ContextualControlsView* Panel(std::int32_t type) { return RUV::ContextualControlLauncher::GetPanel(type); }
    // A click on a button of the open panel, through the window.
    void Click(std::int32_t type, Button button) {
        const ZAF::Rect r = window.ScreenToClient(Panel(type)->GetButtonScreenRect(button));
        const ZAF::Point p{r.left + r.Width() / 2, r.top + r.Height() / 2};
        ZAF::EventInjector::MouseDown(window, p, ZAF::kMouseButtonLeft, 0);
        ZAF::EventInjector::MouseUp(window, p, ZAF::kMouseButtonLeft, 0);
    }
    std::size_t Steps() const { return project->GetUndoJournal().GetUndoCount(); }
    // Music of a kind (a score, a remix) from a file of the length, placed on an audio track at
    // [0, length) as one step.
    InterfaceRef<TK::ClipTrackItem> Music(QV::ClipContentType kind, const char* file, double source, int track, double length) {
        TK::MasterClipInfo info;
        info.name = u"music";
        info.mediaPath = file;
        info.hasAudio = true;
        info.audioDuration = Sec(source);
        info.contentType = static_cast<std::int32_t>(kind);
        auto master = TK::MasterClip::Create(info);
        project->AddMasterClip(master);
        auto clip = TK::ClipTrackItem::Create(master, kAudio, TK::ClipTiming{TickTime(0), Sec(length), TickTime(0), Sec(length)});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&Track(kAudio, track)), clip)));
        return clip;
    }
    double Start() const { return transition->GetStart().GetSeconds(); }
    double End() const { return transition->GetEnd().GetSeconds(); }
};

}  // namespace

TEST_F(PopUpControls, TheTransitionsPanelSetsTheDurationOverTheCutAsOneUndoStep) {
    ASSERT_TRUE(OpenTransitions());
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLastAnswer(), "opened");
    RUV::ContextualControlsView* panel = Panel(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetParent(), &window) << "drawn over the panels, in the window";
    EXPECT_EQ(window.GetChildren().back(), panel);
    EXPECT_EQ(RUV::ContextualControlLauncher::GetContextualControlsView(1), panel);
    EXPECT_EQ(RUV::ContextualControlLauncher::GetContextualControlsView(4), nullptr);
    EXPECT_EQ(panel->GetDuration(), Sec(1));

    // Longer twice: two quarter seconds of whole frames (8 at 30 fps) longer, nothing changed yet.
    Click(1, Button::Longer);
    Click(1, Button::Longer);
    EXPECT_EQ(panel->GetDuration(), Frames(46));
    EXPECT_EQ(Steps(), 0u);
    const std::string before = Snapshot();
    Click(1, Button::Done);
    EXPECT_EQ(Panel(1), nullptr) << "Done closes";
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(transition->GetStart(), Sec(10) - Frames(23)) << "centred as it was";
    EXPECT_EQ(transition->GetEnd(), Sec(10) + Frames(23));
    EXPECT_EQ(project->GetUndoJournal().GetUndoStep()->name, u"Transition Duration");
    ExpectUndoRestores(before, "the panel's duration");

    // The close box leaves the transition as it is.
    ASSERT_TRUE(OpenTransitions());
    Click(1, Button::Shorter);
    Click(1, Button::Close);
    EXPECT_EQ(Panel(1), nullptr);
    EXPECT_DOUBLE_EQ(Start(), 9.5);
    EXPECT_EQ(Steps(), 0u);

    // Keys reach the panel a click focused: Right is longer, Escape closes (the focus goes back
    // where it was), Return is Done.
    window.SetFocus();
    ASSERT_TRUE(OpenTransitions());
    Click(1, Button::Shorter);
    ZAF::EventInjector::KeyDown(0x27);
    ZAF::EventInjector::KeyDown(0x27);
    EXPECT_EQ(Panel(1)->GetDuration(), Frames(38));
    ZAF::EventInjector::KeyDown(0x1B);
    EXPECT_EQ(Panel(1), nullptr);
    EXPECT_TRUE(window.HasFocus());
    ASSERT_TRUE(OpenTransitions());
    Click(1, Button::Longer);
    ZAF::EventInjector::KeyDown(0x0D);
    EXPECT_EQ(Panel(1), nullptr);
    EXPECT_EQ(transition->GetEnd() - transition->GetStart(), Frames(38));
}

TEST_F(PopUpControls, TheDurationIsHeldToTheCutsRoomAndSavingTheSameIsNoStep) {
    // The edit step: the room of the cut is two seconds each side.
    using QV::SequenceActions::SetTransitionDuration;
    const InterfaceRef<TK::ITrackItem> item(transition);
    EXPECT_EQ(SetTransitionDuration(Seq(), item, Sec(10), true), QV::kEditResult_OK);
    EXPECT_DOUBLE_EQ(Start(), 8);
    EXPECT_DOUBLE_EQ(End(), 12);
    EXPECT_EQ(SetTransitionDuration(Seq(), item, Sec(4), true), QV::kEditResult_NothingToEdit);
    EXPECT_EQ(Steps(), 1u);
    Lock(kVideo, 0);
    EXPECT_EQ(SetTransitionDuration(Seq(), item, Sec(1), true), QV::kEditResult_TrackLocked);

    // Done on what the transition already has adds no step.
    ASSERT_TRUE(OpenTransitions());
    EXPECT_FALSE(Panel(1)->SaveAndClosePanel());
    EXPECT_EQ(Steps(), 1u);
    // Without a shown window, or for an item that is no transition, nothing opens.
    window.Destroy();
    EXPECT_FALSE(OpenTransitions());
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLastAnswer(), "not available");
}

TEST_F(PopUpControls, TheScorePanelComposesTheScoreAnewAtItsLength) {
    auto score = Music(QV::ClipContentType::kScore, "theme.wav", 300, 0, 20);
    const std::size_t steps = Steps();

    // Not a score: the score panel does not open.
    EXPECT_FALSE(RUV::ContextualControlLauncher::LaunchScoreContextualControl(nullptr, window.ClientToScreen(ZAF::Point{100, 200}),
                                                                               InterfaceRef<TK::ITrackItem>(left), false));
    ASSERT_TRUE(OpenTransitions());
    ASSERT_TRUE(RUV::ContextualControlLauncher::LaunchScoreContextualControl(nullptr, window.ClientToScreen(ZAF::Point{100, 200}),
                                                                              InterfaceRef<TK::ITrackItem>(score), false));
    EXPECT_EQ(Panel(1), nullptr) << "one panel at a time";
    ASSERT_NE(Panel(4), nullptr);
    for (int i = 0; i < 4; ++i) Click(4, Button::Longer);
    RUV::ContextualControlLauncher::SaveAndClosePanel(4);
    EXPECT_EQ(Panel(4), nullptr);
    EXPECT_EQ(Steps(), steps + 1);
    const auto& clips = Track(kAudio, 0).Clips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips.begin()->second->GetEnd(), Sec(21)) << "a score of the new length";
    EXPECT_EQ(clips.begin()->second->GetMasterClipObject()->GetMediaPath(), "theme.wav");

    // A score is no remix: the remix panel does not open for it.
    EXPECT_FALSE(RUV::ContextualControlLauncher::LaunchRemixContextualControl(nullptr, window.ClientToScreen(ZAF::Point{100, 200}),
                                                                               InterfaceRef<TK::ITrackItem>(score), false));
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLastAnswer(), "not available");
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLaunches().size(), 4u);
}

TEST_F(PopUpControls, TheRemixPanelRemixesTheClipAnewAtItsLengthFromTheSameMusic) {
    const int soundtrack = sequence->GetSoundtrackTrack()->GetIndex();
    auto music = Music(QV::ClipContentType::kRemix, "song.wav", 180, soundtrack, 120);
    const std::string before = Snapshot();
    const std::size_t steps = Steps();
    ASSERT_TRUE(RUV::ContextualControlLauncher::LaunchRemixContextualControl(nullptr, window.ClientToScreen(ZAF::Point{100, 300}),
                                                                              InterfaceRef<TK::ITrackItem>(music), false));
    ASSERT_NE(Panel(5), nullptr);
    EXPECT_EQ(Panel(5)->GetDuration(), Sec(120));
    Click(5, Button::Shorter);
    Click(5, Button::Shorter);
    Click(5, Button::Done);
    EXPECT_EQ(Panel(5), nullptr);
    EXPECT_EQ(Steps(), steps + 1);
    const auto& clips = Track(kAudio, soundtrack).Clips();
    ASSERT_EQ(clips.size(), 1u);
    const auto& remixed = *clips.begin()->second;
    EXPECT_EQ(remixed.GetEnd(), Sec(119.5)) << "a remix of the new length in the clip's place";
    EXPECT_EQ(remixed.GetMasterClipObject()->GetMediaPath(), "song.wav");
    EXPECT_EQ(remixed.GetMasterClipObject()->GetDuration(kAudio), Sec(119.5));
    ExpectUndoRestores(before, "the remix panel");
}

// While a workflow restricts input to its active views, the panel takes clicks only once it is
// one of them (the timeline adds it for the steps that use it).
TEST_F(PopUpControls, AWorkflowsRestrictionReachesThePanelOnlyAsAnActiveView) {
    ZAF::SubView other(&window);
    other.Create(ZAF::Rect::FromXYWH(700, 0, 50, 50));
    ASSERT_TRUE(OpenTransitions());
    ZAF::ActiveView::SetRestricting(true);
    ZAF::ActiveView::AddActiveView(&other);
    Click(1, Button::Longer);
    EXPECT_EQ(Panel(1)->GetDuration(), Sec(1)) << "not active: ignored";
    ZAF::ActiveView::AddActiveView(Panel(1));
    Click(1, Button::Longer);
    EXPECT_EQ(Panel(1)->GetDuration(), Frames(38));
    Click(1, Button::Close);
    EXPECT_EQ(ZAF::ActiveView::Count(), 1u) << "a closed panel leaves the active views";
    ZAF::ActiveView::Reset();
    ZAF::ActiveView::SetRestricting(false);
}
