/*
 * Checks how a timeline view is bound to its sequence: the stored scroll and zoom, the player and
 * its engine, the ruler and the shared timecode entry. Setting a sequence only notes it; Show then
 * restores the stored view state and obtains the player, and Hide lets the player go again. The
 * tests change the model, the engine or the preferences from outside and read the result from the
 * view. Edits and playback take effect through the UI loop, so a test has to run the loop before
 * it looks.
 */
#include "BeatTrackViewArea.h"
#include "RUV/SequencePlayer.h"
#include "TimeBarArea.h"
#include "TimelineViewTestSupport.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequencePointActions.h"
#include "TK/Backend.h"
#include "TK/TrackItemSelection.h"
#include "TK/IProperties.h"
#include "TK/Preferences.h"
#include "TK/Project.h"
#include "YM/PlaybackEngine.h"
#include "ZAF/StatusBar.h"

namespace viewtest {
namespace {

// The engine of the test's sequence, kept alive so the view's player shares its position.
InterfaceRef<YM::IPlayer> EngineOf(const InterfaceRef<TK::ISequence>& s) {
    return YM::PlaybackEngine::ForObject(InterfaceRef<qorcore::classref::Unknown>(s));
}

// The work area follows the sequence's end in answer to an edit without a step of its own, so
// one undo takes back an edit that shortened the sequence, and the work area follows back.
TEST_F(ViewTest, UndoOfAnEditThatShortensTheSequenceIsOneStep) {
    // The two clips run from 0 to 10 and from 10 to 20 seconds, so the second one alone decides
    // where the sequence ends.
    model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(10));
    auto second = model.Place(TK::kMediaType_Video, 0, Sec(10), Sec(20));
    ASSERT_TRUE(QV::SequenceActions::SetWorkInOutPoint(Sequence(), Sec(0), Sec(20)));  // as a saved project has it
    MakeShown();
    auto& loop = qorcore::loop::UILoop::Instance();
    // Lets the work started by showing the view finish, so the text saved below does not miss
    // changes that are still pending.
    loop.RunUntilIdle();
    auto text = [&] { return QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(model.project)).value_or(""); };
    const std::string before = text();

    auto selection = TK::TrackItemSelectionFactory::CreateSelection();
    selection->AddItem(InterfaceRef<TK::ITrackItem>(second));
    // Moving the end of the second clip by -4 seconds shortens the sequence from 20 to 16, and the
    // work area's end must follow once the loop has run.
    ASSERT_TRUE(QV::SequenceActions::TrimItems(Sequence(), selection, 1, Sec(-4), true, false, false, false, true, false, {}));
    loop.RunUntilIdle();
    EXPECT_EQ(QV::SequenceActions::GetWorkOutPoint(Sequence()), Sec(16));

    // One undo has to bring back both the clip and the work area. If following the end had made
    // its own undo step, this call would take back only that, and the sequence would still end at
    // 16.
    ASSERT_TRUE(QV::Undo(InterfaceRef<TK::IProject>(model.project)));
    loop.RunUntilIdle();
    EXPECT_EQ(model.sequence->GetEndTime(), Sec(20));
    EXPECT_EQ(QV::SequenceActions::GetWorkOutPoint(Sequence()), Sec(20));
    EXPECT_TRUE(text() == before) << "the project differs from before the edit";
    modeltest::ExpectConsistent(model.project);
}

TEST_F(ViewTest, SettingTheSameSequenceAgainForcesNoRestore) {
    auto& v = MakeShown();
    // The scale is moved away from the 0.25 the view is shown with, so a restore on the next Show
    // would be visible.
    v.SetVisibleBaseTime(Sec(0), 0.5, true, false);
    // Sequences are compared as objects and not by reference, so this does not count as a new one.
    v.SetSequence(InterfaceRef<TK::ISequence>(model.sequence));  // another reference, same object
    v.Show(true);
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.5);
}

TEST_F(ViewTest, ANewSequenceIsRestoredOnTheNextShowAndGetsItsOwnPlayer) {
    auto& v = MakeShown();
    // Keeping the first player referenced also keeps its address in use, so the later comparison
    // cannot be misled by a new player placed at the same address.
    auto firstPlayer = v.GetSequencePlayer();
    ASSERT_TRUE(firstPlayer);
    auto other = model.project->AddSequence(TK::SequenceLayout{u"Other"});
    // The new sequence carries its own scale of 2.0, which shows whose stored state was applied
    // and when: still 0.25 after SetSequence, 2.0 after Show.
    TK::SetPropertyValue<double>(InterfaceRef<TK::IProperties>(other), "TL.SQTimePerPixel", 2.0, true);
    v.SetSequence(InterfaceRef<TK::ISequence>(other));
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);  // nothing happens before Show
    v.Show(true);
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 2.0);
    EXPECT_NE(v.GetSequencePlayer(), firstPlayer);
    // The ruler keeps the player of the new sequence it was bound to.
    ASSERT_TRUE(v.GetTimeBarArea()->GetPlayer());
    EXPECT_TRUE(v.GetTimeBarArea()->GetPlayer()->GetSequence() == InterfaceRef<TK::ISequence>(other));
    // Showing again with the same sequence keeps the player.
    auto secondPlayer = v.GetSequencePlayer();
    v.Show(true);
    EXPECT_EQ(v.GetSequencePlayer(), secondPlayer);
}

TEST_F(ViewTest, ShowingBringsThePlayheadIntoView) {
    Lengthen(3600);
    auto engine = EngineOf(Sequence());
    Store<double>("TL.SQTimePerPixel", 0.25);
    Store<TickTime>("TL.SQVisibleBaseTime", Sec(600));
    // At 0.25 seconds per pixel the stored view runs from 600 to 759.5 seconds, so 760 is just
    // outside it and would be scrolled to if this were not the first show.
    engine->SetCurrentTime(Sec(760));
    // The first show is the view as it was stored (a project opened again), wherever the
    // playhead is.
    auto& v = MakeShown();
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(600));
    EXPECT_DOUBLE_EQ(v.GetCurrentTimePerPixel(), 0.25);
    // Later shows: just past the right edge (content width 638 at 0.25 s/px spans 159.5 s),
    // centred.
    v.Hide();
    v.Show(true);
    // Centring puts half of the 159.5 seconds before the playhead: 760 - 79.75 = 680.25.
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(760) - Sec(159.5) / 2);
    // Just before the left edge: it becomes the left edge.
    v.Hide();
    // The base is stored again because the last show moved it. With the view starting at 600, a
    // playhead at 599 is just outside on the left.
    Store<TickTime>("TL.SQVisibleBaseTime", Sec(600));
    engine->SetCurrentTime(Sec(599));
    v.Show(true);
    EXPECT_EQ(v.GetVisibleBaseTime(), Sec(599));
}

TEST_F(ViewTest, TheRulerFollowsTheSequencePlayerAndLetsGoOfItWhenHidden) {
    Lengthen(60);
    auto engine = EngineOf(Sequence());
    engine->SetCurrentTime(Sec(5));
    auto& v = MakeShown();
    auto ruler = v.GetTimeBarArea();
    EXPECT_EQ(ruler->GetTime(), Sec(5));
    // A position set through the view reaches the shared engine, and the ruler shows it at once,
    // without the loop being run.
    v.SetPlayerPosition(Sec(7));
    EXPECT_EQ(engine->GetCurrentTime(), Sec(7));
    EXPECT_EQ(ruler->GetTime(), Sec(7));
    v.SetPlayerPosition(qormediatypes::kTime_Invalid);  // not a time: nothing moves
    EXPECT_EQ(engine->GetCurrentTime(), Sec(7));
    // Both the view and the ruler must drop the player; a ruler that kept it would go on following
    // a hidden view's playback.
    v.Hide();
    EXPECT_FALSE(ruler->GetPlayer());
    EXPECT_FALSE(v.GetSequencePlayer());
}

TEST_F(ViewTest, WhilePlayingThePlayheadMovesAndInCentredModeTheViewScrollsUnderIt) {
    Lengthen(600);
    InterfaceRef<TK::IProperties> preferences(TK::GetBackend());
    // Selects the centred scroll mode, before the view is shown and playback starts.
    TK::SetPropertyValue<std::int32_t>(preferences, TK::kPrefsDebugTimelinePlayScrollMode, 2, false);
    auto& v = MakeShown();
    auto& loop = qorcore::loop::UILoop::Instance();
    v.GetSequencePlayer()->StartPlayback();
    loop.Advance(1000);
    EXPECT_EQ(v.GetPlayerState(), 1);
    EXPECT_EQ(v.GetPlayScrollMode(), 2);
    // Slightly less than the second that has passed, which leaves room for the start of playback.
    EXPECT_GT(v.GetCurrentTime(), Sec(0.9));
    EXPECT_EQ(v.GetTimeBarArea()->GetTime(), v.GetCurrentTime());
    EXPECT_EQ(v.GetVisibleBaseTime(), TickTime(0)) << "the start holds the view while the playhead is left of centre";
    loop.Advance(100000);
    // Calculated in whole ticks and cut before halving, because the comparison is exact. With a
    // content width of 638 the span is 159.5 seconds, so after about 101 seconds of playback the
    // view starts near 21.
    const TickTime halfSpan = TickTime(static_cast<std::int64_t>(v.GetContentWidth() * 0.25 * TickTime::kTicksPerSecond)) / 2;
    EXPECT_EQ(v.GetVisibleBaseTime(), v.GetCurrentTime() - halfSpan);
    v.GetSequencePlayer()->StopPlayback();
    // Stopping is not immediate, so the loop runs on before the state is read.
    loop.Advance(200);
    EXPECT_EQ(v.GetPlayerState(), 5);
}

TEST_F(ViewTest, TimecodeEntryFollowsTheSequenceAndTheProjectDisplay) {
    // Video and audio get different displays, so the entry shows which of the two it was set from.
    TK::ProjectSettings settings;
    settings.videoTimeDisplay = qormediatypes::TimeDisplay::kTimeDisplay_25Timecode;
    settings.audioTimeDisplay = qormediatypes::TimeDisplay::kTimeDisplay_AudioSamples;
    model.project->SetSettings(settings);
    auto& v = MakeShown();
    auto* entry = v.GetTimecodeEntryManager();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetTimeDisplay(), 101);
    EXPECT_EQ(entry->GetFrameRate(), Sequence()->GetVideoFrameRate());
    EXPECT_EQ(entry->GetOffsetTime(), Sequence()->GetZeroPoint());
    // Input arrives one character at a time, as it does from the keyboard. Digits without a sign
    // are taken as an absolute time, not as an offset.
    for (char16_t c : std::u16string(u"100")) entry->AppendInput(c);
    qorcore::utility::Utf16String text;
    v.GetTimecodeInputText(text);
    EXPECT_EQ(text, u"100");
    TickTime t;
    unsigned kind = 0;
    v.GetTimecodeInputAsTime(t, kind);
    EXPECT_EQ(kind, RUV::TimecodeEntryManager::kEntry_Absolute);
    entry->ClearInput();

    // An empty sequence sets the entry to fixed defaults; the rate and offset of the previous
    // sequence must not remain.
    v.ConfigureTimecodeEntry({});
    EXPECT_EQ(entry->GetTimeDisplay(), 102);
    EXPECT_EQ(entry->GetFrameRate(), qormediatypes::kFrameRate_VideoNTSC);
    EXPECT_EQ(entry->GetOffsetTime(), TickTime(0));
}

TEST_F(ViewTest, ChangedProjectSettingsReachTheTimecodeEntryAndTheRuler) {
    auto& v = MakeShown();
    TK::ProjectSettings settings = model.project->GetSettings();
    settings.videoTimeDisplay = qormediatypes::TimeDisplay::kTimeDisplay_24Timecode;
    // Nothing is called on the view here: it has to learn of the change from the project and
    // update the timecode entry and the ruler itself.
    model.project->SetSettings(settings);
    EXPECT_EQ(v.GetTimecodeEntryManager()->GetTimeDisplay(), 100);
    EXPECT_EQ(v.GetTimeBarArea()->GetTimeDisplay(), 100);
}

TEST_F(ViewTest, EveryViewSharesOneTimecodeEntryManagerThatGoesWithTheLast) {
    auto& v = Make();
    auto* entry = v.GetTimecodeEntryManager();
    Vantrel::TimelineView second(nullptr, "timeline", 0);
    EXPECT_EQ(second.GetTimecodeEntryManager(), entry);
    EXPECT_EQ(RUV::TimecodeEntryManager::UserCount(0), 2);
    // The first view goes while the second still uses the manager, so the count drops to one and
    // the manager stays.
    view.reset();
    EXPECT_EQ(RUV::TimecodeEntryManager::UserCount(0), 1);
}

TEST_F(ViewTest, AMissingProjectOrZoomLimiterIsAnEmptyReferenceError) {
    QV::SetProject({});
    // The project is needed as early as the constructor. The zoom limiter is not needed until
    // Create, so the constructor succeeds without it and the error comes from there.
    EXPECT_THROW(Vantrel::TimelineView(nullptr, "timeline", 0), qorcore::classref::NullInterfaceException);
    // The project is put back first, or the constructor would throw before the missing limiter
    // could matter.
    QV::SetProject(InterfaceRef<TK::IProject>(model.project));
    RUV::CommonZoomLimiter::SetInstance(nullptr);
    window = std::make_unique<ZAF::WindowImpl>();
    window->Create(ZAF::Rect::FromXYWH(0, 0, 400, 300));
    view = std::make_unique<Vantrel::TimelineView>(nullptr, "timeline", 0);
    EXPECT_THROW(view->Create("TimelineView", window.get(), ZAF::Rect::FromXYWH(0, 0, 400, 300), true, false),
                 qorcore::classref::NullInterfaceException);
}

TEST_F(ViewTest, StatusTextIsSentOnlyWhenItChangesAndNeverWhenEmpty) {
    auto& v = MakeShown();
    // Counts calls to the status bar, which the text alone cannot show: the repeated text adds
    // none, the clear adds the second, and setting an empty text adds none.
    const auto before = ZAF::StatusBar::SetTextCount();
    v.SetStatusText(u"Drag edge to trim the selection.");
    v.SetStatusText(u"Drag edge to trim the selection.");
    EXPECT_EQ(ZAF::StatusBar::SetTextCount(), before + 1);
    EXPECT_EQ(ZAF::StatusBar::GetText(), u"Drag edge to trim the selection.");
    v.ClearStatusText();
    EXPECT_TRUE(ZAF::StatusBar::GetText().empty());
    EXPECT_TRUE(v.GetStatusText().empty());
    v.SetStatusText(u"");
    EXPECT_EQ(ZAF::StatusBar::SetTextCount(), before + 2);
}

}  // namespace
}  // namespace viewtest
