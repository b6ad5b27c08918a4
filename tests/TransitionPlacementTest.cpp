/*
 * Checks how TLSequenceEditor turns a drop time into a transition at a nearby cut: which alignment
 * it picks, what its query previews, and what its apply calls change and report. The alignment
 * rules are pinned first in a table, and the later tests rely on them when they expect a given
 * start and end. Errors and launched controls are read from static records of the host services,
 * which the fixture clears around each test.
 */
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/ClipKinds.h"
#include "QV/EditResult.h"
#include "QV/GeneralPreferences.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/PluginErrorDialog.h"
#include "TK/Backend.h"
#include "TK/IProperties.h"
#include "TK/SetPropertyValue.h"
#include "TLSequenceEditor.h"
#include "YM/TransitionModule.h"
#include "ZAF/MessageBox.h"

using namespace edittest;

namespace {

// The host services a placement reports to, clean before and after each test.
struct HostRecords {
    // Cleared at both ends because the records are static. The destructor also runs when a failed
    // ASSERT leaves the test early, so its records do not reach the next test.
    HostRecords() { Clear(); }
    ~HostRecords() { Clear(); }
    static void Clear() {
        RUV::PluginErrorDialog::Reset();
        RUV::ContextualControlLauncher::Reset();
        ZAF::MessageBoxAnswers::Reset();
        TK::ResetBackend();
    }
};

// Track 0 of the media type: L [0,4) and R [4,8), with media from lIn and rIn (the media is
// 60 s long: lIn 56 leaves L no tail handle, rIn 0 leaves R no head handle); S [20,24) alone.
struct Placement : EditFixture, HostRecords {
    // EditFixture is the first base, so it is built before HostRecords clears; whatever its set-up
    // recorded is gone by the time these members and the clips are made.
    InterfaceRef<YM::ITransitionModule> module = YM::TransitionModule::Create(u"Cross Dissolve");
    InterfaceRef<TK::ClipTrackItem> l, r, s;
    // Set in the initialiser list because the constructor body already needs it to place the
    // clips.
    const TK::MediaType type;
    explicit Placement(const TK::MediaType& mediaType = kVideo, double lIn = 10, double rIn = 0.5) : type(mediaType) {
        l = Clip(type, 0, 0, 4, lIn);
        r = Clip(type, 0, 4, 8, rIn);
        s = Clip(type, 0, 20, 24);
    }
    InterfaceRef<TK::ITrack> T0() { return InterfaceRef<TK::ITrack>(&Track(type, 0)); }
    // Makes a new editor for each call, so no state can pass from one call to the next inside the
    // editor object.
    Vantrel::TLSequenceEditor Editor() { return Vantrel::TLSequenceEditor(Seq()); }
};

}  // namespace

TEST(TransitionPlacement, AlignmentDecisionTable) {
    struct Case {
        const char* name;
        bool audio;
        double lIn, rIn;  // 56 / 0: no handle
        double drop, edit, window;
        bool force;
        float alignment;
        // In these rows 4 goes with ending at the cut, 3 with starting at it and 2 with centring.
        // Code 1 also comes with 0.5, but for video clips that have no handle on either side.
        std::uint32_t code;
    };
    // With both handles and no Ctrl the distance from the cut at 4 decides, measured in windows.
    // For a 1 s window, 3.5 is within one window and centres, 2.5 is 1.5 s before and ends at the
    // cut, 6 is 2 s after and starts there, and 1.5 is beyond two windows and centres again. A 3 s
    // window centres even at 4 s away, where a 2 s window at 3 s still takes a side.
    const Case cases[] = {
        {"Ctrl, drop before the cut", false, 10, 0.5, 3.9, 4, 1, true, 1.0f, 4},
        {"Ctrl, drop after the cut", false, 10, 0.5, 4.1, 4, 1, true, 0.0f, 3},
        {"no clip on either side", false, 10, 0.5, 30, 30, 1, false, 0.5f, 2},
        {"a clip before only", false, 10, 0.5, 24, 24, 1, false, 1.0f, 4},
        {"a clip after only", false, 10, 0.5, 20, 20, 1, false, 0.0f, 3},
        {"head handle only", false, 56, 0.5, 4, 4, 1, false, 1.0f, 4},
        {"tail handle only", false, 10, 0, 4, 4, 1, false, 0.0f, 3},
        {"no handles, video", false, 56, 0, 3.5, 4, 1, false, 0.5f, 1},
        {"no handles, audio, drop at the cut", true, 56, 0, 4, 4, 1, false, 0.0f, 3},
        {"no handles, audio, drop after the cut", true, 56, 0, 4.5, 4, 1, false, 0.0f, 3},
        {"no handles, audio, drop before the cut", true, 56, 0, 3.5, 4, 1, false, 1.0f, 4},
        {"both handles, within the window", false, 10, 0.5, 3.5, 4, 1, false, 0.5f, 2},
        {"both handles, one window before", false, 10, 0.5, 2.5, 4, 1, false, 1.0f, 4},
        {"both handles, two windows after", false, 10, 0.5, 6, 4, 1, false, 0.0f, 3},
        {"both handles, beyond two windows", false, 10, 0.5, 1.5, 4, 1, false, 0.5f, 2},
        {"both handles, audio, one window after", true, 10, 0.5, 5.5, 4, 1, false, 0.0f, 3},
        {"both handles, a 3 s window always centres", false, 10, 0.5, 0, 4, 3, false, 0.5f, 2},
        {"both handles, a 2 s window still sides", false, 10, 0.5, 7, 4, 2, false, 0.0f, 3},
    };
    for (const Case& c : cases) {
        Placement f(c.audio ? kAudio : kVideo, c.lIn, c.rIn);
        // No row expects -1 or 99, nor the 0.25 passed in below, so an output that is left unset
        // or merely copied fails the row.
        float alignment = -1;
        std::uint32_t code = 99;
        f.Editor().ChooseTransitionAlignment(f.T0(), Sec(c.drop), Sec(c.edit), Sec(c.window), c.force, 0, 0.25f, &alignment,
                                             &code);
        EXPECT_EQ(alignment, c.alignment) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
    }
}

TEST(TransitionPlacement, QueryPlacesWithoutChangingTheModel) {
    Placement f;
    const std::string before = f.Snapshot();
    InterfaceRef<TK::ITrackItemGroup> feedback;
    std::uint32_t code = 0;  // by the drop time: Ctrl after the cut starts it there
    EXPECT_TRUE(f.Editor().QueryApplyTransition(kVideo, 0, Sec(4.2), 0, f.module, Sec(1), 0.5f, Sec(1), true, &feedback, &code));
    EXPECT_EQ(code, 3u);
    ASSERT_TRUE(feedback && feedback->GetItemCount() == 1);
    EXPECT_EQ(feedback->GetItems()[0]->GetStart(), Sec(4));
    EXPECT_EQ(feedback->GetItems()[0]->GetEnd(), Sec(5));
    // The code is read as well as written, so it must be set before a call. By the drop time, Ctrl
    // at 3.8 would end the transition at the cut (code 4); passing 2 makes the cut itself decide,
    // which gives 3.
    code = 2;  // by the cut: Ctrl then counts the cut as after
    EXPECT_TRUE(f.Editor().QueryApplyTransition(kVideo, 0, Sec(3.8), 0, f.module, Sec(1), 0.5f, Sec(1), true, &feedback, &code));
    EXPECT_EQ(code, 3u);
    code = 0;  // both handles, within the window: centred
    EXPECT_TRUE(f.Editor().QueryApplyTransition(kVideo, 0, Sec(3.5), 0, f.module, Sec(1), 0.5f, Sec(1), false, &feedback, &code));
    EXPECT_EQ(code, 2u);
    // No cut within the window, no clip at the time, no such track.
    EXPECT_FALSE(f.Editor().QueryApplyTransition(kVideo, 0, Sec(14), 0, f.module, Sec(1), 0.5f, Sec(1), false, &feedback, &code));
    // The 9 s window reaches the cuts at 8 and 20, so what refuses this call is that no clip lies
    // at 12.
    EXPECT_FALSE(f.Editor().QueryApplyTransition(kVideo, 0, Sec(12), 0, f.module, Sec(1), 0.5f, Sec(9), false, &feedback, &code));
    EXPECT_FALSE(f.Editor().QueryApplyTransition(kVideo, 7, Sec(4), 0, f.module, Sec(1), 0.5f, Sec(1), false, &feedback, &code));
    EXPECT_EQ(f.Snapshot(), before);
}

TEST(TransitionPlacement, QueryRefusesAScoreOrItsNeighbour) {
    Placement f(kAudio);
    TK::MasterClipInfo info;
    info.name = u"score";
    info.mediaPath = "score.wav";
    info.hasAudio = true;
    info.audioDuration = Sec(60);
    info.contentType = static_cast<std::int32_t>(QV::ClipContentType::kScore);
    auto score = TK::MasterClip::Create(info);
    f.project->AddMasterClip(score);
    // Placed at [24,30), directly against S's tail, which makes 24 a cut between an ordinary clip
    // and a score.
    auto clip = TK::ClipTrackItem::Create(score, kAudio, TK::ClipTiming{Sec(24), Sec(30), Sec(5), Sec(11)});
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project),
                                  TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&f.Track(kAudio, 0)), clip)));
    std::uint32_t code = 0;
    EXPECT_FALSE(f.Editor().QueryApplyTransition(kAudio, 0, Sec(25), 0, f.module, Sec(1), 0.5f, Sec(1), false, nullptr, &code));
    // A transition on S's tail next to the score: S itself is no score, its neighbour is.
    auto existing = f.Transition(kAudio, 0, 23.5, 24, 24);
    EXPECT_FALSE(f.Editor().QueryApplyTransition(kAudio, 0, Sec(23.8), 0, f.module, Sec(1), 0.5f, Sec(1), false, nullptr, &code));
    // The apply operations do not ask about scores: the replacement goes ahead.
    TickTime t = Sec(23.8);
    // The time 23.8 lies inside the existing transition, and t comes back as that transition's
    // cut, 24.
    EXPECT_TRUE(f.Editor().ApplyTransition(kAudio, 0, &t, 0, f.module, Sec(0.5), 0.5f, Sec(1), false, 0, nullptr, false));
    EXPECT_EQ(t, Sec(24));
}

TEST(TransitionPlacement, ApplyIsTrueOnlyWhenATransitionWasApplied) {
    Placement f;
    const std::string before = f.Snapshot();
    // No cut nearby: nothing applied, false, and the time is left alone.
    TickTime t = Sec(14);
    EXPECT_FALSE(f.Editor().ApplyTransition(kVideo, 0, &t, 0, f.module, Sec(1), 0.5f, Sec(1), false, 0, nullptr, true));
    EXPECT_EQ(t, Sec(14));
    EXPECT_EQ(f.Snapshot(), before);
    // A placement that does not fit: false, the dialog names the transition.
    t = Sec(3.9);
    // Ctrl before the cut asks for the full 2 s ending at 4, that is [2,4). R has only 0.5 s of
    // media ahead of its head, and a forced length is refused, not shortened.
    EXPECT_FALSE(f.Editor().ApplyTransition(kVideo, 0, &t, 0, f.module, Sec(2), 0.5f, Sec(1), true, 0, nullptr, false));
    // Exactly one dialog after two failed calls: finding no cut is a quiet refusal, and only the
    // placement that does not fit is reported.
    ASSERT_EQ(RUV::PluginErrorDialog::GetShown().size(), 1u);
    EXPECT_EQ(RUV::PluginErrorDialog::GetShown()[0].result, QV::kEditResult_TransitionDoesNotFit);
    EXPECT_EQ(RUV::PluginErrorDialog::GetShown()[0].name, "Cross Dissolve");
    EXPECT_EQ(f.Snapshot(), before);
    // Applied: true, the time is the cut, one undo step.
    t = Sec(3.8);
    // The drop is 0.2 s from the cut and within the window, so the second is centred as [3.5,4.5).
    EXPECT_TRUE(f.Editor().ApplyTransition(kVideo, 0, &t, 0, f.module, Sec(1), 0.5f, Sec(1), false, 0, nullptr, false));
    EXPECT_EQ(t, Sec(4));
    auto placed = f.Track(kVideo, 0).GetTransitionAt(Sec(4));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetStart(), Sec(3.5));
    f.ExpectUndoRestores(before, "applied at the cut");
}

TEST(TransitionPlacement, AudioErrorsAreReportedAsOnVideo) {
    Placement f(kAudio);
    TickTime t = Sec(3.9);
    EXPECT_FALSE(f.Editor().ApplyTransition(kAudio, 0, &t, 1, f.module, Sec(2), 0.5f, Sec(1), true, 0, nullptr, false));
    ASSERT_EQ(RUV::PluginErrorDialog::GetShown().size(), 1u);
    EXPECT_EQ(RUV::PluginErrorDialog::GetShown()[0].name, "Cross Dissolve");
}

TEST(TransitionPlacement, ReplacementKeepsTheCutAndAlignment) {
    Placement f;
    f.Transition(kVideo, 0, 4, 4, 5);  // starts at the cut
    const std::string before = f.Snapshot();
    std::uint32_t code = 0;
    // On an empty cut a drop 0.5 s away with a 1 s window would centre and give 2. The existing
    // transition overrides that: it starts at its cut, so the new one does too, and only the
    // length changes, from 1 s to 0.5 s.
    EXPECT_TRUE(f.Editor().QueryApplyTransition(kVideo, 0, Sec(4.5), 0, f.module, Sec(0.5), 0.5f, Sec(1), false, nullptr, &code));
    EXPECT_EQ(code, 3u);
    TickTime t = Sec(4.5);
    EXPECT_TRUE(f.Editor().ApplyTransition(kVideo, 0, &t, 0, f.module, Sec(0.5), 0.5f, Sec(1), false, 0, nullptr, false));
    EXPECT_EQ(t, Sec(4));
    auto placed = f.Track(kVideo, 0).GetTransitionAt(Sec(4));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetStart(), Sec(4));
    EXPECT_EQ(placed->GetEnd(), Sec(4.5));
    f.ExpectUndoRestores(before, "replaced");
}

TEST(TransitionPlacement, CollectedActionAndTheSettingsControl) {
    Placement f;
    const std::string before = f.Snapshot();
    TickTime t = Sec(2.5);  // a selector places by the cut: centred
    // Creating the action already moves t to the cut, but the model stays as it was until the
    // action is executed. Without a cut in the window the result is empty, as the second call
    // shows.
    auto action = f.Editor().CreateApplyTransitionAction(kVideo, 0, &t, 0, f.module, Sec(1), 0.5f, Sec(2), false, 1);
    ASSERT_TRUE(action);
    EXPECT_EQ(t, Sec(4));
    EXPECT_EQ(f.Snapshot(), before);
    t = Sec(14);
    EXPECT_FALSE(f.Editor().CreateApplyTransitionAction(kVideo, 0, &t, 0, f.module, Sec(1), 0.5f, Sec(1), false, 1));

    // The control opens after a drop only when the preference asks for it.
    t = Sec(3.9);
    ZAF::Point screen{30, 40};
    EXPECT_TRUE(f.Editor().ApplyTransition(kVideo, 0, &t, 0, f.module, Sec(1), 0.5f, Sec(1), false, 0, &screen, true));
    EXPECT_TRUE(RUV::ContextualControlLauncher::GetLaunches().empty());
    TK::SetPropertyValue<bool>(InterfaceRef<TK::IProperties>(TK::GetBackend()), QV::kPrefsGeneralShowContextualPopUps, true,
                               false);
    t = Sec(19.9);
    // The drop goes to S's head at 20, a cut without a transition so far, so the launched item can
    // be told from the transition placed at 4 before the preference was set.
    EXPECT_TRUE(f.Editor().ApplyTransition(kVideo, 0, &t, 0, f.module, Sec(1), 0.5f, Sec(1), false, 0, &screen, true));
    ASSERT_EQ(RUV::ContextualControlLauncher::GetLaunches().size(), 1u);
    const auto& launch = RUV::ContextualControlLauncher::GetLaunches()[0];
    EXPECT_EQ(launch.screenPoint.x, 30);
    EXPECT_TRUE(qorcore::classref::IsSameObject(launch.item, f.Track(kVideo, 0).GetTransitionAt(Sec(20))));
}
