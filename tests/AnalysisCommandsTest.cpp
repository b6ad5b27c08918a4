// The commands that hand the selection to an analysis: beat detection ('DeBe') on a clip's
// decoded sound, and finding ('STrS') and trimming ('STss') best scenes.
#include <cmath>
#include <functional>
#include <numbers>

#include "CommandTestSupport.h"
#include "QV/MarkerActions.h"
#include "QV/ParewayManager.h"
#include "RUV/BeatDetection.h"
#include "ScratchFile.h"
#include "TK/IMarkers.h"
#include "TK/SetClipLinkAction.h"
#include "WavTestSupport.h"
#include "qorcore/threads/WorkerPool.h"

namespace commandtest {
namespace {

constexpr std::uint32_t kRate = testsupport::kWavRate;

// Short 1 kHz bursts (5 ms at 0.8 of full scale) at the given seconds over a faint hiss.
double ClickTrack(std::uint32_t i, const std::vector<double>& clicks) {
    // Works from the sample index alone, so the same call gives the same samples on each run. A
    // burst holds five cycles of the tone and begins at zero phase exactly at its click time.
    const double t = static_cast<double>(i) / kRate;
    double v = 0.01 * std::sin(i * 12.9898 + std::sin(i * 78.233) * 43758.5453);  // the hiss
    for (const double c : clicks)
        if (t >= c && t < c + 0.005) v += 0.8 * std::sin(2 * std::numbers::pi * 1000.0 * (t - c));
    return v;
}

// Renders a mono function of the sample index into two identical 16-bit channels.
XW::PcmAudio Pcm(double seconds, const std::function<double(std::uint32_t)>& sample) {
    XW::PcmAudio audio;
    audio.sampleRate = kRate;
    audio.channels.resize(2);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(seconds * kRate); ++i) {
        // Clamping before scaling keeps the rounded value between -32767 and 32766, so the cast to
        // 16 bits cannot overflow.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(sample(i), -1.0, 32767.0 / 32768.0) * 32767.0));
        audio.channels[0].push_back(v);
        audio.channels[1].push_back(v);
    }
    return audio;
}

TEST(BeatOnsets, TheAttacksOfTheRangeAreFoundAndNothingElse) {
    // One sound and the part of it that is searched, from and to in seconds, with the onset times
    // expected there.
    struct Case {
        const char* name;
        std::function<double(std::uint32_t)> sample;
        double from, to;
        std::vector<double> expected;
    };
    const std::vector<double> clicks{0.25, 0.75, 1.25, 1.75, 2.25, 2.75, 3.25, 3.75};
    // A tone that sounds before the range opens is no onset, while the same tone starting at 1 s
    // is one. A click 50 ms after another is dropped. The quieter click peaks near 0.24 against
    // 0.8 for its neighbours and must still be found.
    const Case cases[] = {
        {"silence", [](std::uint32_t) { return 0.0; }, 0, 4, {}},
        {"a tone already playing", [](std::uint32_t i) { return 0.5 * std::sin(2 * std::numbers::pi * 500.0 * i / kRate); }, 1, 4, {}},
        {"a tone that starts", [](std::uint32_t i) { return i >= kRate ? 0.5 * std::sin(2 * std::numbers::pi * 500.0 * i / kRate) : 0.0; },
         0, 4, {1.0}},
        {"clicks", [&](std::uint32_t i) { return ClickTrack(i, clicks); }, 0, 4, clicks},
        {"clicks of a range", [&](std::uint32_t i) { return ClickTrack(i, clicks); }, 1.0, 2.5, {1.25, 1.75, 2.25}},
        {"clicks too close", [](std::uint32_t i) { return ClickTrack(i, {0.5, 0.55, 1.5}); }, 0, 2, {0.5, 1.5}},
        {"a quieter click among loud ones", [&](std::uint32_t i) { return ClickTrack(i, {0.5, 1.5}) + 0.3 * ClickTrack(i, {1.0}); }, 0, 2,
         {0.5, 1.0, 1.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto onsets = RUV::BeatDetection::FindOnsets(Pcm(4, c.sample), Sec(c.from), Sec(c.to));
        // The counts must match before the loop, which indexes the expected times by the found
        // ones.
        ASSERT_EQ(onsets.size(), c.expected.size());
        for (std::size_t i = 0; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i].GetSeconds(), c.expected[i], 0.001) << i;
    }
}

class AnalysisCommands : public CommandTest {
protected:
    testsupport::ScratchFile wav{"clicks.wav"};
    InterfaceRef<TK::MasterClip> clicks, silentVideo;

    // The two media share one file and differ in their name and audio flag, so a test using the
    // silent one depends on the flag and not on the file's sound. The manager is a single instance
    // that outlives a test, so it is shut down here to start without the state of an earlier one.
    void SetUp() override {
        CommandTest::SetUp();
        testsupport::WriteWav(wav, 4 * kRate, [](std::uint32_t i) { return ClickTrack(i, {0.25, 0.75, 1.25, 1.75, 2.25, 2.75, 3.25, 3.75}); });
        TK::MasterClipInfo info;
        info.name = u"clicks";
        info.mediaPath = wav.Path();
        info.hasVideo = info.hasAudio = true;
        info.videoDuration = info.audioDuration = Sec(4);
        clicks = TK::MasterClip::Create(info);
        model.project->AddMasterClip(clicks);
        info.name = u"silent";
        info.hasAudio = false;
        silentVideo = TK::MasterClip::Create(info);
        model.project->AddMasterClip(silentVideo);
        QV::Pareway::GetParewayManagerInstance()->Shutdown();
    }
    // The order matters: workers finish first, then the loop runs what they queued, and only then
    // is the fixture taken down. Otherwise a late result could arrive after the project is gone.
    void TearDown() override {
        qorcore::threads::WorkerPool::Instance().WaitIdle();
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        QV::Pareway::GetParewayManagerInstance()->Shutdown();
        CommandTest::TearDown();
    }

    // Puts a clip on the first track of its type, with the media out point derived so that media
    // and sequence lengths agree: 10 s to 12 s with in point 1 s gives out point 3 s. The
    // insertion is an executed action, so each call can be undone.
    InterfaceRef<TK::ClipTrackItem> Put(const InterfaceRef<TK::MasterClip>& media, const TK::MediaType& type, TickTime start,
                                        TickTime end, TickTime in) {
        auto clip = TK::ClipTrackItem::Create(media, type, TK::ClipTiming{start, end, in, in + (end - start)});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&model.Track(type, 0)), clip)));
        return clip;
    }
    // Gives both clips the same new link id, through one executed action per clip.
    void Link(const InterfaceRef<TK::ClipTrackItem>& a, const InterfaceRef<TK::ClipTrackItem>& b) {
        const std::uint64_t id = model.sequence->NewLinkOrGroupID();
        for (const auto& clip : {a, b})
            ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(clip, id, 0)));
    }
    InterfaceRef<TK::IMarkers> Markers() const { return InterfaceRef<TK::IMarkerOwner>(Sequence())->GetMarkers(); }
    // Keeps the order in which the markers are returned; the tests compare it with ascending
    // times.
    std::vector<TickTime> BeatTimes() const {
        std::vector<TickTime> out;
        for (const auto& m : QV::MarkerActions::GetBeatMarkers(Markers())) out.push_back(m->GetTime());
        return out;
    }
};

TEST_F(AnalysisCommands, BeatsOfAVideoClipComeFromItsLinkedAudioAsOneStep) {
    // The clip plays the file from 1 s to 3 s at 10 s: clicks at 1.25, 1.75, 2.25 and 2.75.
    const auto video = Put(clicks, TK::kMediaType_Video, Sec(10), Sec(12), Sec(1));
    const auto audio = Put(clicks, TK::kMediaType_Audio, Sec(10), Sec(12), Sec(1));
    Link(video, audio);
    MakeShown();
    Select({video});  // the video part alone
    ASSERT_TRUE(Enabled(FourCC("DeBe")));
    const std::size_t steps = Steps();
    // The test does no waiting of its own: once the command returns, nothing is pending and the
    // markers can be read.
    ASSERT_TRUE(Obey(FourCC("DeBe")));
    EXPECT_EQ(RUV::BeatDetection::PendingCount(), 0u);
    std::vector<TickTime> expected;
    // A click at media time m lands at 10 + (m - 1) seconds, so 1.25 becomes 10.25. The markers
    // sit on frame boundaries, so the expected times are aligned the same way.
    for (const double s : {10.25, 10.75, 11.25, 11.75}) expected.push_back(Rate().AlignToFrame(Sec(s)));
    EXPECT_EQ(BeatTimes(), expected);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(view->IsBeatTrackShown());
    // Again: the beats are there already, nothing is added and no step made.
    ASSERT_TRUE(Obey(FourCC("DeBe")));
    EXPECT_EQ(BeatTimes().size(), 4u);
    EXPECT_EQ(Steps(), steps + 1);
    // One undo removes the four markers together, and redo brings back the same times.
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(BeatTimes().empty());
    ASSERT_TRUE(Redo());
    EXPECT_EQ(BeatTimes(), expected);
}

TEST_F(AnalysisCommands, BeatDetectionIsOfferedOnlyForAClipWithSound) {
    const auto silent = Put(silentVideo, TK::kMediaType_Video, Sec(0), Sec(4), Sec(0));
    const auto music = Put(clicks, TK::kMediaType_Audio, Sec(5), Sec(9), Sec(0));
    const auto other = Put(clicks, TK::kMediaType_Audio, Sec(10), Sec(12), Sec(0));
    MakeShown();
    Select({silent});
    EXPECT_FALSE(Enabled(FourCC("DeBe"))) << "a video clip without audio";
    // Obeying a disabled command still returns true, so the proof that it did nothing is the
    // pending count and the absence of markers.
    ASSERT_TRUE(Obey(FourCC("DeBe")));
    EXPECT_EQ(RUV::BeatDetection::PendingCount(), 0u) << "nothing is started";
    EXPECT_TRUE(BeatTimes().empty());
    // Each of these clips has sound; it is the number selected that disables the command.
    Select({music, other});
    EXPECT_FALSE(Enabled(FourCC("DeBe"))) << "two clips";
    Select({});
    EXPECT_FALSE(Enabled(FourCC("DeBe")));
    Select({music});
    EXPECT_TRUE(Enabled(FourCC("DeBe")));
}

TEST_F(AnalysisCommands, AClipRemovedBeforeTheResultArrivesGetsNoMarkers) {
    const auto music = Put(clicks, TK::kMediaType_Audio, Sec(5), Sec(9), Sec(0));
    MakeShown();
    Select({music});
    // Detection is started directly instead of through the command, which leaves room to undo
    // before the result is delivered. No markers exist yet, so the last step is still the placing
    // of the clip.
    ASSERT_TRUE(RUV::DoBeatDetect(InterfaceRef<TK::IClipTrackItem>(music), Sequence()));
    ASSERT_TRUE(Undo());  // the clip's placing
    // Waiting for the workers comes first, so that their result is already queued when the loop
    // runs. The pending count must drop to 0 even though the result is discarded.
    qorcore::threads::WorkerPool::Instance().WaitIdle();
    qorcore::loop::UILoop::Instance().RunUntilIdle();
    EXPECT_TRUE(BeatTimes().empty());
    EXPECT_EQ(RUV::BeatDetection::PendingCount(), 0u);
}

TEST_F(AnalysisCommands, BestScenesAreFoundForTheSelectionAndTheSelectedOnesTrimmed) {
    auto& manager = *QV::Pareway::GetParewayManagerInstance();
    const auto clip = Put(clicks, TK::kMediaType_Video, Sec(0), Sec(4), Sec(0));
    // Twelve seconds long, so it holds two whole fives (0 to 5 and 5 to 10) and a rest of 2 s that
    // yields no section. The sections are therefore 0 to 2 and 5 to 7 in clip time.
    const auto longer = model.Place(TK::kMediaType_Video, 0, Sec(4), Sec(16));
    MakeShown();
    Select({longer});
    EXPECT_FALSE(Enabled(FourCC("STrS"))) << "the best-scenes mode is off";
    ASSERT_TRUE(Obey(FourCC("STrS")));
    EXPECT_TRUE(manager.GetTrimmableSections(InterfaceRef<TK::ITrackItem>(longer)).empty());

    // Turning the mode on is enough to enable finding: the longer clip is still selected from
    // above.
    manager.SetParewayMode(true);
    ASSERT_TRUE(Enabled(FourCC("STrS")));
    EXPECT_FALSE(Enabled(FourCC("STss"))) << "no section is selected";
    // Counted after the refused attempt, so finding and trimming account for the two steps checked
    // below.
    const std::size_t steps = Steps();
    ASSERT_TRUE(Obey(FourCC("STrS")));
    const auto sections = manager.GetTrimmableSections(InterfaceRef<TK::ITrackItem>(longer));
    ASSERT_EQ(sections.size(), 2u) << "the rule's first two seconds of each whole five";
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(manager.GetTrimmableSections(InterfaceRef<TK::ITrackItem>(clip)).empty()) << "not selected";

    // The second section (5 s to 7 s of the clip, 9 s to 11 s of the sequence) selected, trimmed.
    ASSERT_TRUE(manager.SetSectionSelected(InterfaceRef<TK::ITrackItem>(longer), std::next(sections.begin())->second, true));
    ASSERT_TRUE(Enabled(FourCC("STss")));
    ASSERT_TRUE(Obey(FourCC("STss")));
    EXPECT_EQ(Steps(), steps + 2);
    const TickTime from = Rate().AlignToFrame(Sec(9)), to = Rate().AlignToFrame(Sec(11));
    // Trimming cuts out 9 s to 11 s and closes the hole: the longer clip becomes 4 to 9 and a
    // remainder that slides from 11 to 16 back to 9 to 14. The clip before it is untouched.
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{Span(Sec(0), Sec(4)), Span(Sec(4), from),
                                                                   Span(from, Sec(16) - (to - from))}));
    // The first undo takes back the trim and the second the finding, so the sections vanish along
    // with the cut.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(manager.GetTrimmableSections(InterfaceRef<TK::ITrackItem>(longer)).empty());
    EXPECT_EQ(Clips(TK::kMediaType_Video, 0),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{Span(Sec(0), Sec(4)), Span(Sec(4), Sec(16))}));
}

}  // namespace
}  // namespace commandtest
