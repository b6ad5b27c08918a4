// The clip option, dialog and media commands of the track area: what each changes in one undo
// step, what it refuses, and the requests that leave the application being kept and refused.
#include "CommandTestSupport.h"
#include "KEL/Language.h"
#include "PanelTestSupport.h"
#include "RUV/ClipRequestMessages.h"
#include "RUV/ExternalRequests.h"
#include "QV/ClipKinds.h"
#include "TK/IClipTrackItem.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/InsertTransitionAction.h"
#include "TK/SetClipLinkAction.h"
#include "TK/TransitionTrackItem.h"
#include "ZAF/MessageBox.h"
#include "ZAF/ModalDialog.h"
#include "qorcore/utility/Utf16String.h"

namespace commandtest {
namespace {

using TK::kMediaType_Audio;
using TK::kMediaType_Video;

// Fixture whose message box answers and external requests sit behind static calls and so outlast a
// test; both are reset before and after each one, so that a queued answer or a recorded request
// cannot leak into the next. The setup runs actions of its own, so the tests compare Steps() with
// a count taken beforehand, not with a fixed number.
class ClipOptions : public CommandTest {
protected:
    InterfaceRef<TK::ClipTrackItem> video, audio, other;
    // Video 1: video [0, 4) s linked to audio [0, 4) s on audio 1; other [6, 8) s.
    void SetUp() override {
        CommandTest::SetUp();
        ZAF::MessageBoxAnswers::Reset();
        RUV::ExternalRequests::Reset();
        video = model.Place(kMediaType_Video, 0, Sec(0), Sec(4));
        audio = model.Place(kMediaType_Audio, 0, Sec(0), Sec(4));
        other = model.Place(kMediaType_Video, 0, Sec(6), Sec(8));
        // Both clips get the same link value, 3, which is what makes them a pair for the commands
        // below.
        for (const auto& c : {video, audio})
            EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(c, 3, 0)));
        MakeShown();
    }
    void TearDown() override {
        ZAF::MessageBoxAnswers::Reset();
        RUV::ExternalRequests::Reset();
        // The photo editor test switches the language, which is set for the whole program, so it
        // is put back here even for tests that never touch it.
        KEL::SetLanguageString("en_US");
        CommandTest::TearDown();
    }
    // 1: ok (with the values), 2: cancel, 0: the button of that text.
    static void Answer(int meaning, std::vector<std::string> values = {}, std::string button = {}) {
        // Queues one answer and returns; nothing is shown yet. A command that opens a dialog and
        // then a box uses up two answers in the order pushed, so queue them before calling Obey.
        // With meaning 0 byMeaning stays false and the button text picks the answer; with 2
        // byMeaning is true and positive false.
        ZAF::QueuedAnswer a;
        a.byMeaning = meaning != 0;
        a.positive = meaning == 1;
        a.button = std::move(button);
        a.values = std::move(values);
        ZAF::PushAnswer(std::move(a));
    }
    // Gives an empty string when no box was shown, so a search in it fails the expectation instead
    // of calling back() on an empty list.
    static std::string LastBox() {
        const auto& shown = ZAF::MessageBoxAnswers::Shown();
        return shown.empty() ? std::string() : qorcore::utility::WideToUtf8(shown.back().text);
    }
    // The path is the name itself, not a full path, so commands that look for the file on disk
    // look for just that name. At 60 s of video and of audio the media is longer than any clip the
    // tests cut from it.
    InterfaceRef<TK::MasterClip> Media(const char16_t* name, std::int32_t contentType = 0, bool still = false) {
        TK::MasterClipInfo info;
        info.name = name;
        info.mediaPath = qorcore::utility::Utf16ToUtf8(name);
        info.videoDuration = info.audioDuration = Sec(60);
        info.contentType = contentType;
        info.still = still;
        auto m = TK::MasterClip::Create(info);
        model.project->AddMasterClip(m);
        return m;
    }
    // The clip plays its media from the start at normal speed: placed at 10 to 13 s, it takes
    // media 0 to 3 s. The insert is run as an action on the project, so place clips before taking
    // a step count.
    InterfaceRef<TK::ClipTrackItem> PlaceOf(const InterfaceRef<TK::MasterClip>& m, int track, double start, double end) {
        auto clip = TK::ClipTrackItem::Create(m, kMediaType_Video, TK::ClipTiming{Sec(start), Sec(end), Sec(0), Sec(end - start)});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&model.Track(kMediaType_Video, track)), clip)));
        return clip;
    }
};

// The speed command refuses in its order, then its dialog's answer sets the speed in one step.
TEST_F(ClipOptions, SpeedRefusesInOrderThenTheDialogSetsTheSpeed) {
    // No clip has been selected yet. Obey still returns true: the command counts as handled when
    // all it does is tell why it refuses.
    EXPECT_TRUE(Obey(FourCC("Sped")));
    EXPECT_NE(LastBox().find("select a single video clip"), std::string::npos) << LastBox();
    // Placed at 10 s, clear of the fixture's clips, so that only its content type can be the
    // reason for the refusal.
    auto score = PlaceOf(Media(u"score", static_cast<std::int32_t>(QV::ClipContentType::kScore)), 0, 10, 12);
    Select({score});
    EXPECT_TRUE(Obey(FourCC("Sped")));
    EXPECT_NE(LastBox().find("Regenerative Scores cannot be time stretched"), std::string::npos) << LastBox();

    Select({video, audio});
    // The linked pair passes as the single video clip that the first refusal asked for.
    ASSERT_TRUE(Enabled(FourCC("Sped")));
    const std::size_t steps = Steps();
    Answer(2);  // cancel
    EXPECT_TRUE(Obey(FourCC("Sped")));
    EXPECT_EQ(Steps(), steps);
    // The answer is a percentage: 200 gives speed 2.0, so 4 s of media play in 2 s and both clips
    // end at 2 s. The pair changes together in one step.
    Answer(1, {"200"});
    EXPECT_TRUE(Obey(FourCC("Sped")));
    ASSERT_EQ(Steps(), steps + 1);
    for (const auto& c : {video, audio}) {
        EXPECT_EQ(c->GetEnd(), Sec(2));
        EXPECT_EQ(c->GetTiming().speed, 2.0);
    }
    // Slower than the room to the next clip: the clip fills the room and plays less media.
    Select({video, audio});
    // At 25 percent the 4 s of media would need 16 s. The audio track is free, so the audio clip
    // ends at 16 s; the video clip must stop at 6 s where the next one starts, and plays only 6 x
    // 0.25 = 1.5 s of its media. The linked clips therefore end at different times.
    Answer(1, {"25"});
    EXPECT_TRUE(Obey(FourCC("Sped")));
    EXPECT_EQ(video->GetEnd(), Sec(6));
    EXPECT_EQ(audio->GetEnd(), Sec(16));
    // A value the dialog cannot read is told and changes nothing.
    const std::size_t before = Steps();
    // Two answers are needed here: the first is typed into the speed dialog, the second closes the
    // box that quotes the unreadable text.
    Answer(1, {"fast"});
    Answer(1);  // the box telling why
    EXPECT_TRUE(Obey(FourCC("Sped")));
    EXPECT_EQ(Steps(), before);
    EXPECT_NE(LastBox().find("\"fast\" is no speed"), std::string::npos) << LastBox();
    // Two undos reach the original clip, one for 25 and one for 200 percent, because neither the
    // cancelled dialog nor the unreadable value left a step behind.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(video->GetEnd(), Sec(4));
    EXPECT_EQ(video->GetTiming().speed, 1.0);
}

TEST_F(ClipOptions, RenameChangesTheLinkedPairOnlyWhenTheNameDiffers) {
    // Starts from a copy of the clip's present attributes and changes only the name, since the
    // action takes the whole set and would otherwise overwrite the rest.
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), [&] {
        TK::ClipAttributes a = video->GetAttributes();
        a.name = u"Beach";
        return TK::SetClipAttributesAction::Create(video, a);
    }()));
    Select({video, audio});
    const std::size_t steps = Steps();
    Answer(1, {"Beach"});
    EXPECT_TRUE(Obey(FourCC("Renm")));
    EXPECT_EQ(Steps(), steps) << "an unchanged name commits nothing";
    // Only the first letter differs from the present name, which shows that names are compared
    // exactly. The one step renames both clips of the pair.
    Answer(1, {"beach"});
    EXPECT_TRUE(Obey(FourCC("Renm")));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(video->GetName(), u"beach") << "letter case is a change";
    EXPECT_EQ(audio->GetName(), u"beach");
    // Spaces alone do not count as a name: the step count stays where the rename to "beach" left
    // it.
    Answer(1, {"   "});
    EXPECT_TRUE(Obey(FourCC("Renm")));
    EXPECT_EQ(Steps(), steps + 1) << "a blank name is refused";
}

TEST_F(ClipOptions, GainOpensOnlyForAudioClips) {
    // The video clip has to be tried first, because the list of shown dialogs is no longer empty
    // once the audio gain below has opened one.
    Select({other});
    EXPECT_TRUE(Obey(FourCC("AuGn")));
    EXPECT_TRUE(ZAF::DialogAnswers::Shown().empty()) << "no dialog for video clips";
    Select({video, audio});
    // With both clips of the pair selected the gain goes to the audio clip alone, and a single
    // undo takes it back to 0.
    Answer(1, {"-6.5"});
    EXPECT_TRUE(Obey(FourCC("AuGn")));
    EXPECT_EQ(audio->GetAttributes().gain, -6.5);
    EXPECT_EQ(video->GetAttributes().gain, 0.0);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(audio->GetAttributes().gain, 0.0);
}

// Field options, frame hold and frame blend work on the video part of a linked selection.
TEST_F(ClipOptions, VideoOptionsTakeTheVideoPartOfALinkedSelection) {
    // The audio clip is put first on purpose: a command that simply took the first selected item
    // would change the wrong clip.
    Select({audio, video});
    // Values fill the dialog in its own order: first the switch for reversed field dominance, then
    // the choice of processing.
    Answer(1, {"yes", "deinterlace"});
    EXPECT_TRUE(Obey(FourCC("Feld")));
    EXPECT_TRUE(video->GetAttributes().reverseFieldDominance);
    EXPECT_EQ(video->GetAttributes().fieldProcessing, TK::kFieldProcessing_AlwaysDeinterlace);
    // The first value turns the hold on, the second is the held time in seconds, so "1.5" is
    // stored as Sec(1.5).
    Answer(1, {"yes", "1.5"});
    EXPECT_TRUE(Obey(FourCC("FrHd")));
    EXPECT_TRUE(video->GetAttributes().frameHold);
    EXPECT_EQ(video->GetAttributes().frameHoldTime, Sec(1.5));
    // Frame blend has no dialog: each call flips the attribute, and the check mark reported by Ask
    // follows it.
    EXPECT_FALSE(Ask(FourCC("FrBl")).checked);
    EXPECT_TRUE(Obey(FourCC("FrBl")));
    EXPECT_TRUE(video->GetAttributes().frameBlend);
    EXPECT_TRUE(Ask(FourCC("FrBl")).checked);
    EXPECT_TRUE(Obey(FourCC("FrBl")));
    EXPECT_FALSE(video->GetAttributes().frameBlend);
}

TEST_F(ClipOptions, RotationTurnsStillsAndVideoInOneStep) {
    auto photo = PlaceOf(Media(u"photo.jpg", 0, true), 0, 10, 13);
    Select({photo, other});
    const std::size_t steps = Steps();
    // Rotation is a count that wraps within 0 to 3. This command takes both clips from 0 to 1;
    // 5811 twice then goes 1, 0, 3, and RotR goes from 3 round to 0.
    EXPECT_TRUE(Obey(5812));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(photo->GetAttributes().rotation, 1);
    EXPECT_EQ(other->GetAttributes().rotation, 1);
    EXPECT_TRUE(Obey(5811));
    EXPECT_TRUE(Obey(5811));
    EXPECT_EQ(photo->GetAttributes().rotation, 3);
    EXPECT_TRUE(Obey(FourCC("RotR")));
    EXPECT_EQ(other->GetAttributes().rotation, 0);
}

TEST_F(ClipOptions, PropertiesGoOutForAtMostTenSources) {
    // The recorder must listen at the project's own station, where the property requests are
    // expected.
    const qorcore::messaging::StationName station(InterfaceRef<TK::INotification>(model.project)->GetStationName());
    struct Case {
        int sources, clipsEach;
        std::size_t messages;
    };
    // Requests are counted per source, not per clip: eleven sources with a clip each stop at 10
    // messages, while two clips of one source give a single message.
    for (const Case& c : {Case{11, 1, 10}, Case{1, 2, 1}}) {
        SCOPED_TRACE(c.sources);
        // Created anew for each case, so that its count starts at zero.
        paneltest::Recorder<RUV::ShowPropertiesViewForMasterClipMessage> recorder(station);
        auto selection = model.sequence->GetSelection();
        selection->Clear();
        // Keeps the cases apart on the track: the first lays its clips from 120 s to 141 s, the
        // second starts at 220 s. Both lie well behind the fixture's clips.
        double at = 20 + 100 * c.clipsEach;
        for (int s = 0; s < c.sources; ++s) {
            // The name carries the source's letter and the case's clip count, for example
            // "sourcea-1" and "sourcea-2", so no two master clips share a name or path.
            auto m = Media((u"source" + std::u16string(1, static_cast<char16_t>(u'a' + s)) + u"-" +
                            std::u16string(1, static_cast<char16_t>(u'0' + c.clipsEach))).c_str());
            for (int k = 0; k < c.clipsEach; ++k, at += 2) selection->AddItem(InterfaceRef<TK::ITrackItem>(PlaceOf(m, 0, at, at + 1)));
        }
        EXPECT_TRUE(Obey(FourCC("SPrp")));
        EXPECT_EQ(recorder.got.size(), c.messages);
    }
}

// Requests that would start another program or open a page are kept and refused.
TEST_F(ClipOptions, PhotoEditorPromptEditOriginalAndRevealStartNothing) {
    auto photo = PlaceOf(Media(u"photo.jpg", 0, true), 0, 10, 13);
    Select({photo});
    ASSERT_TRUE(Enabled(FourCC("EdPS")));
    struct Case {
        const char* language;
        const char* button;
        const char* page;  // empty: no page asked for
    };
    // The page depends on the button and the language together, and the two buttons fall back
    // differently: the trial page for Korean is the en_US one, while the Italian "Learn More"
    // leads to "row" although Italian has a trial page of its own.
    const Case cases[] = {
        {"ko_KR", "Download Trial", "photo-editor/trial/en_US"},
        {"de_DE", "Learn More", "photo-editor/about/de_DE"},
        {"it_IT", "Learn More", "photo-editor/about/row"},
        {"it_IT", "Download Trial", "photo-editor/trial/it_IT"},
        {"en_US", "Install From DVD", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.button);
        // Needed in each round, because the checks below expect exactly one request and read the
        // first.
        RUV::ExternalRequests::Reset();
        ASSERT_TRUE(KEL::SetLanguageString(c.language));
        // Meaning 0 makes the queued answer pick the button by its text, as this prompt offers
        // more than a yes or no.
        Answer(0, {}, c.button);
        EXPECT_TRUE(Obey(FourCC("EdPS")));
        ASSERT_EQ(RUV::ExternalRequests::Recorded().size(), 1u);
        const RUV::ExternalRequest& r = RUV::ExternalRequests::Recorded().front();
        // The request is recorded with all its data but marked as not started, so the test can
        // check what would have been opened.
        EXPECT_FALSE(r.started);
        if (*c.page) {
            EXPECT_EQ(r.kind, "open page");
            // Searching backwards from position 0 can only match at the very start, so this checks
            // the prefix.
            EXPECT_EQ(r.data.rfind("https://", 0), 0u) << r.data;
            EXPECT_NE(r.data.find(c.page), std::string::npos) << r.data;
        } else {
            EXPECT_EQ(r.kind, "install from disc");
        }
    }
    EXPECT_FALSE(KEL::SetLanguageString("../../x")) << "only language codes are taken";
    // Edit original: only for an existing regular file; reveal keeps the path as data.
    RUV::ExternalRequests::Reset();
    // Obeying the disabled command is still reported as handled, but records no request.
    EXPECT_FALSE(Enabled(FourCC("EdOr"))) << "photo.jpg is no file here";
    EXPECT_TRUE(Obey(FourCC("EdOr")));
    EXPECT_TRUE(RUV::ExternalRequests::Recorded().empty());
    // Reveal does two things, and both are checked: it records an external request and posts a
    // message to the media view's station. The recorder has to exist before the command runs.
    paneltest::Recorder<RUV::LocateFileInMossaryMessage> located{qorcore::messaging::StationName(RUV::kStation_MediaViewChangeRequest)};
    EXPECT_TRUE(Obey(FourCC("RinO")));
    ASSERT_EQ(RUV::ExternalRequests::Recorded().size(), 1u);
    EXPECT_EQ(RUV::ExternalRequests::Recorded().front().kind, "reveal in catalog");
    EXPECT_EQ(located.got.size(), 1u);
    auto nofile = PlaceOf(Media(u""), 0, 20, 21);
    Select({nofile});
    EXPECT_TRUE(Obey(FourCC("RinO")));
    EXPECT_EQ(located.got.size(), 1u) << "no path, no request";
}

}  // namespace
}  // namespace commandtest

namespace commandtest {
namespace {

// A clip selected with its transition is one clip for the commands that pass transitions over
// (properties, reveal, edit original, mask), and more than one for those that do not.
TEST_F(ClipOptions, ASelectedTransitionCountsOnlyWhereTheCommandDoesNotPassItOver) {
    // The transition covers the last second of the clip at 6 to 8 s, so it lies on the same track
    // and within the clip it is selected with.
    auto fade = TK::TransitionTrackItem::Create(kMediaType_Video, u"Fade", TK::TransitionTiming{Sec(7), Sec(8), Sec(8)});
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                  TK::InsertTransitionAction::Create(InterfaceRef<TK::Track>(&model.Track(kMediaType_Video, 0)), fade)));
    auto selection = model.sequence->GetSelection();
    selection->Clear();
    selection->AddItem(InterfaceRef<TK::ITrackItem>(other));
    selection->AddItem(InterfaceRef<TK::ITrackItem>(fade));
    // Both loops ask about the same selection of clip and transition, so a different result can
    // only come from the command.
    for (ZAF::CommandID id : {ZAF::FourCC("SPrp"), ZAF::FourCC("RvlP"), ZAF::FourCC("RinO"), ZAF::FourCC("EMac")})
        EXPECT_TRUE(Enabled(id)) << id;
    for (ZAF::CommandID id : {ZAF::FourCC("Renm"), ZAF::FourCC("FrHd"), ZAF::FourCC("Feld"), ZAF::FourCC("FrBl")})
        EXPECT_FALSE(Enabled(id)) << id;
    Select({other});
    // The same four commands are enabled for the clip alone, which proves that the transition
    // caused the refusal above.
    for (ZAF::CommandID id : {ZAF::FourCC("Renm"), ZAF::FourCC("FrHd"), ZAF::FourCC("Feld"), ZAF::FourCC("FrBl")})
        EXPECT_TRUE(Enabled(id)) << id;
}

}  // namespace
}  // namespace commandtest
