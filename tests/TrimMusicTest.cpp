/*
 * Trims clip tails through TLSequenceEditor and checks what the editor does beyond moving the
 * edge: background music is remixed to the new length, scores are composed anew, questions may
 * refuse the trim, a control is launched after a delay, and a tip is offered for video trims.
 * Answers are queued before a trim, and the shown questions, events and launches are read after
 * it. These records and preferences are shared by the whole process, so the fixture resets them
 * when it is built and when it goes.
 */
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "FWK/Analytics.h"
#include "JIV/Remix.h"
#include "ORV/ToolsTip.h"
#include "QV/ClipKinds.h"
#include "QV/GeneralPreferences.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/FilterRegistry.h"
#include "RUV/FilterServices.h"
#include "TK/Backend.h"
#include "TK/IProperties.h"
#include "TK/SetPropertyValue.h"
#include "TLSequenceEditor.h"
#include "ZAF/MessageBox.h"
#include "ZAF/Preferences.h"
#include "qorcore/debug/DebugDatabase.h"
#include "qorcore/loop/UILoop.h"

using namespace edittest;

namespace {

// Music of `source` seconds on the background track at [0, clip); a video clip on V1 [0, 10).
struct Music : EditFixture {
    InterfaceRef<TK::MasterClip> song;
    InterfaceRef<TK::ClipTrackItem> music, video;
    // Can be read in an initialiser because the base fixture, which owns the sequence, is already
    // built.
    int soundtrack = sequence->GetSoundtrackTrack()->GetIndex();
    ORV::ToolsTipRecorder tips;

    // The media may be longer than the clip, as in the default 120 s clip from 180 s of music; the
    // clip plays it from the start.
    explicit Music(double source = 180, double clip = 120, QV::ClipContentType kind = QV::ClipContentType::kMedia) {
        TK::MasterClipInfo info;
        info.name = u"song";
        info.mediaPath = "song.wav";
        info.hasVideo = false;
        info.hasAudio = true;
        info.audioDuration = Sec(source);
        info.contentType = static_cast<std::int32_t>(kind);
        song = TK::MasterClip::Create(info);
        project->AddMasterClip(song);
        music = TK::ClipTrackItem::Create(song, kAudio, TK::ClipTiming{TickTime(0), Sec(clip), TickTime(0), Sec(clip)});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&Track(kAudio, soundtrack)), music)));
        video = Clip(kVideo, 0, 0, 10);
        // The set-up edits are dropped from the journal so that the tests can count the undo steps
        // of their own trims.
        project->GetUndoJournal().Clear();
        Reset();
    }
    ~Music() { Reset(); }
    static void Reset() {
        ZAF::MessageBoxAnswers::Reset();
        qorcore::debug::DebugDatabase::Reset();
        RUV::ContextualControlLauncher::Reset();
        // The do-not-show choice outlives an editor object, since TrimTail makes a new editor for
        // each trim and a later trim still honours it. It would therefore carry over into the next
        // test.
        Vantrel::TLSequenceEditor::ResetRemixQuestionChoice();
        FWK::ClearRecordedEvents();
        TK::ResetBackend();
        qorcore::loop::UILoop::Instance().Reset();
    }
    bool TrimTail(const InterfaceRef<TK::ClipTrackItem>& clip, double delta) {
        return Vantrel::TLSequenceEditor(Seq()).TrimItems(Sel(clip), 1, Sec(delta), false, false, true, false, 0);
    }
    // The clip on the background track: its length and its master clip's kind and length.
    const TK::ClipTrackItem& OnBackground() { return *Background(); }
    // Takes the first clip, so the track must hold one. After a remix the tests come here for the
    // clip on the track, as music still refers to the one placed at set-up.
    InterfaceRef<TK::ClipTrackItem> Background() { return Track(kAudio, soundtrack).Clips().begin()->second; }
    std::size_t Questions() const { return ZAF::MessageBoxAnswers::Shown().size(); }
};

}  // namespace

TEST(TrimMusic, BackgroundMusicIsRemixedToItsNewLengthFromTheSameMediaAndUndoesInOneStep) {
    struct Case {
        const char* name;
        double source, clip, delta;
        bool remixed;
        bool belowMinimumAsked;
    };
    // The question depends on the new length, and exactly a minute is still long enough: 120 - 60
    // = 60 asks nothing, 120 - 61 = 59 asks. Whether a short piece is remixed depends on both
    // lengths: 5 s is a plain cut from 6 s of media but a remix from 7 s. The plain cut asks
    // nothing, although it is far below a minute.
    const Case cases[] = {
        {"shortened to a minute", 180, 120, -60, true, false},
        {"shortened below a minute: asked", 180, 120, -61, true, true},
        {"lengthened past its media", 180, 120, 30, true, false},
        {"5 s from 6 s of music: cut", 6, 6, -1, false, false},
        {"5.5 s from 6 s of music: remixed", 6, 6, -0.5, true, true},
        {"5 s from 7 s of music: remixed", 7, 6, -1, true, true},
    };
    for (const Case& tc : cases) {
        Music f(tc.source, tc.clip);
        const std::string before = f.Snapshot();
        // Queued for every row, also for those that should not ask; the fixture's reset discards
        // an unused answer.
        ZAF::MessageBoxAnswers::PushAnswer(true);
        ASSERT_TRUE(f.TrimTail(f.music, tc.delta)) << tc.name;
        EXPECT_EQ(f.Questions(), tc.belowMinimumAsked ? 1u : 0u) << tc.name;
        const auto& placed = f.OnBackground();
        // A remix gets a whole number of frames, while a plain cut keeps the exact time asked for.
        const TickTime length = f.Seq()->GetVideoFrameRate().AlignToFrame(Sec(tc.clip + tc.delta));
        EXPECT_EQ(placed.GetEnd() - placed.GetStart(), tc.remixed ? length : Sec(tc.clip + tc.delta)) << tc.name;
        EXPECT_EQ(JIV::Remix::IsRemixItem(placed.GetMasterClip()), tc.remixed) << tc.name;
        EXPECT_EQ(placed.GetMasterClipObject()->GetMediaPath(), "song.wav") << tc.name;
        if (tc.remixed) {
            EXPECT_EQ(placed.GetMasterClipObject()->GetDuration(kAudio), length) << tc.name;
        }
        // Making the remix and trimming the clip must be one step for the user, so a single undo
        // has to take back both.
        EXPECT_EQ(f.project->GetUndoJournal().GetUndoCount(), 1u) << tc.name;
        f.ExpectUndoRestores(before, tc.name);
    }
}

TEST(TrimMusic, TheQuestionsBeforeARemixDecideIt) {
    struct Case {
        const char* name;
        bool withEffects;
        std::vector<bool> answers;  // yes / no, in order
        bool doNotShow;
        bool remixed;
        std::size_t asked;
    };
    // Each row trims 120 s by 90 s to 30 s, so the question about the minimum is due every time.
    // The first row shows that agreeing to lose the effects stands for it too: one question, not
    // two.
    const Case cases[] = {
        {"effects: yes skips the minimum question", true, {true}, false, true, 1},
        {"effects: no refuses", true, {false}, false, false, 1},
        {"below a minute: no refuses", false, {false}, false, false, 1},
        {"below a minute: yes", false, {true}, false, true, 1},
    };
    for (const Case& tc : cases) {
        Music f;
        if (tc.withEffects) {
            ASSERT_TRUE(RUV::ApplyFilterOnSelection(f.Seq(), Music::Sel(f.music), {RUV::FilterRegistry::Instance().FindFilter("Reverb")},
                                                    kAudio));
        }
        // Taken after the filter was applied, so a refused trim must leave the effect in place.
        const std::string before = f.Snapshot();
        const std::size_t masters = f.project->MasterClips().size();
        for (bool yes : tc.answers) ZAF::MessageBoxAnswers::PushAnswer(yes, tc.doNotShow);
        EXPECT_EQ(f.TrimTail(f.music, -90), tc.remixed) << tc.name;
        EXPECT_EQ(f.Questions(), tc.asked) << tc.name;
        if (tc.withEffects) {
            EXPECT_EQ(ZAF::MessageBoxAnswers::Shown()[0].buttons, ZAF::kMessageBoxYesNo) << tc.name;
        }
        if (!tc.remixed) {
            EXPECT_EQ(f.Snapshot(), before) << tc.name;
            EXPECT_EQ(f.project->MasterClips().size(), masters) << tc.name << ": the enabling is taken back";
        } else {
            EXPECT_TRUE(f.OnBackground().GetAttributes().effects.empty()) << tc.name << ": the remix drops the effects";
        }
    }

    // Do not show again: the next short remix asks nothing, until the show-all preference is set.
    Music f;
    ZAF::MessageBoxAnswers::PushAnswer(true, true);
    ASSERT_TRUE(f.TrimTail(f.music, -90));
    ASSERT_EQ(f.Questions(), 1u);
    EXPECT_TRUE(ZAF::MessageBoxAnswers::Shown()[0].doNotShow);
    // The new length of 20 s is again below a minute, and no answer is queued: the ticked choice
    // alone lets the remix go ahead.
    ASSERT_TRUE(f.TrimTail(f.Background(), -10));
    EXPECT_EQ(f.Questions(), 1u);
    const InterfaceRef<TK::IProperties> prefs(TK::GetBackend());
    TK::SetPropertyValue(prefs, qorcore::utility::ImmutableString(ZAF::kPrefsGeneralShowAllDoNotShowAgainMessages), true, true);
    ZAF::MessageBoxAnswers::PushAnswer(false);
    // The preference brings the question back in spite of the earlier choice, and the queued no
    // then refuses the trim.
    EXPECT_FALSE(f.TrimTail(f.Background(), -5));
    EXPECT_EQ(f.Questions(), 2u);
}

TEST(TrimMusic, TheRemixControlLaunchesOnceAndARefusedPlacementLeavesNoTrace) {
    Music f;
    const std::size_t masters = f.project->MasterClips().size();
    // The background track locked: the placement is refused after the remix was enabled.
    f.Lock(kAudio, f.soundtrack);
    const std::string locked = f.Snapshot();
    // The new length of 90 s raises no question, so the lock alone is what makes this fail.
    EXPECT_FALSE(f.TrimTail(f.music, -30));
    EXPECT_EQ(f.Snapshot(), locked);
    EXPECT_EQ(f.project->MasterClips().size(), masters);
    EXPECT_TRUE(qorcore::debug::DebugDatabase::Recorded().empty());
    // Goes past the 250 at which a successful trim launches the control, so a launch left pending
    // by the refused one would show up here.
    qorcore::loop::UILoop::Instance().Advance(300);
    EXPECT_TRUE(RUV::ContextualControlLauncher::GetLaunches().empty());

    // Building this fixture resets the shared records and the UI loop while the first one still
    // lives, so the counts below come from this one alone.
    Music g;
    ASSERT_TRUE(g.TrimTail(g.music, -30));
    EXPECT_TRUE(qorcore::debug::DebugDatabase::HasEntry("RemixLaunchedDlg"));
    qorcore::loop::UILoop::Instance().Advance(249);
    EXPECT_TRUE(RUV::ContextualControlLauncher::GetLaunches().empty());
    qorcore::loop::UILoop::Instance().Advance(1);
    ASSERT_EQ(RUV::ContextualControlLauncher::GetLaunches().size(), 1u);
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLaunches()[0].kind, RUV::ContextualControlLauncher::Kind::Remix);
    EXPECT_TRUE(qorcore::classref::IsSameObject(RUV::ContextualControlLauncher::GetLaunches()[0].item,
                                                InterfaceRef<TK::ITrackItem>(&const_cast<TK::ClipTrackItem&>(g.OnBackground()))));
    // A remix of a remix needs no enabling and launches nothing more.
    ASSERT_TRUE(g.TrimTail(g.Background(), -10));
    qorcore::loop::UILoop::Instance().Advance(300);
    EXPECT_EQ(RUV::ContextualControlLauncher::GetLaunches().size(), 1u);
    // 120 - 30 - 10 = 80 s, aligned to a frame like any remix length.
    EXPECT_EQ(g.OnBackground().GetEnd(), g.Seq()->GetVideoFrameRate().AlignToFrame(Sec(80)));
}

TEST(TrimMusic, ScoresAreComposedAnewAtTheirNewLength) {
    Music f(120, 60, QV::ClipContentType::kScore);
    const std::string before = f.Snapshot();
    EXPECT_FALSE(f.TrimTail(f.music, 0));
    ASSERT_TRUE(f.TrimTail(f.music, -20));
    const auto& score = f.OnBackground();
    EXPECT_EQ(score.GetEnd(), Sec(40));
    EXPECT_TRUE(QV::SoundScoreUtils::IsScoreTrackItem(InterfaceRef<TK::ITrackItem>(&const_cast<TK::ClipTrackItem&>(score))));
    EXPECT_EQ(score.GetMasterClipObject()->GetDuration(kAudio), Sec(40));
    // At 40 s the score is below a minute, but that question belongs to remixes and is not asked
    // here.
    EXPECT_EQ(f.Questions(), 0u);
    // Also puts the 60 s clip back on the track, which the queries below select through music.
    f.ExpectUndoRestores(before, "score trim");
    // The trim query holds a score at its shortest length and lets it grow.
    TickTime result;
    QV::EdgeSnapInfoSet snaps;
    Vantrel::TLSequenceEditor(f.Seq()).QueryTrim(Music::Sel(f.music), 1, Sec(-59.5), false, false, true, false, 0, TickTime(0), 255,
                                                 snaps, nullptr, &result);
    // Asked for -59.5, the query stops at -59, which leaves the 60 s score a length of 1 s.
    EXPECT_EQ(result, Sec(-59));
    Vantrel::TLSequenceEditor(f.Seq()).QueryTrim(Music::Sel(f.music, f.video), 1, Sec(30), false, false, true, false, 0, TickTime(0),
                                                 255, snaps, nullptr, &result);
    // The result still held -59 from the call before, so a positive value shows that this query
    // wrote it and allowed growth.
    EXPECT_GT(result, TickTime(0));
}

TEST(TrimMusic, TheBestScenesTipShowsOnceASessionWhileAcknowledgedFewerThanThreeTimes) {
    Music f;
    // Fetched after the fixture is built, because its constructor resets the backend.
    const InterfaceRef<TK::IProperties> prefs(TK::GetBackend());
    const qorcore::utility::ImmutableString countKey(QV::kPrefsParebitsTooltipShownCount), shownKey(QV::kPrefsParebitsTooltipShown);
    const auto count = [&] { return TK::GetPropertyValue(prefs, countKey, std::int32_t(0)); };
    // An unanswered tip changes nothing and is offered again.
    f.tips.SetAnswer(false);
    ASSERT_TRUE(f.TrimTail(f.video, -1));
    ASSERT_EQ(f.tips.Shown().size(), 1u);
    EXPECT_EQ(f.tips.Shown()[0].tipID, 0x4D6F5472u);
    EXPECT_EQ(f.tips.Shown()[0].time, 4500u);
    EXPECT_EQ(count(), 0);
    // Acknowledged: counted, and not shown again in this session (the shown flag is not kept).
    f.tips.SetAnswer(true);
    ASSERT_TRUE(f.TrimTail(f.video, -1));
    // The trim before it was acknowledged and set the shown flag, so this one offers no tip.
    // Shown() keeps adding up: one unanswered and one acknowledged tip make 2.
    ASSERT_TRUE(f.TrimTail(f.video, -1));
    EXPECT_EQ(f.tips.Shown().size(), 2u);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(TK::GetPropertyValue(prefs, shownKey, false));
    // Later sessions: shown while the count is below three.
    for (int session = 0; session < 3; ++session) {
        // Clearing the flag stands for a new session. The count goes from 1 to 2 and then to 3 in
        // the first two passes, each with a tip; the third finds 3 and shows none, which gives 4
        // tips in all. The six trims of 1 s leave 4 s of the 10 s clip.
        TK::SetPropertyValue(prefs, shownKey, false, false);
        ASSERT_TRUE(f.TrimTail(f.video, -1));
    }
    EXPECT_EQ(f.tips.Shown().size(), 4u);
    EXPECT_EQ(count(), 3);
    // A zero delta trims nothing and leaves no step, yet counts as a use of the trim.
    const std::size_t steps = f.project->GetUndoJournal().GetUndoCount();
    // Drops the events of the earlier trims, so the single one found below comes from the trim by
    // zero.
    FWK::ClearRecordedEvents();
    EXPECT_FALSE(f.TrimTail(f.video, 0));
    EXPECT_EQ(f.project->GetUndoJournal().GetUndoCount(), steps);
    ASSERT_EQ(FWK::RecordedEvents().size(), 1u);
    EXPECT_EQ(FWK::RecordedEvents()[0].group, "Trim");
}
