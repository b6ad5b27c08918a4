// The timeline view's workflow steps, its pulsing frame and its feature runs: what each step
// does to the view, the pulse's opacities and its dismissal, the mended status text, the title
// duration, the remix tip's gating, the scene-view switch, motion tracking and best scenes.
#include <gtest/gtest.h>
#include <algorithm>

#include "LD/LodestepManager.h"
#include "QBW/MediaCatalog.h"
#include "AutoFitAdjustmentLayerMessage.h"
#include "QV/AdjustmentLayerUtils.h"
#include "QV/FeaturePreferences.h"
#include "QV/NavigationMessages.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequencePointActions.h"
#include "QV/TitleMessages.h"
#include "TK/ModelMessages.h"
#include "ZAF/WorkspaceMessages.h"
#include "QV/ObjectTrackingHelper.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/ActiveProject.h"
#include "QV/ObjectTrackingMessages.h"
#include "QV/ParewayManager.h"
#include "QV/SelectionMessages.h"
#include "RUV/SceneView.h"
#include "RUV/TimelineMessages.h"
#include "RUV/ToolTipWindowLauncher.h"
#include "TK/Backend.h"
#include "TK/INotification.h"
#include "TK/SetPropertyValue.h"
#include "TK/UndoJournal.h"
#include "TimeBarArea.h"
#include "TimelineViewTestSupport.h"
#include "TrackAreaTimeScale.h"
#include "TrackViewArea.h"
#include "ZAF/ActiveView.h"
#include "ZAF/MessageBox.h"
#include "ZAF/StatusBar.h"
#include "qorcore/debug/DebugDatabase.h"

namespace {

using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// Counts whatever arrives at the stations it is added to, without looking at the message. It is
// registered by address, so a test that keeps one as a local must remove it from its stations
// before returning.
struct Counter : qorcore::messaging::Listener {
    int count = 0;
    void ReceiveMessage(const qorcore::messaging::Message&) override { ++count; }
};

// Adds the process-wide state that workflow steps and feature runs touch to what ViewTest already
// resets: the workflow manager, prepared message box answers, debug entries, motion tracking, the
// media catalog and the active sequence. Tests make the view themselves, so Begin may be called
// only after MakeShown.
class ViewWorkflow : public viewtest::ViewTest {
protected:
    void SetUp() override {
        // The base goes first because it opens the project whose sequence is made active at the
        // end.
        ViewTest::SetUp();
        manager().Reset();
        ZAF::MessageBoxAnswers::Reset();
        qorcore::debug::DebugDatabase::Reset();
        QV::ObjectTrackingHelper::Reset();
        QBW::GetQBWManager()->Reset();
        QV::SetActiveSequence(Sequence());
    }
    void TearDown() override {
        manager().Reset();
        ZAF::MessageBoxAnswers::Reset();
        qorcore::debug::DebugDatabase::Reset();
        QV::ObjectTrackingHelper::Reset();
        QBW::GetQBWManager()->Reset();
        // The tip launcher and the best-scenes manager are shut down while the view, window and
        // project still exist; the base tears those down last.
        RUV::ToolTipWindowLauncher::Shutdown();
        // The instance may be null, so it is checked before use.
        if (auto* pareway = QV::Pareway::GetParewayManagerInstance()) pareway->Shutdown();
        QV::SetActiveSequence({});
        ViewTest::TearDown();
    }
    static LD::LodestepManager& manager() { return *LD::LodestepManager::Instance(); }
    // Starts one step from a clean manager, so nothing remains of an earlier step, and calls the
    // view's handler directly instead of waiting for a message. The manager is active and knows
    // the step before the view hears of it.
    void Begin(std::uint32_t step) {
        manager().Reset();
        manager().SetActive(true);
        manager().SetWorkflowStepID(step);
        view->OnLodestepStep(static_cast<std::int32_t>(step), 0, 0);
    }
    // Replaces the selection rather than adding to it; an empty list leaves nothing selected.
    void Select(std::initializer_list<InterfaceRef<TK::ClipTrackItem>> items) {
        auto selection = Sequence()->GetSelection();
        selection->Clear();
        for (const auto& i : items) selection->AddItem(InterfaceRef<TK::ITrackItem>(i));
    }
    // Tests compare this count before and after a call to tell one undoable change from none.
    std::size_t UndoSteps() const { return model.project->GetUndoJournal().GetUndoCount(); }
};

TEST_F(ViewWorkflow, ThePlayheadStepsPulseWithOneTimerThroughTwelveOpacitiesUntilDismissed) {
    Lengthen(20);
    MakeShown();
    Begin(1153);
    EXPECT_TRUE(view->IsHighlightTimerRunning());
    EXPECT_TRUE(view->GetPaintHighlight());
    EXPECT_TRUE(manager().GetArrowWindow()->IsShown());
    // Asking for the highlight again while it already runs must leave the pulse working.
    view->SetLodestepHighlight(true);
    EXPECT_EQ(qorcore::loop::UILoop::Instance().ActiveTimerCount() > 0, true);
    // Twelve paints run the phase through the cycle, the thirteenth starts it again.
    ZAF::DC dc(200, 400, 1);
    // The phase counts paints, not elapsed time, so painting by hand steps through the cycle
    // without running the loop. It goes from 12 back to 1, not on to 13.
    for (int i = 0; i < 12; ++i) view->PaintHighlight(dc);
    EXPECT_EQ(view->GetHighlightPhase(), 12u);
    view->PaintHighlight(dc);
    EXPECT_EQ(view->GetHighlightPhase(), 1u);
    const ZAF::Rect frame = view->GetLodestepHighlightRect();
    // The frame is centred on the playhead, 10 pixels to each side.
    EXPECT_EQ(frame.Width(), 20);
    EXPECT_EQ(frame.left, view->GetTrackViewArea()->GetCTIPosition() - 10);

    // The text only labels a failure through SCOPED_TRACE; the function carries out the user
    // action that should end the pulse.
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case dismissals[] = {
        {"a playhead move", [&] { view->MoveCTI(Sec(2)); }},
        {"a zoom", [&] { view->ChangeZoom(view->GetCurrentTimePerPixel() / 2, false); }},
        {"a scroll", [&] { view->OnScrollHorizontal(1, 30); }},
    };
    for (const Case& c : dismissals) {
        SCOPED_TRACE(c.what);
        // Each dismissal stops the timer and hides the arrow, so the step has to be started afresh
        // for the next one. The ASSERT keeps a pulse that never started from passing as a
        // dismissed one.
        Begin(1153);
        ASSERT_TRUE(view->IsHighlightTimerRunning());
        c.act();
        EXPECT_FALSE(view->IsHighlightTimerRunning());
        EXPECT_FALSE(view->GetPaintHighlight());
        EXPECT_FALSE(manager().GetArrowWindow()->IsShown());
    }
}

// Walks one view through several steps in turn. The items are one video clip ending at 4 seconds
// and one audio clip ending at 9, and the index, centring and player checks below rest on those
// two ends.
TEST_F(ViewWorkflow, StepsActOnTheButtonsThePlayerAndTheItemsAsTheirTableSays) {
    auto v1 = model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(4));
    auto a1 = model.Place(TK::kMediaType_Audio, 0, Sec(6), Sec(9));
    MakeShown();
    // A view-button step: the button becomes the one active view, the arrow points at it.
    Begin(1200);
    EXPECT_TRUE(ZAF::ActiveView::IsActiveView(&view->GetAudioViewButton()));
    EXPECT_TRUE(manager().GetArrowWindow()->IsShown());
    Begin(1100);  // a multiple of 50 not in the list
    EXPECT_EQ(ZAF::ActiveView::Count(), 0u);
    EXPECT_FALSE(manager().GetArrowWindow()->IsShown());
    // Done by the button itself the mode switched already; by Next the view switches it.
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    // The second argument tells how the step ended: 0 by the user's own action, 1 by Next, 2 by
    // cancelling. The loop was emptied just before, so anything pending now was posted by this
    // call.
    view->OnLodestepStepDone(1200, 0, 0);
    EXPECT_FALSE(qorcore::loop::UILoop::Instance().HasPending());
    view->OnLodestepStepDone(1200, 1, 0);
    EXPECT_TRUE(qorcore::loop::UILoop::Instance().HasPending());
    // Drops the posted mode switch, so it cannot run during the checks that follow.
    qorcore::loop::UILoop::Instance().Reset();

    // Indexes go on past the video items into the audio items and never wrap.
    TickTime t{};
    // Index 0 is the video clip, so index 1 is the audio clip, and the time handed back is its
    // end. Index 2 lies past both. The largest unsigned value must fail too, rather than overflow
    // to a small index and find an item.
    EXPECT_TRUE(view->GetTrackViewArea()->GetItemByIndex(t, 1, true, false));
    EXPECT_EQ(t, Sec(9));
    EXPECT_FALSE(view->GetTrackViewArea()->GetItemByIndex(t, 2, true, false));
    EXPECT_FALSE(view->GetTrackViewArea()->GetItemByIndex(t, 0xFFFFFFFFu, true, false));
    // 2006 with one video clip finds nothing and centres time 0.
    Begin(2006);
    // A range centred on 0 would begin half a width before the sequence; the expected start is 0,
    // not a negative time.
    EXPECT_EQ(view->GetVisibleBaseTime(), TickTime(0));
    // The done of a transitions step: cancelled nothing, else the workflow hears it is done.
    manager().Reset();
    // Two steps are needed to see a difference: a cancelled step stays at 1003, a finished one
    // moves on to 1004.
    ASSERT_TRUE(manager().Start(LD::Workflow{L"T", {{1003, {}}, {1004, {}}}}));
    view->OnLodestepStepDone(1003, 2, 0);
    EXPECT_EQ(manager().GetWorkflowStepID(), 1003u);
    view->OnLodestepStepDone(1003, 0, 0);
    EXPECT_EQ(manager().GetWorkflowStepID(), 1004u);
    manager().Reset();
    // 1860 with one selected item moves the player to its end; with two it does not.
    Select({v1});
    Begin(1860);
    EXPECT_EQ(view->GetSequencePlayer()->GetCurrentPosition(), Sec(4));
    Select({v1, a1});
    // 1 second is the end of neither item, so a wrong move to 4 or 9 would show.
    view->GetSequencePlayer()->SetPosition(Sec(1));
    Begin(1860);
    EXPECT_EQ(view->GetSequencePlayer()->GetCurrentPosition(), Sec(1));
    // 2153 highlights the rows' area.
    Begin(2153);
    EXPECT_TRUE(view->GetTrackViewArea()->GetPaintHighlight());
}

// Follows one edit point, the end of a clip, from its geometry through the highlight and the
// step's done to being scrolled out of view.
TEST_F(ViewWorkflow, TheTrackAreaFramesTheStepsEditPointWithItsOwnTimer) {
    auto clip = model.Place(TK::kMediaType_Video, 0, Sec(2), Sec(4));
    MakeShown();
    Vantrel::TrackViewArea& area = *view->GetTrackViewArea();
    ZAF::Rect marker;
    ASSERT_TRUE(area.GetEditPointMarker(InterfaceRef<TK::ITrackItem>(clip), true, marker));
    // The marker is expected around the clip's end: header width plus the pixels from the view's
    // start to 4 seconds, 12 to each side. With a header of 146, a start of 0 and 0.25 seconds per
    // pixel, the end lies at x 162 and the marker runs from 150 to 174.
    const std::int32_t x = static_cast<std::int32_t>(area.GetHeaderWidth()) +
                           Vantrel::TrackAreaTimeScale::TimeToPixels(Sec(4) - area.GetViewStartTime(), area.GetTimePerPixel());
    EXPECT_EQ(marker.left, x - 12);
    EXPECT_EQ(marker.Width(), 24);
    const ZAF::Rect row = area.GetTrackRect(0, TK::kMediaType_Video);
    EXPECT_EQ(marker.Height(), row.Height() + 20) << "grown 10 pixels above and below";

    // The step's highlight runs timer 201; the step's done ends it.
    Begin(1155);
    EXPECT_TRUE(area.GetPaintHighlight());
    EXPECT_TRUE(area.HasTimer(Vantrel::TrackViewArea::kLodestepTimerID));
    ZAF::DC dc(800, 400, 1);
    // The area is painted by hand: the first paint brings the phase to 1 and puts the arrow at the
    // edit point.
    area.PaintHighlight(dc);
    EXPECT_EQ(area.GetLodestepFramePhase(), 1u);
    EXPECT_TRUE(manager().GetArrowWindow()->IsShown());
    const ZAF::Point arrow = area.GetLastArrowPoint();
    area.PaintHighlight(dc);
    EXPECT_EQ(area.GetLastArrowPoint().x, arrow.x) << "the same point does not move the arrow";
    view->OnLodestepStepDone(1155, 0, 0);
    EXPECT_FALSE(area.GetPaintHighlight());
    EXPECT_FALSE(area.HasTimer(Vantrel::TrackViewArea::kLodestepTimerID));

    // Scrolled past the edit point, the marker is off screen and nothing is framed.
    view->SetVisibleBaseTime(Sec(30), view->GetCurrentTimePerPixel(), true, false);
    EXPECT_FALSE(area.GetEditPointMarker(InterfaceRef<TK::ITrackItem>(clip), true, marker));
    area.PaintHighlight(dc);
    // Painting had already raised the phase, so 0 shows that nothing is being framed any more, and
    // the arrow has to go with the frame.
    EXPECT_EQ(area.GetLodestepFramePhase(), 0u);
    EXPECT_FALSE(manager().GetArrowWindow()->IsShown());
}

// The count of texts sent separates a repeated text, which is not sent again, from an empty one,
// which must still reach the bar or the old text would stay there.
TEST_F(ViewWorkflow, AnEmptyStatusTextClearsTheBar) {
    MakeShown();
    view->SetStatusText(u"Trim");
    EXPECT_EQ(ZAF::StatusBar::GetText(), u"Trim");
    const std::size_t sent = ZAF::StatusBar::SetTextCount();
    view->SetStatusText(u"Trim");
    EXPECT_EQ(ZAF::StatusBar::SetTextCount(), sent);
    view->SetStatusText(u"");
    EXPECT_EQ(ZAF::StatusBar::GetText(), u"");
}

// The duration is in whole seconds from the item's start. The title starts at 0, so 4 equals its
// present length and 7 moves its end to 7, short of the other clip at 10.
TEST_F(ViewWorkflow, TheTitleDurationIsOneUndoStepAndNoneWhenEqualOrNotOneItem) {
    auto title = model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(4));
    auto other = model.Place(TK::kMediaType_Video, 0, Sec(10), Sec(12));
    MakeShown();
    Select({title});
    const std::size_t before = UndoSteps();
    view->OnTitleTrackDurationChanged(4);
    // An equal duration must not leave an empty step in the undo journal.
    EXPECT_EQ(UndoSteps(), before);
    view->OnTitleTrackDurationChanged(7);
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(title->GetEnd(), Sec(7));
    // The newest journal entry must be this edit: its name is what the user would read, its id the
    // set-end action.
    const TK::UndoJournal::Step* step = model.project->GetUndoJournal().GetUndoStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, u"Change Title Duration");
    EXPECT_EQ(step->id, QV::SequenceActions::kAction_SetEnd);
    // With two items selected there is no single title to change, so neither the journal nor the
    // first clip may move.
    Select({title, other});
    view->OnTitleTrackDurationChanged(2);
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(title->GetEnd(), Sec(7));
}

// The launch count is kept as text in the debug database, so a test can both read it and spoil it.
TEST_F(ViewWorkflow, TheRemixTipCountsOnlyWhileRemixingIsOnAndABadCountIsTheDefault) {
    MakeShown();
    auto backend = InterfaceRef<TK::IProperties>(TK::GetBackend());
    const qorcore::utility::ImmutableString key(JIV::Remix::kRemixMusicClipsOnTrim);
    TK::SetPropertyValue(backend, key, false, true);
    view->ShowRemixToolTip();
    // While remixing is off, the call must neither count nor show anything.
    EXPECT_FALSE(qorcore::debug::DebugDatabase::HasEntry("RemixLaunched"));
    EXPECT_EQ(RUV::ToolTipWindowLauncher::Instance()->GetLaunchCount(), 0u);
    TK::SetPropertyValue(backend, key, true, true);
    view->ShowRemixToolTip();
    // With no entry yet, the count starts from its default of 1 and is stored one higher, as 2.
    // The text "many" is no number, so it counts as the default as well and gives 2 again, not 3.
    EXPECT_EQ(qorcore::debug::DebugDatabase::GetEntry("RemixLaunched", ""), "2");
    qorcore::debug::DebugDatabase::SetEntry("RemixLaunched", "many");
    view->ShowRemixToolTip();
    EXPECT_EQ(qorcore::debug::DebugDatabase::GetEntry("RemixLaunched", ""), "2");
    RUV::ToolTipWindowLauncher& tip = *RUV::ToolTipWindowLauncher::Instance();
    EXPECT_EQ(tip.GetDuration(), 4500u);
    EXPECT_EQ(tip.GetTitle(), u"Remix");
    EXPECT_TRUE(tip.IsShown());
    // The loop's clock is moved by exactly the tip's duration, so no real time has to pass.
    qorcore::loop::UILoop::Instance().Advance(4500);
    EXPECT_FALSE(tip.IsShown()) << "the tip closes on the loop's clock";
}

// One listener counts the switches announced on the timeline view's station, the other whatever
// the backend sends when a property is written. Keeping the two apart shows that a repeated switch
// is announced but not stored.
TEST_F(ViewWorkflow, TheSceneViewPreferenceIsWrittenOnlyOnChangeAndEverySwitchIsAnnounced) {
    MakeShown();
    Counter switches;
    qorcore::messaging::AddListener(qorcore::messaging::StationName(RUV::kStation_TimelineView), &switches);
    Counter writes;
    const InterfaceRef<TK::INotification> backend(TK::GetBackend());
    ASSERT_TRUE(backend);
    qorcore::messaging::AddListener(backend->GetStationName(), &writes);
    EXPECT_TRUE(view->SwitchToSceneView());
    EXPECT_FALSE(view->GetTrackViewArea()->IsVisible());
    EXPECT_FALSE(view->GetTimeBarArea()->IsVisible());
    const int afterFirst = writes.count;
    // The number of messages one write causes is left open; only the later comparison needs an
    // exact count.
    EXPECT_GT(afterFirst, 0);
    EXPECT_TRUE(view->SwitchToSceneView());
    EXPECT_EQ(writes.count, afterFirst) << "unchanged: not written";
    EXPECT_TRUE(view->SwitchToTrackView());
    EXPECT_TRUE(view->GetTrackViewArea()->IsVisible());
    EXPECT_TRUE(view->GetTrackViewArea()->HasFocus());
    // Three calls make three announcements, including the second one, which changed nothing.
    EXPECT_EQ(switches.count, 3);
    qorcore::messaging::RemoveListenerFromAllStations(&switches);
    qorcore::messaging::RemoveListenerFromAllStations(&writes);
}

// Presses the button three times: with nothing selected, with one clip selected, and again with
// nothing selected while tracking runs.
TEST_F(ViewWorkflow, MotionTrackingWantsOneMovingVideoClipAndASecondPressStopsIt) {
    auto clip = model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(4));
    MakeShown();
    // The answer is queued before the call, which will ask for it.
    ZAF::MessageBoxAnswers::Push(1);
    EXPECT_TRUE(view->OnObjectTrackingButtonSelected());
    ASSERT_EQ(ZAF::MessageBoxAnswers::Shown().size(), 1u) << "nothing selected: the select-a-clip box";
    EXPECT_FALSE(view->IsObjectTrackingMode());
    Counter announced;
    // The listener is added after the refused press, so the count of 2 further down stands for one
    // start and one stop.
    qorcore::messaging::AddListener(qorcore::messaging::StationName(QV::kStation_ObjectTrackingActivation), &announced);
    Select({clip});
    view->OnObjectTrackingButtonSelected();
    EXPECT_TRUE(view->IsObjectTrackingMode());
    EXPECT_TRUE(QV::ObjectTrackingHelper::IsObjectTrackingOn());
    Select({});
    view->OnObjectTrackingButtonSelected();  // nothing selected while tracking: it stops, no box
    // An empty selection matters only when starting; a stop must not ask for a clip, so the number
    // of boxes shown stays at 1.
    EXPECT_FALSE(view->IsObjectTrackingMode());
    EXPECT_FALSE(QV::ObjectTrackingHelper::IsObjectTrackingOn());
    EXPECT_EQ(ZAF::MessageBoxAnswers::Shown().size(), 1u);
    EXPECT_EQ(announced.count, 2);
    qorcore::messaging::RemoveListenerFromAllStations(&announced);
}

// Uses a catalog of its own, with no view and no project, to check how paths become ids.
TEST(MediaCatalog, PathsCompareAsTheFileSystemDoesAndClipsTakeTheirFilesID) {
    QBW::MediaCatalog catalog;
    const std::int64_t a = catalog.Add("/media/a.mp4");
    EXPECT_EQ(catalog.Add("/media/a.mp4"), a);
    const std::int64_t b = catalog.Add("/media/A.mp4");
    EXPECT_NE(a, b) << "another text that is no file is another entry";
    // Starts at -1, which the lookup has to overwrite with the id of the second path.
    std::int64_t found = -1;
    EXPECT_TRUE(catalog.LookUp("/media/A.mp4", found));
    EXPECT_EQ(found, b);
    EXPECT_TRUE(catalog.Check(a));
    // No entry was given the id 99, so it must be refused.
    EXPECT_FALSE(catalog.Check(99));
    EXPECT_EQ(catalog.GetFilePath(b), "/media/A.mp4");
    // Two spellings of one existing directory count as the same path, though their texts differ.
    EXPECT_TRUE(QBW::MediaCatalog::SamePath("/tmp", "/tmp/"));
}

// The open project's catalog: its entries and each clip's id go into the project file and come
// back with it; a catalog of its own leaves the project alone.
TEST(MediaCatalog, TheOpenProjectsEntriesAndClipIDsAreSavedAndReadBack) {
    modeltest::ModelFixture model;
    model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(4));
    QBW::MediaCatalog& catalog = *QBW::GetQBWManager();
    // With the project closed, Reset clears the catalog used while none is open, so the lookup
    // made later without a project starts from no entries. The project is opened again before
    // anything is added.
    QV::SetProject({});
    catalog.Reset();
    QV::SetProject(InterfaceRef<TK::IProject>(model.project));
    // Another entry goes in first, so the clip's id is not simply the first one given out; ids go
    // up by one, hence other + 1.
    const std::int64_t other = catalog.Add("/media/other.mp4");
    catalog.AddMasterClip(InterfaceRef<TK::IMasterClip>(model.media));
    const std::int64_t id = catalog.GetMediaID(InterfaceRef<TK::IMasterClip>(model.media));
    EXPECT_EQ(id, other + 1);
    QBW::MediaCatalog own;
    EXPECT_EQ(own.Add("/media/third.mp4"), 1) << "its own entries, not the project's";
    const auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(model.project));
    // The text is already written, so closing the project here shows that what is found later
    // comes from the file and not from the open project.
    QV::SetProject({});
    ASSERT_TRUE(text.has_value());
    std::int64_t found = -1;
    EXPECT_FALSE(catalog.LookUp("beach.mp4", found)) << "no project open: another catalog";

    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadText(*text);
    ASSERT_TRUE(read.Ok()) << read.error->Message();
    // The project read back is a new object; only once it is open does the shared catalog answer
    // from its entries.
    QV::SetProject(InterfaceRef<TK::IProject>(read.project));
    EXPECT_TRUE(catalog.LookUp("beach.mp4", found));
    EXPECT_EQ(found, id);
    EXPECT_EQ(catalog.GetFilePath(other), "/media/other.mp4");
    // The next id up was never given out, so reading the file must not have added further entries.
    EXPECT_FALSE(catalog.Check(id + 1));
    // The list is kept in a local so that begin and end belong to the same container.
    const auto masters = read.project->GetMasterClips();
    // The clip is looked up by its path, since the object read back is not the one that was saved.
    const auto beach = std::find_if(masters.begin(), masters.end(), [](const auto& m) { return m->GetMediaPath() == "beach.mp4"; });
    ASSERT_NE(beach, masters.end());
    EXPECT_EQ(catalog.GetMediaID(*beach), id);
    catalog.Reset();
    EXPECT_FALSE(catalog.Check(id));
    // This is a plain TEST without the ViewTest teardown, so it closes the project itself.
    QV::SetProject({});
}

// RunPareway works as a toggle, so the test calls it in turn for the warning, on, off and on
// again.
TEST_F(ViewWorkflow, BestScenesWarnOnAnEmptyFirstTrackAndMarkTheClipsOtherwise) {
    MakeShown();
    ZAF::MessageBoxAnswers::Push(1);
    view->RunPareway();
    // The size is asserted because the next line reads the first box.
    ASSERT_EQ(ZAF::MessageBoxAnswers::Shown().size(), 1u);
    EXPECT_NE(ZAF::MessageBoxAnswers::Shown()[0].text.find(L"video track 1"), std::wstring::npos);
    auto clip = model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(12));
    view->RunPareway();
    QV::Pareway::ParewayManager& pareway = *QV::Pareway::GetParewayManagerInstance();
    EXPECT_TRUE(pareway.IsParewayModeOn());
    // 12 seconds hold two blocks of 5; the remaining 2 seconds get no section.
    EXPECT_EQ(pareway.GetTrimmableSections(InterfaceRef<TK::ITrackItem>(clip)).size(), 2u) << "two whole 5-second blocks";
    view->RunPareway();
    EXPECT_FALSE(pareway.IsParewayModeOn()) << "again: off";
    // Sections the clip has (from before, or from the file) stay as the user left them.
    const auto first = pareway.GetTrimmableSections(InterfaceRef<TK::ITrackItem>(clip)).begin()->second;
    // The sections can still be read and edited while the mode is off. Shortening the first one to
    // end at 1 second leaves a mark that building the sections again would wipe out.
    ASSERT_TRUE(pareway.SetSectionEnd(InterfaceRef<TK::ITrackItem>(clip), first, Sec(1)));
    view->RunPareway();
    EXPECT_TRUE(pareway.IsParewayModeOn());
    TickTime start, end;
    ASSERT_TRUE(first->GetSectionsStartEnd(start, end));
    EXPECT_EQ(end, Sec(1));
    // Still two: switching on again must not add a second set to the same clip.
    EXPECT_EQ(pareway.GetTrimmableSections(InterfaceRef<TK::ITrackItem>(clip)).size(), 2u);
}

}  // namespace

namespace {

// The dispatcher: each row's message reaches its handler; about another sequence it changes nothing.
TEST_F(ViewWorkflow, TheDispatcherHandsEachMessageToItsHandlerAndIgnoresOtherSequences) {
    auto clip = model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(20));
    MakeShown();
    // A second complete model supplies a sequence that the view is not bound to.
    modeltest::ModelFixture other;
    auto broadcast = [&](const qorcore::messaging::Message& m) { view->ReceiveMessage(m); };
    // One function sends the message, the other tells whether its effect can be seen in the view
    // or the model.
    struct Row {
        const char* what;
        std::function<void()> send;
        std::function<bool()> changed;
    };
    // Taken once before any row: the foreign message must leave this value, and the zoom-out after
    // it must raise it.
    const double zoom = view->GetCurrentTimePerPixel();
    const Row rows[] = {
        {"navigation of another sequence",
         [&] {
             QV::NavigateSequenceMessage m;
             m.sequence = InterfaceRef<TK::ISequence>(other.sequence);
             m.kind = 1;
             broadcast(m);
         },
         [&] { return view->GetCurrentTimePerPixel() != zoom; }},
        {"navigation: zoom out",
         [&] {
             QV::NavigateSequenceMessage m;
             m.sequence = Sequence();
             m.kind = 1;
             broadcast(m);
         },
         [&] { return view->GetCurrentTimePerPixel() > zoom; }},
        {"a sub-workspace of another kind",
         [&] {
             // Kind 3 turns the selection hints off, which gives the next row something to turn
             // back on with kind 1.
             ZAF::SubWorkspaceLoadingMessage m;
             m.kind = 3;
             broadcast(m);
         },
         [&] { return !view->AreSelectionHintsAllowed(); }},
        {"the timeline's sub-workspace",
         [&] {
             ZAF::SubWorkspaceLoadingMessage m;
             m.kind = 1;
             broadcast(m);
         },
         [&] { return view->AreSelectionHintsAllowed(); }},
        {"the zero point",
         [&] {
             // The new offset is set on the sequence; the message is built without a time, so the
             // handler has to look the value up.
             QV::SequenceActions::SetZeroPoint(Sequence(), Sec(3));
             broadcast(QV::SequenceZeroPointChangedMessage());
         },
         [&] { return view->GetTimecodeEntryManager()->GetOffsetTime() == Sec(3); }},
        {"the title editor's duration",
         [&] {
             // The duration applies to the one selected item. The clip starts at 0, so 5 seconds
             // cut its end from 20 to 5.
             Select({clip});
             QV::TitleTrackDurationChangedMessage m;
             m.seconds = 5;
             broadcast(m);
         },
         [&] { return clip->GetEnd() == Sec(5); }},
        {"the remix tip", [&] { broadcast(RUV::ShowRemixToolTipMessage()); },
         [&] { return RUV::ToolTipWindowLauncher::Instance()->GetLaunchCount() == 1; }},
        {"a change of no item with no held layer",
         [&] { broadcast(TK::TrackItemChangedMessage()); },
         [&] { return !view->GetGlobalAdjustmentLayer(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_THROW(row.send());
        // The expected result is chosen by the row's text, so the words "another sequence" must
        // stay in the description of a row that should change nothing.
        if (std::string(row.what).find("another sequence") != std::string::npos) EXPECT_FALSE(row.changed());
        else EXPECT_TRUE(row.changed());
    }
}

// A replaced layer is taken and joined at once; the layer already held asks for no new fit.
TEST_F(ViewWorkflow, TheAdjustmentLayerIsTakenAtOnceAndFittedOnlyWhenItChanges) {
    auto first = model.Place(TK::kMediaType_Video, 1, Sec(0), Sec(10));
    auto second = model.Place(TK::kMediaType_Video, 1, Sec(10), Sec(20));
    MakeShown();
    // The layer is set on the sequence first and the view is told afterwards, so each step checks
    // what the view makes of the message.
    QV::AdjustmentLayerUtils::SetGlobalAdjustmentLayer(Sequence(), InterfaceRef<TK::ITrackItem>(first));
    TK::SequenceInfoChangedMessage info;
    info.sequence = Sequence();
    std::size_t posted = 0;
    // Only the automatic fit request is counted, whatever else gets posted. The observer is in
    // place before the first message, so the first fit counts too.
    qorcore::messaging::SetPostObserver([&](const auto&, const qorcore::messaging::Message& m, bool) {
        if (m.GetMessageID() == Vantrel::AutoFitAdjustmentLayerMessage::ID()) ++posted;
    });
    view->ReceiveMessage(info);
    EXPECT_TRUE(qorcore::classref::IsSameObject(view->GetGlobalAdjustmentLayer(), first));
    view->ReceiveMessage(info);
    EXPECT_EQ(posted, 1u) << "the same layer: no further fit";
    QV::AdjustmentLayerUtils::SetGlobalAdjustmentLayer(Sequence(), InterfaceRef<TK::ITrackItem>(second));
    view->ReceiveMessage(info);
    // The loop has not run since the change, so the view must have taken the new layer inside
    // ReceiveMessage and left only the fit to be posted.
    EXPECT_TRUE(qorcore::classref::IsSameObject(view->GetGlobalAdjustmentLayer(), second)) << "taken at once";
    EXPECT_EQ(posted, 2u);
    // The observer refers to a local counter, so it must go before that counter does.
    qorcore::messaging::SetPostObserver({});
    // The fixture's teardown does not reset the global adjustment layer, so the test does it here.
    QV::AdjustmentLayerUtils::Reset();
}

}  // namespace

namespace {

// Two clips with a gap from 4 to 6 seconds must give exactly two tiles: none for the gap and none
// for the clip on the second track.
TEST_F(ViewWorkflow, TheSceneViewShowsTheFirstVideoTracksClipsAsTiles) {
    model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(4));
    model.Place(TK::kMediaType_Video, 0, Sec(6), Sec(8));
    model.Place(TK::kMediaType_Video, 1, Sec(0), Sec(8));  // not the first track
    MakeShown();
    // The scene view takes the fixture's window as its parent. Being a local, it is destroyed at
    // the end of the test, before the teardown closes that window.
    RUV::SceneView scene(window.get(), Sequence());
    scene.Create(ZAF::Rect::FromXYWH(0, 30, 800, 370), true);
    const auto tiles = scene.TileRects();
    // Asserted, because the checks below index both tiles.
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_LT(tiles[0].right, tiles[1].left) << "in time order, left to right";
    EXPECT_EQ(tiles[0].top, tiles[1].top);
}

}  // namespace
